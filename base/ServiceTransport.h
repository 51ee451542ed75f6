// Requests of the base plug-in to the print service, and the transport that
// carries them. A request names its address by a fixed base and fixed path
// segments; everything that comes from the user or a document travels as a
// field (form data), so no such value can change the address. Fields marked
// secret (account texts) are masked wherever a request is described.
#pragma once

#include <string>
#include <vector>

struct ServiceField {
    std::string name;
    std::string value;  // UTF-8
    bool secret = false;
};

struct ServiceRequest {
    std::string method;  // "GET" or "POST"
    std::string base;    // the service's base address, without a trailing '/'
    std::vector<std::string> segments;
    std::vector<ServiceField> fields;

    // base + "/" + each segment, percent-encoded (so a segment never adds a
    // '/', '?' or '#' of its own).
    std::string Address() const;
    // "METHOD address name=value ..." with the secret values masked.
    std::string Describe() const;
    // The fields as an application/x-www-form-urlencoded body.
    std::string FormBody() const;
    bool HasSecrets() const;
};

struct ServiceReply {
    bool delivered = false;  // false: the request did not reach the service
    std::string body;        // the service's reply (JSON)
    std::string problem;     // why it was not delivered
};

class ServiceTransport {
public:
    virtual ~ServiceTransport() {}
    virtual ServiceReply Send(const ServiceRequest& request) = 0;
};

// RFC 3986 percent-encoding of everything but the unreserved characters.
std::string PercentEncode(const std::string& text);
// Joins a base address and segments the way requests do.
std::string JoinAddress(const std::string& base, const std::vector<std::string>& segments);
