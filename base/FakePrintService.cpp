#include "FakePrintService.h"

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "HostTrace.h"

namespace {

std::vector<std::string> FixtureFiles(const std::string& folder) {
    std::vector<std::string> files;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) files.push_back(folder + name);
        }
        ::closedir(dir);
    }
    std::sort(files.begin(), files.end());  // the same answer whatever order the folder lists
    return files;
}

// A reply as the transcript shows it: a file's bytes or a long text by its
// size only.
std::string Shown(const std::string& body) {
    bool text = body.size() <= 2000;
    for (unsigned char c : body)
        if (c < 0x20 && c != '\n' && c != '\r' && c != '\t') text = false;
    return text ? body : "of " + std::to_string(body.size()) + " bytes";
}

// A file of the fixture folder by its relative name; false for a name that
// could leave the folder or a file that cannot be read.
bool ReadFixtureFile(const std::string& folder, const std::string& name, std::string& bytes) {
    if (name.empty() || name[0] == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos) return false;
        start = end + 1;
    }
    std::ifstream in(folder + name, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

FakePrintService::FakePrintService(const std::string& fixtureFolder) : fFolder(fixtureFolder) {
    if (!fFolder.empty() && fFolder.back() != '/') fFolder += '/';
}

ServiceReply FakePrintService::Send(const ServiceRequest& request) {
    fRequests.push_back(request);
    HostTrace::Note("service: " + request.Describe());
    const std::string address = request.Address();
    ServiceReply reply;
    reply.problem = "no reply for " + request.method + " " + address;
    for (const std::string& file : FixtureFiles(fFolder)) {
        std::ifstream in(file);
        nlohmann::json fixture;
        try {
            fixture = nlohmann::json::parse(in);
        } catch (const std::exception& e) {
            HostTrace::Note("service: fixture " + file + " unreadable: " + e.what());
            continue;
        }
        if (!fixture.is_object() || fixture.value("method", "") != request.method ||
            fixture.value("address", "") != address)
            continue;
        if (fixture.contains("undelivered")) {
            reply.problem =
                fixture["undelivered"].is_string() ? fixture["undelivered"].get<std::string>() : "undelivered";
        } else if (fixture.contains("replyFile")) {
            const std::string name = fixture["replyFile"].is_string() ? fixture["replyFile"].get<std::string>() : "";
            reply.delivered = ReadFixtureFile(fFolder, name, reply.body);
            reply.problem = reply.delivered ? "" : "fixture file " + name + " cannot be read";
        } else {
            reply.delivered = true;
            reply.problem.clear();
            if (fixture.contains("replyText") && fixture["replyText"].is_string())
                reply.body = fixture["replyText"].get<std::string>();
            else
                reply.body = fixture.contains("reply") ? fixture["reply"].dump() : std::string("{}");
        }
        break;
    }
    HostTrace::Note("service: " + (reply.delivered ? "reply " + Shown(reply.body) : "not delivered: " + reply.problem));
    return reply;
}
