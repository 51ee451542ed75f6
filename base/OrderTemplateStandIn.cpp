/*
 * Turns the records of the order plug-in into service calls. A request is built by Post, sent by
 * Call, and comes back as a result code plus a reply text. The text from ServeRequestTemplateList
 * is what ServeParseTemplateRequest takes to fill a product, and ServeDownloadTemplate then
 * fetches a file by address without using Post or Call. A scripted result ends a Serve function
 * before it builds or sends anything.
 */
#include "OrderTemplateStandIn.h"

#include <string>
#include <vector>

#include "Documents.h"
#include "DovaroAuthenticateInfo.h"
#include "DovaroQXTemplateDelete.h"
#include "DovaroQXTemplateRegInfo.h"
#include "DovaroQXTemplateSearch.h"
#include "FileUtils.h"
#include "HostTrace.h"
#include "InterfacePtr.h"
#include "OrderServiceStandIn.h"
#include "ProductItemQX.h"
#include "ReplyParsers.h"
#include "ServiceCalls.h"
#include "StandInServing.h"

namespace {

std::string U8(const PMString& s) { return s.GetUTF8String(); }

// A POST to the whole address the record names; its trailing '/' is not
// part of it.
ServiceRequest Post(const PMString& address, std::vector<ServiceField> fields) {
    ServiceRequest r;
    r.method = "POST";
    r.base = U8(address);
    while (!r.base.empty() && r.base.back() == '/')
        r.base.pop_back();
    r.fields = std::move(fields);
    return r;
}

// The reply is replaced whatever the outcome was. A body that is not UTF-8 leaves it empty, while
// the result is passed on just as CallService gave it, so an empty reply alone does not tell that
// the call failed.
int32 Call(const char* operation, ServiceTransport& transport, const ServiceRequest& request, PMString& reply) {
    std::string body;
    const int32 result = CallService(transport, request, &body);
    reply = IsUtf8Text(body) ? PMString(body) : PMString();
    HostTrace::Note(std::string("base: ") + operation + " " + request.Describe() + " gives " + std::to_string(result));
    return result;
}

}  // namespace

int32 ServeAuthenticate(ServiceTransport& transport, const DovaroAuthenticateInfo& login, PMString& reply) {
    int32 result = kFailure;
    if (Scripted("Authenticate", result)) return result;
    const ServiceRequest request =
        Post(login.LoginURL, {{"userID", U8(login.UserID)}, {"password", U8(login.Password), true}});
    if (request.base.compare(0, 8, "https://") != 0) {
        HostTrace::Note("base: Authenticate refused " + request.Describe() + ": a login goes to https addresses only");
        return kFailure;
    }
    return Call("Authenticate", transport, request, reply);
}

int32 ServeRequestTemplateList(ServiceTransport& transport, DovaroQXTemplateSearch& search, PMString& reply) {
    int32 result = kFailure;
    if (Scripted("RequestTemplateList", result)) return result;
    // RequestURL becomes the address and the record's other ten texts become fields. Empty texts
    // are sent too, as fields with an empty value.
    const ServiceRequest request = Post(search.RequestURL, {{"makerID", U8(search.MakerID)},
                                                            {"productCode", U8(search.ProductCode)},
                                                            {"query", U8(search.Query)},
                                                            {"fileType", U8(search.FileType)},
                                                            {"reserved6", U8(search.Reserved6)},
                                                            {"reserved7", U8(search.Reserved7)},
                                                            {"reserved8", U8(search.Reserved8)},
                                                            {"reserved9", U8(search.Reserved9)},
                                                            {"reserved10", U8(search.Reserved10)},
                                                            {"reserved11", U8(search.Reserved11)}});
    return Call("RequestTemplateList", transport, request, reply);
}

int32 ServeParseTemplateRequest(const PMString& reply, ProductItemQX* product) {
    int32 result = kFailure;
    if (Scripted("ParseTemplateRequest", result)) return result;
    // Checked before the second scripted case as well, because that case already empties the
    // product's templates.
    if (!product) {
        HostTrace::Note("base: ParseTemplateRequest has no product to fill");
        return kFailure;
    }
    if (Scripted("ParseTemplateRequestAfterClear", result)) {
        product->Templates.clear();
        return result;
    }
    std::string problem;
    // ReadTemplateListReply fills the product directly, so the count in the transcript is the size
    // of the template map after reading. The problem text is used on refusal and goes no further
    // than the transcript.
    result = ReadTemplateListReply(U8(reply), *product, problem);
    HostTrace::Note(std::string("base: ParseTemplateRequest ") +
                    (result == kSuccess ? "read " + std::to_string(product->Templates.size()) + " templates"
                                        : "refused the reply: " + problem));
    return result;
}

