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
        } else {
            reply.delivered = true;
            reply.problem.clear();
            reply.body = fixture.contains("reply") ? fixture["reply"].dump() : std::string("{}");
        }
        break;
    }
    HostTrace::Note("service: " + (reply.delivered ? "reply " + reply.body : "not delivered: " + reply.problem));
    return reply;
}
