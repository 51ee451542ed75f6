/*
 * Builds template registration requests and sends service requests. A caller hands a built
 * ServiceRequest to CallService, which checks the base address, then the rule for secrets, and
 * only then calls the transport and reads the reply. The builders check nothing themselves, so a
 * bad server address first shows up as a failed call.
 */
#include "ServiceCalls.h"

#include <nlohmann/json.hpp>

#include "DovaroTemplateRegInfo.h"
#include "HostTrace.h"

namespace {
// A base address may hold a scheme, a host and a path, nothing that would
// turn the segments that follow into a query, a fragment or another host.
bool IsPlainBase(const std::string& base) {
    const size_t scheme = base.find("://");
    if (scheme == std::string::npos || scheme == 0 || base.size() == scheme + 3) return false;
    for (unsigned char c : base)
        if (c <= ' ' || c == '?' || c == '#' || c == '@' || c == '\\' || c >= 0x7F) return false;
    return true;
}
}  // namespace

int32 CallService(ServiceTransport& transport, const ServiceRequest& request, std::string* body) {
    if (!IsPlainBase(request.base)) {
        HostTrace::Note("service: refused " + request.Describe() + ": not a plain base address");
        return kFailure;
    }
    if (request.HasSecrets() && request.base.compare(0, 8, "https://") != 0) {
        HostTrace::Note("service: refused " + request.Describe() + ": account texts go to https addresses only");
        return kFailure;
    }
    const ServiceReply reply = transport.Send(request);
    // Handed over before any verdict, so the caller can look at the reply of a failed call; a
    // refused request leaves *body as it was.
    if (body) *body = reply.body;
    if (!reply.delivered) return kFailure;
    try {
        const nlohmann::json j = nlohmann::json::parse(reply.body);
        // A missing "result" counts as "" and fails; one that is not a string makes value throw,
        // which the catch below turns into kFailure.
        return j.is_object() && j.value("result", "") == "ok" ? kSuccess : kFailure;
    } catch (const std::exception&) {
        return kFailure;
    }
}

ServiceRequest CalendarTemplateRegistrationRequest(const DovaroTemplateRegInfo& info, const std::string& firstFolder,
                                                   const std::string& secondFolder) {
    return TemplateRegistrationRequest("calendar", info, firstFolder, secondFolder);
}

ServiceRequest TemplateRegistrationRequest(const char* kind, const DovaroTemplateRegInfo& info,
                                           const std::string& firstFolder, const std::string& secondFolder) {
    ServiceRequest r;
    r.method = "POST";
    r.base = info.serverAddress.GetUTF8String();
    r.segments = {"templates", kind};
    // The third initialiser marks a field secret, which masks it in Describe and ties the request
    // to https in CallService.
    r.fields = {{"dealerID", info.dealerID.GetUTF8String()},
                {"formType", info.categoryKey.GetUTF8String()},
                {"company", info.firstName.GetUTF8String()},
                {"templateName", info.secondName.GetUTF8String()},
                {"inputWay", std::to_string(info.optionFlag)},
                {"secondFlag", std::to_string(info.reservedFlag)},
                {"firstAccount", info.firstAccountText.GetUTF8String(), true},
                {"secondAccount", info.secondAccountText.GetUTF8String(), true},
                {"firstUploadFolder", firstFolder},
                {"secondUploadFolder", secondFolder}};
    return r;
}
