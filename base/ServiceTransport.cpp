/*
 * Turns a request's parts into the text that is sent or noted: the address and the form body share
 * PercentEncode, while Describe leaves field names and values unencoded and masks the secret ones.
 */
#include "ServiceTransport.h"

#include <cstdio>

std::string PercentEncode(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += char(c);
        } else {
            // Room for '%', two hex digits and the terminator. c is unsigned, so byte 0xE9 gives
            // "%E9" and not a sign-extended number.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string JoinAddress(const std::string& base, const std::vector<std::string>& segments) {
    std::string address = base;
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    for (const std::string& segment : segments)
        address += "/" + PercentEncode(segment);
    return address;
}

std::string ServiceRequest::Address() const { return JoinAddress(base, segments); }

std::string ServiceRequest::Describe() const {
    std::string line = method + " " + Address();
    for (const ServiceField& f : fields)
        line += " " + f.name + "=" + (f.secret ? std::string("********") : f.value);
    return line;
}

std::string ServiceRequest::FormBody() const {
    std::string body;
    // An '&' or '=' inside a value becomes %26 or %3D, so it cannot split a field. Secret values
    // go in unmasked here.
    for (const ServiceField& f : fields)
        body += (body.empty() ? "" : "&") + PercentEncode(f.name) + "=" + PercentEncode(f.value);
    return body;
}

bool ServiceRequest::HasSecrets() const {
    for (const ServiceField& f : fields)
        if (f.secret) return true;
    return false;
}
