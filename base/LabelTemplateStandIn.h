// The label plug-in's template registration (slot 57): the same request as
// the calendar's, to the label templates of the service.
#pragma once

#include "HostTypes.h"
#include "PMString.h"

class DovaroTemplateRegInfo;
class ServiceTransport;

// Answers a result a test scripted for "SendTemplateRegistration" first;
// records the call and its result.
int32 SendLabelTemplateRegistration(ServiceTransport& transport, const DovaroTemplateRegInfo& info,
                                    const PMString& firstFolder, const PMString& secondFolder);
