/*
 * Fetches text or files from the product service, checks them and hands replies to the parsers. A
 * GET passes through BuildGetRequest, SendGet and IsUtf8Text, and the first failing step supplies
 * the problem text for the transcript. Downloads take GetToFile instead, which checks address and
 * path before anything is sent and writes the body as raw bytes. The four parse operations share
 * ServeParse and differ only in their reader and record type. SendGet also carries the cart and
 * price orders.
 */
#include "OrderServiceStandIn.h"

#include <cstdio>

#include "DovaroMakerList.h"
#include "DovaroProductRegistry.h"
#include "DovaroSwatchQXList.h"
#include "FileUtils.h"
#include "HostTrace.h"
#include "ProductItemQX.h"
#include "ReplyParsers.h"
#include "ServiceCalls.h"
#include "StandInServing.h"
#include "TextFileHelpers.h"

namespace {

bool IsWebAddress(const std::string& address) {
    return (address.compare(0, 7, "http://") == 0 || address.compare(0, 8, "https://") == 0) &&
           IsPlainBaseAddress(address);
}

// Reads a reply into a record with reader, or says why it cannot.
template <class Record, class ReadReply>
int32 ServeParse(const char* operation, const PMString& reply, Record* record, ReadReply read) {
    int32 result = kFailure;
    if (Scripted(operation, result)) return result;
    // Tested after the scripted result, so a scripted call succeeds or fails as told even without
    // a record.
    if (!record) {
        HostTrace::Note(std::string("base: ") + operation + " has no record to fill");
        return kFailure;
    }
    std::string problem;
    result = read(reply.GetUTF8String(), *record, problem);
    HostTrace::Note(std::string("base: ") + operation +
                    (result == kSuccess ? " read the reply" : " refused the reply: " + problem));
    return result;
}

}  // namespace

PMString ServeServerURL(const BaseSettings& settings) {
    int32 result = kFailure;
    if (Scripted("GetServerURL", result)) return PMString();
    return PMString(settings.serverURL);
}

int32 ServeRequestGet(ServiceTransport& transport, const PMString& base, const K2Vector<PMString>& segments,
                      PMString& reply) {
    int32 result = kFailure;
    if (Scripted("RequestGet", result)) return result;
    std::vector<std::string> parts;
    for (const PMString& s : segments)
        parts.push_back(s.GetUTF8String());
    ServiceRequest request;
    std::string body, problem;
    result = BuildGetRequest(base.GetUTF8String(), parts, request, problem);
    // Each step runs only if the one before succeeded, which keeps the first failure's result and
    // problem for the note.
    if (result == kSuccess) result = SendGet(transport, request, body, problem);
    if (result == kSuccess && !IsUtf8Text(body)) {
        result = kFailure;
        problem = "the reply from " + request.Address() + " is not UTF-8 text";
    }
    // The caller's reply is replaced only on full success; after a failure it still holds its old
    // text.
    if (result == kSuccess) reply = PMString(body);
    HostTrace::Note("base: RequestGet " + (result == kSuccess ? request.Address() : "failed: " + problem));
    return result;
}

int32 ServeRequestGetToFile(ServiceTransport& transport, const PMString& address, const PMString& localPath) {
    int32 result = kFailure;
    if (Scripted("RequestGetToFile", result)) return result;
    std::string problem;
    const IDFile path = FileUtils::PMStringToSysFile(localPath);
    result = GetToFile(transport, address.GetUTF8String(), path, problem);
    HostTrace::Note("base: RequestGetToFile " + address.GetUTF8String() + " " +
                    (result == kSuccess ? "wrote " + path.GetPath() : "failed: " + problem));
    return result;
}

int32 ServeParseMakerList(const PMString& reply, DovaroMakerList* makers) {
    return ServeParse("ParseMakerList", reply, makers, ReadMakerReply);
}
int32 ServeParseProductRegistry(const PMString& reply, DovaroProductRegistry* registry) {
    return ServeParse("ParseProductRegistry", reply, registry, ReadRegistryReply);
}
int32 ServeParseProductItem(const PMString& reply, ProductItemQX* product) {
    return ServeParse("ParseProductItem", reply, product, ReadProductReply);
}
int32 ServeParseSwatchList(const PMString& reply, DovaroSwatchQXList* swatches) {
    return ServeParse("ParseSwatchList", reply, swatches, ReadSwatchReply);
}

void ServeModifiedDateText(PMString& text) {
    int32 result = kFailure;
    if (Scripted("GetModifiedDateText", result)) {
        // There is no result code to return, so a scripted call shows itself by an empty text,
        // whatever its number.
        text.clear();
        return;
    }
    SYSTEMTIME now;
    // Local time, not UTC, so near midnight the date is the one the user's clock shows.
    GetLocalTime(&now);
    text = PMString(DateText(now));
}

