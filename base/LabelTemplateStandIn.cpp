/*
 * Builds the registration request under the kind "label" and sends it through the transport,
 * unless a scripted result takes its place.
 */
#include "LabelTemplateStandIn.h"

#include "DovaroTemplateRegInfo.h"
#include "HostTrace.h"
#include "ServiceCalls.h"

int32 SendLabelTemplateRegistration(ServiceTransport& transport, const DovaroTemplateRegInfo& info,
                                    const PMString& firstFolder, const PMString& secondFolder) {
    int result = 0;
    // A scripted result fills result and skips the call, so no request is built; the note below
    // records either outcome.
    if (!HostTrace::ScriptedResult("SendTemplateRegistration", result))
        result = CallService(transport, TemplateRegistrationRequest("label", info, firstFolder.GetUTF8String(),
                                                                    secondFolder.GetUTF8String()));
    HostTrace::Note("base: SendTemplateRegistration " + std::to_string(result));
    return result;
}
