// The base plug-in's requests to the print service, one builder per kind,
// and the one way they are sent. Adding a kind is a builder that fills a
// ServiceRequest; CallService sends it and reads the reply's "result".
#pragma once

#include <string>

#include "HostTypes.h"
#include "ServiceTransport.h"

class DovaroTemplateRegInfo;

// Sends the request and reads its reply: 0 when the reply's "result" is
// "ok"; 1 when the request was not delivered, the reply is no JSON object or
// its "result" says otherwise. Refused (1, nothing sent): a base address
// with a query, fragment, user part, blank or non-ASCII byte, and a request
// that carries secrets to a base that is not an https address. The reply
// goes to *body when given.
int32 CallService(ServiceTransport& transport, const ServiceRequest& request, std::string* body = nullptr);

// POST <server address>/templates/<kind> with the record's texts, flags
// and account texts as fields (the accounts secret) and the two upload
// folders; the calendar's kind is "calendar", the label plug-in's "label".
ServiceRequest TemplateRegistrationRequest(const char* kind, const DovaroTemplateRegInfo& info,
                                           const std::string& firstFolder, const std::string& secondFolder);
ServiceRequest CalendarTemplateRegistrationRequest(const DovaroTemplateRegInfo& info, const std::string& firstFolder,
                                                   const std::string& secondFolder);
