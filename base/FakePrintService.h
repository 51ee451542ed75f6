// The print service as tests and the driver see it: a transport that answers
// from fixture files and records every request. The fixture folder holds
// JSON files (any name ending in ".json"), each one reply:
//   {"method": "POST", "address": "https://.../template/calendar",
//    "reply": { ... }}
// or, for a request that never reaches the service, "undelivered": "why"
// in place of "reply". "replyText" gives a reply that is not JSON (or is
// damaged JSON) as it stands, and "replyFile" the bytes of a file of the
// fixture folder (a plain name, or names joined with '/', never "." or
// "..": a logo or a thumbnail). A request matches the file whose method and address
// (base and encoded segments) equal its own; one without a match is not
// delivered. The folder is read at every request, so a test may change the
// answers between requests.
#pragma once

#include <string>
#include <vector>

#include "ServiceTransport.h"

class FakePrintService : public ServiceTransport {
public:
    explicit FakePrintService(const std::string& fixtureFolder);

    ServiceReply Send(const ServiceRequest& request) override;

    // Every request sent, in order.
    const std::vector<ServiceRequest>& Requests() const { return fRequests; }
    const std::string& FixtureFolder() const { return fFolder; }

private:
    std::string fFolder;
    std::vector<ServiceRequest> fRequests;
};
