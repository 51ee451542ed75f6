#include "ServiceCalls.h"

#include <nlohmann/json.hpp>

#include "DovaroTemplateRegInfo.h"
#include "HostTrace.h"

int32 CallService(ServiceTransport& transport, const ServiceRequest& request, std::string* body) {
    if (request.HasSecrets() && request.base.compare(0, 8, "https://") != 0) {
        HostTrace::Note("service: refused " + request.Describe() + ": account texts go to https addresses only");
        return kFailure;
    }
    const ServiceReply reply = transport.Send(request);
    if (body) *body = reply.body;
    if (!reply.delivered) return kFailure;
    try {
        const nlohmann::json j = nlohmann::json::parse(reply.body);
        return j.is_object() && j.value("result", "") == "ok" ? kSuccess : kFailure;
    } catch (const std::exception&) {
        return kFailure;
    }
}

ServiceRequest CalendarTemplateRegistrationRequest(const DovaroTemplateRegInfo& info, const std::string& firstFolder,
                                                   const std::string& secondFolder) {
    ServiceRequest r;
    r.method = "POST";
    r.base = info.address.GetUTF8String();
    r.segments = {"templates", "calendar"};
    r.fields = {{"dealerID", info.dealerID.GetUTF8String()},
                {"formType", info.formTypeKey.GetUTF8String()},
                {"company", info.company.GetUTF8String()},
                {"templateName", info.templateName.GetUTF8String()},
                {"inputWay", std::to_string(info.inputWay)},
                {"secondFlag", std::to_string(info.secondFlag)},
                {"firstAccount", info.firstAccount.GetUTF8String(), true},
                {"secondAccount", info.secondAccount.GetUTF8String(), true},
                {"firstUploadFolder", firstFolder},
                {"secondUploadFolder", secondFolder}};
    return r;
}