// The caller learns no more than the result code; the reason GetToFile gives in problem is written
// to the transcript.
int32 ServeDownloadTemplate(ServiceTransport& transport, const PMString& address, const PMString& path) {
    int32 result = kFailure;
    if (Scripted("DownloadTemplate", result)) return result;
    std::string problem;
    const IDFile file = FileUtils::PMStringToSysFile(path);
    result = GetToFile(transport, U8(address), file, problem);
    HostTrace::Note("base: DownloadTemplate " + U8(address) + " " +
                    (result == kSuccess ? "wrote " + file.GetPath() : "failed: " + problem));
    return result;
}

int32 ServeSendQXTemplateRegistration(ServiceTransport& transport, const UIDRef& document,
                                      const DovaroQXTemplateRegInfo& info, PMString& reply) {
    int32 result = kFailure;
    if (Scripted("SendQXTemplateRegistration", result)) return result;
    // The document is resolved before any field is built, so a reference that does not lead to a
    // document ends here without a request.
    InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
    if (!doc) {
        HostTrace::Note("base: SendQXTemplateRegistration has no document to upload");
        return kFailure;
    }
    PMString name;
    doc->GetName(name);
    // The order of this array is part of the request: the entry at index i travels as "text"
    // followed by i + 1, so MakerCode at index 2 is "text3" and FileType at index 9 is "text10".
    // Adding or moving an entry renames the fields of those behind it.
    const PMString texts[] = {
        info.Reserved1,         info.UploadURL,   info.MakerCode,  info.MakerID,      info.Category1,
        info.Category2,         info.ProductCode, info.Category3,  info.TemplateName, info.FileType,
        info.Reserved11,        info.Reserved12,  info.Reserved13, info.Reserved14,   info.Reserved15,
        info.Reserved16,        info.Reserved17,  info.Reserved18, info.UserText1,    info.UserText2,
        info.UserText3,         info.UserText4,   info.UserText5,  info.Application,  info.ApplicationText,
        info.ApplicationNumber, info.Reserved27,  info.Reserved28, info.Reserved29};
    std::vector<ServiceField> fields;
    // Index 1 is UploadURL, which serves as the address and is left out of the fields. The
    // numbering keeps the gap: text1 is followed by text3, and the last is text29, which makes 28
    // text fields.
    for (size_t i = 0; i < sizeof texts / sizeof texts[0]; ++i)
        if (i != 1) fields.push_back({"text" + std::to_string(i + 1), U8(texts[i])});
    // These three fields carry texts: the paths of the two thumbnails and the document's name as
    // read above.
    fields.push_back({"thumbnail1", info.Thumbnail1.GetPath()});
    fields.push_back({"thumbnail2", info.Thumbnail2.GetPath()});
    fields.push_back({"document", U8(name)});
    return Call("SendQXTemplateRegistration", transport, Post(info.UploadURL, std::move(fields)), reply);
}

int32 ServeDeleteQXTemplate(ServiceTransport& transport, const DovaroQXTemplateDelete& info, PMString& reply) {
    int32 result = kFailure;
    if (Scripted("DeleteQXTemplate", result)) return result;
    // The three identifying values go in the fields, so deletions for different templates can
    // share one address.
    const ServiceRequest request = Post(info.RequestURL, {{"makerID", U8(info.MakerID)},
                                                          {"templateKey", U8(info.TemplateKey)},
                                                          {"templateNumber", U8(info.TemplateNumber)}});
    return Call("DeleteQXTemplate", transport, request, reply);
}

// Takes no transport: unless a result is scripted, the group name is noted and success is
// returned.
int32 ServeRemovePostPress(const PMString& groupName) {
    int32 result = kFailure;
    if (Scripted("RemovePostPress", result)) return result;
    HostTrace::Note("base: RemovePostPress " + U8(groupName));
    return kSuccess;
}