// Checks the base and turns each segment into one cleaned path part. A refusal can come after some
// segments were added, so the request must not be used unless kSuccess is returned.
int32 BuildGetRequest(const std::string& base, const std::vector<std::string>& segments, ServiceRequest& request,
                      std::string& problem) {
    if (!IsWebAddress(base)) {
        problem = "the base address " + base + " is not a plain http or https address";
        return kFailure;
    }
    request = ServiceRequest();
    request.method = "GET";
    request.base = base;
    for (const std::string& segment : segments) {
        size_t first = 0, last = segment.size();
        // At most one slash is taken from each end: "/makers/" becomes "makers". For "/" alone,
        // first moves to 1 and equals last, so the second test leaves last in place and the part
        // is empty, which is refused.
        if (first < last && segment[first] == '/') ++first;
        if (last > first && segment[last - 1] == '/') --last;
        const std::string part = segment.substr(first, last - first);
        // A "." or ".." would change which path the address names, and an empty part would leave a
        // doubled slash.
        if (part.empty() || part == "." || part == "..") {
            problem = "the path segment \"" + segment + "\" is empty or a step";
            return kFailure;
        }
        request.segments.push_back(part);
    }
    return kSuccess;
}

// Decodes each sequence to its code point and checks it, rather than looking at byte patterns
// alone. E2 82 AC starts with value 2, grows to 0x82 and then 0x20AC, which is above the least
// 0x800 for three bytes and passes. Empty input counts as text.
bool IsUtf8Text(const std::string& bytes) {
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        size_t length = 0;
        uint32 value = 0, least = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2, value = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, value = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, value = c & 0x07, least = 0x10000;
        } else {
            // Reached by a continuation byte without a lead byte, such as 0x80, and by lead bytes
            // from 0xF8 up.
            return false;
        }
        // A sequence cut off by the end of the input is refused before the loop could read past
        // it.
        if (i + length > n) return false;
        for (size_t k = 1; k < length; ++k) {
            const unsigned char f = static_cast<unsigned char>(bytes[i + k]);
            if ((f & 0xC0) != 0x80) return false;
            value = (value << 6) | (f & 0x3F);
        }
        // The least value catches overlong forms: C0 80 decodes to 0, below 0x80. Surrogates such
        // as ED A0 80 (0xD800) and values beyond 0x10FFFF are not characters either.
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

int32 SendGet(ServiceTransport& transport, const ServiceRequest& request, std::string& body, std::string& problem) {
    const ServiceReply reply = transport.Send(request);
    if (!reply.delivered) {
        // Guarantees callers a non-empty reason, even when the transport gives none.
        problem = reply.problem.empty() ? "not delivered" : reply.problem;
        return kFailure;
    }
    body = reply.body;
    return kSuccess;
}

int32 GetToFile(ServiceTransport& transport, const std::string& address, const IDFile& path, std::string& problem) {
    if (!IsWebAddress(address)) {
        problem = "not a plain http or https address";
        return kFailure;
    }
    const std::string& p = path.GetPath();
    if (p.empty() || p[0] != '/' || p.back() == '/') {
        problem = "the local path " + p + " is not an absolute file path";
        return kFailure;
    }
    // Walks the path step by step and compares whole names: "/a/../b" is refused at its second
    // step, while "/a/..b" passes. After the last step, end is the path's size, so start moves
    // beyond it and the loop stops.
    for (size_t start = 1; start <= p.size();) {
        const size_t end = std::min(p.find('/', start), p.size());
        const std::string step = p.substr(start, end - start);
        if (step == "." || step == "..") {
            problem = "the local path " + p + " holds a step";
            return kFailure;
        }
        start = end + 1;
    }
    // Checked before sending, so a missing folder costs no request.
    if (!FileUtils::IsDirectory(FileUtils::GetParentDirectory(path))) {
        problem = "the folder of " + p + " does not exist";
        return kFailure;
    }
    ServiceRequest request;
    request.method = "GET";
    request.base = address;
    std::string body;
    if (SendGet(transport, request, body, problem) != kSuccess) return kFailure;
    const ErrorCode written = WriteFileReplacing(path, [&](IPMStream* stream) {
        // XferByte takes a non-const buffer, so it gets a copy. An empty body skips the transfer
        // and counts as written; otherwise a short transfer answers kFalse.
        std::string bytes = body;
        return bytes.empty() ||
                       stream->XferByte(reinterpret_cast<uchar*>(&bytes[0]), int32(bytes.size())) == int32(bytes.size())
                   ? kTrue
                   : kFalse;
    });
    if (written != kSuccess) {
        problem = "the file " + p + " could not be written";
        return kFailure;
    }
    return kSuccess;
}

std::string DateText(const SYSTEMTIME& time) {
    char text[16];
    // The remainders cap the fields at 4, 2 and 2 digits, so the text is 10 characters and fits
    // the buffer. Year 2024, month 3, day 7 gives "2024-03-07".
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned(time.wYear) % 10000u, unsigned(time.wMonth) % 100u,
                  unsigned(time.wDay) % 100u);
    return text;
}
