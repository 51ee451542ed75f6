/*
 * Turns an order into a POST request and runs the export around it. ServeExportOrderPDF builds the
 * request once to vet the address, renders the front document to the given path, then builds the
 * request again and sends it, because BuildOrderRequest reads the PDF's size from disk. Errors
 * travel as a result code plus a problem text, which ends up in the transcript. Nothing is kept
 * here between calls, and the transport comes from the caller.
 */
#include "OrderCartStandIn.h"

#include <sys/stat.h>

#include <cctype>

#include "DocRender.h"
#include "Documents.h"
#include "DovaroOrderRegInfo.h"
#include "HostTrace.h"
#include "ObjectModel.h"
#include "OrderServiceStandIn.h"
#include "ServiceCalls.h"
#include "StandInDocuments.h"
#include "StandInServing.h"

namespace {

// The prefix must be given in lower case, since only the text is lowered. A text shorter than the
// prefix gives false before it is read past its end.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

PMString ServeShortURLHost() { return PMString("/v1/order"); }

int32 BuildOrderRequest(bool cart, const DovaroOrderRegInfo& order, const std::string& pdfPath, ServiceRequest& request,
                        std::string& problem) {
    std::string base = order.RequestURL.GetUTF8String();
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    if (!StartsWithNoCase(base, "https://") || base.size() == 8 || !IsPlainBaseAddress(base)) {
        problem = "the order address \"" + base + "\" is not a plain https address";
        return kFailure;
    }
    // Starting from an empty request lets a caller reuse the object; the second build in
    // ServeExportOrderPDF would otherwise append a second set of fields.
    request = ServiceRequest();
    request.method = "POST";
    request.base = base;
    request.segments.push_back(cart ? "cart" : "price");
    const std::pair<const char*, const PMString*> fields[] = {
        {"makerCode", &order.MakerCode},   {"category1", &order.Category1},        {"category2", &order.Category2},
        {"category3", &order.Category3},   {"productCode", &order.ProductCode},    {"productName", &order.ProductName},
        {"personName", &order.PersonName}, {"orderCount", &order.OrderCount},      {"unitCode", &order.UnitCode},
        {"unitName", &order.UnitName},     {"volumePerUnit", &order.VolumePerUnit}};
    for (const auto& f : fields)
        request.fields.push_back({f.first, f.second->GetUTF8String(), false});
    struct stat info;
    // A file that cannot be examined counts as 0 bytes instead of an error, so the request can be
    // built before the PDF exists.
    const long long size = ::stat(pdfPath.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : 0;
    request.fields.push_back({"orderPDF", FileName(pdfPath), false});
    request.fields.push_back({"orderPDFSize", std::to_string(size), false});
    return kSuccess;
}

int32 ServeExportOrderPDF(ServiceTransport& transport, bool cart, const DovaroOrderRegInfo& order, const IDFile& pdf,
                          PMString& reply) {
    const std::string operation = cart ? "ExportOrderPDFCart" : "ExportOrderPDFPrice";
    int scripted = 0;
    if (HostTrace::ScriptedResult(operation.c_str(), scripted)) {
        HostTrace::Note("base: " + operation + " answers the scripted result " + std::to_string(scripted));
        return int32(scripted);
    }
    std::string problem;
    ServiceRequest request;
    // An address that is refused gets no PDF written for it.
    if (BuildOrderRequest(cart, order, pdf.GetPath(), request, problem) != kSuccess) {
        HostTrace::Note("base: " + operation + " refused: " + problem);
        return kFailure;
    }
    hostdoc::Document* doc = StandInDocuments::Model(FrontDataBase());
    if (!doc) {
        HostTrace::Note("base: " + operation + " has no front document");
        return kFailure;
    }
    if (hostdoc::RenderPDF(*doc, pdf.GetPath(), {}, &problem) != kSuccess) {
        HostTrace::Note("base: " + operation + " could not write " + pdf.GetPath() + ": " + problem);
        return kFailure;
    }
    std::string body;
    // The first build ran before rendering, when the file could be missing and its size 0; this
    // one picks up the size of the PDF just written.
    int32 result = BuildOrderRequest(cart, order, pdf.GetPath(), request, problem);
    // Despite its name, SendGet sends the request with the method it carries, here POST.
    if (result == kSuccess) result = SendGet(transport, request, body, problem);
    if (result == kSuccess && !IsUtf8Text(body)) {
        result = kFailure;
        problem = "the reply from " + request.Address() + " is not UTF-8 text";
    }
    if (result == kSuccess) reply = PMString(body);
    HostTrace::Note("base: " + operation + " wrote " + pdf.GetPath() + ", " +
                    (result == kSuccess ? request.Describe() : "failed: " + problem));
    return result;
}
