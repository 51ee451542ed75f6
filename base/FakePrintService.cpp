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

// Reads a fixture file: "" when it is a JSON object whose "method" and
// "address" are texts and whose "replyFile" and "replyText", where given,
// are texts; else what is wrong with it.
std::string ReadFixture(const std::string& file, nlohmann::json& fixture) {
    std::ifstream in(file);
    try {
        fixture = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        return "is not valid JSON (at byte " + std::to_string(e.byte) + ")";
    } catch (const std::exception&) {
        return "cannot be read";
    }
    if (!fixture.is_object()) return "is not a JSON object";
    for (const char* key : {"method", "address"})
        if (!fixture.contains(key) || !fixture[key].is_string()) return std::string("has no text \"") + key + "\"";
    for (const char* key : {"replyFile", "replyText"})
        if (fixture.contains(key) && !fixture[key].is_string())
            return std::string("has a \"") + key + "\" that is not a text";
    return std::string();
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
        nlohmann::json fixture;
        const std::string wrong = ReadFixture(file, fixture);
        if (!wrong.empty()) {
            // A fixture that is not of the shape it must have fails the
            // request: it may have been the one meant to answer it.
            reply.problem = "fixture " + file + " " + wrong;
            break;
        }
        if (fixture["method"].get<std::string>() != request.method ||
            fixture["address"].get<std::string>() != address)
            continue;
        if (fixture.contains("undelivered")) {
            reply.problem =
                fixture["undelivered"].is_string() ? fixture["undelivered"].get<std::string>() : "undelivered";
        } else if (fixture.contains("replyFile")) {
            const std::string name = fixture["replyFile"].get<std::string>();
            reply.delivered = ReadFixtureFile(fFolder, name, reply.body);
            reply.problem = reply.delivered ? "" : "fixture file " + name + " cannot be read";
        } else {
            reply.delivered = true;
            reply.problem.clear();
            if (fixture.contains("replyText"))
                reply.body = fixture["replyText"].get<std::string>();
            else
                reply.body = fixture.contains("reply") ? fixture["reply"].dump() : std::string("{}");
        }
        break;
    }
    HostTrace::Note("service: " + (reply.delivered ? "reply " + Shown(reply.body) : "not delivered: " + reply.problem));
    return reply;
}
