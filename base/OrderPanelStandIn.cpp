/*
 * Carries out the order panel's operations on documents, settings and the registration service.
 * Each public operation first asks Scripted whether a result was prepared for it and, if so,
 * leaves before doing any work. The longest path is RegisterShortURL: it vets the server address,
 * renders the PDF, reads it back, sends it base64-encoded and stores the returned address in the
 * document's lists. WritePDF is shared by that path and ExportPDF, and the lasting state lives in
 * the document and the PDF file, not here.
 */
#include "OrderPanelStandIn.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "BaseSettings.h"
#include "CAlert.h"
#include "DocModel.h"
#include "DocRender.h"
#include "Documents.h"
#include "DovaroMetaData.h"
#include "DovaroOrderRegInfo.h"
#include "FileUtils.h"
#include "HostTrace.h"
#include "IDataBase.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "PlugInDocumentData.h"
#include "ProductDocumentStandIn.h"
#include "SDKLayoutHelper.h"
#include "Selection.h"
#include "ServiceCalls.h"
#include "ServiceTransport.h"
#include "ShortURLMetaData.h"
#include "StandInDocuments.h"
#include "StandInServing.h"

namespace OrderPanelStandIn {

namespace {

// Hands the result back unchanged, so an operation can note its outcome and return in one
// statement. A successful document event leaves "base: OnDocumentEvent 0".
int32 Recorded(const std::string& operation, int32 result) {
    HostTrace::Note("base: " + operation + " " + std::to_string(result));
    return result;
}

// Only the text is lowered, so the prefix has to be in lower case already. The length test comes
// first and keeps the loop inside the text.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Asks the active context for its document and gives UIDRef::gNull when a link in that chain is
// absent. The interface pointers release what they queried on return; the UIDRef is just a
// database and UID pair, so it holds no reference that keeps the document open.
UIDRef FrontDocument() {
    InterfacePtr<IContextUtils> contextUtils(UtilsBoss::QueryUtils<IContextUtils>());
    if (!contextUtils) return UIDRef::gNull;
    InterfacePtr<IPMUnknown> contextObject(contextUtils->QueryActiveContext());
    InterfacePtr<IActiveContext> context(contextObject.get(), IID_IACTIVECONTEXT);
    InterfacePtr<IDocument> document(context ? static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT))
                                             : nil);
    return document ? ::GetUIDRef(document.get()) : UIDRef::gNull;
}

// Accepts a null reference, such as FrontDocument gives without a document, and reports it through
// problem, so callers need no check of their own.
int32 WritePDF(const UIDRef& document, const IDFile& pdf, std::string& problem) {
    hostdoc::Document* model = document.GetDataBase() ? StandInDocuments::Model(document.GetDataBase()) : nullptr;
    if (!model) {
        problem = "no document";
        return kFailure;
    }
    return hostdoc::RenderPDF(*model, pdf.GetPath(), {}, &problem);
}

// The result is null when the reference has no database, the document cannot be instantiated or it
// lacks the interface; callers must test it.
InterfacePtr<IPlugInDocumentData> DocumentData(const UIDRef& document) {
    InterfacePtr<IDocument> doc(document.GetDataBase() ? static_cast<IDocument*>(document.GetDataBase()->Instantiate(
                                                             document.GetUID(), IID_IDOCUMENT))
                                                       : nil);
    return InterfacePtr<IPlugInDocumentData>(doc.get(), IID_IPLUGINDOCUMENTDATA);
}

}  // namespace

PMString GetShortURLHost(const BaseSettings& settings) {
    int32 result = kFailure;
    // Only the fact that a result was scripted matters here: its number is dropped, because a text
    // operation has no result code to return.
    if (Scripted("GetShortURLHost", result)) return PMString();
    return PMString(settings.shortURLHost);
}

PMString GetRegisterServerURL(const BaseSettings& settings) {
    int32 result = kFailure;
    if (Scripted("GetRegisterServerURL", result)) return PMString();
    return PMString(settings.registerServerURL);
}

PMString GetDocProductInfo(const UIDRef& document,
                           const std::function<int32(const UIDRef&, DovaroMetaData&)>& readDescription) {
    int32 result = kFailure;
    if (Scripted("GetDocProductInfo", result)) return PMString();
    DovaroMetaData description;
    // An empty function counts as "no description", and a failed read discards whatever it may
    // have put into the record.
    if (!readDescription || readDescription(document, description) != kSuccess) return PMString();
    return description.GetProductCode();
}

int32 ExportPDF(const IDFile& pdf) {
    int32 result = kFailure;
    if (Scripted("ExportPDF", result)) return result;
    std::string problem;
    result = WritePDF(FrontDocument(), pdf, problem);
    // This extra note carries the reason; the one from Recorded holds only the path and the
    // result.
    if (result != kSuccess) HostTrace::Note("base: ExportPDF could not write " + pdf.GetPath() + ": " + problem);
    return Recorded("ExportPDF " + pdf.GetPath(), result);
}

int32 OpenTemplateDocument(const IDFile& file) {
    int32 result = kFailure;
    if (Scripted("OpenTemplateDocument", result)) return result;
    SDKLayoutHelper helper;
    const UIDRef opened = helper.OpenDocument(file);
    // Success needs both steps: a document that opened but got no layout window is reported with
    // the window's result.
    result = opened.GetDataBase() ? helper.OpenLayoutWindow(opened) : kFailure;
    return Recorded("OpenTemplateDocument " + file.GetPath(), result);
}

bool RegistrationAddress(const std::string& given, std::string& address) {
    // Cleared up front, so a caller that gets false never sees an address left from an earlier
    // call.
    address.clear();
    if (given.empty()) return false;
    if (StartsWithIgnoringCase(given, "https://")) {
        address = "https://" + given.substr(8);
        return true;
    }
    // Plain http would carry the document unencrypted; any other scheme is
    // not a web address at all.
    if (StartsWithIgnoringCase(given, "http://") || given.find("://") != std::string::npos) return false;
    address = "https://" + given;
    return true;
}

// Packs three bytes into 24 bits and writes them as four 6-bit digits, high bits first. "Man" is
// 0x4D616E, which splits into 19, 22, 5 and 46 and gives "TWFu". Empty input gives an empty text.
std::string Base64(const std::string& bytes) {
    static const char* const kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for inputs of 0 or 1 byte.
    for (; i + 2 < bytes.size(); i += 3) {
        // The uint8_t casts stop a signed char of 0x80 or above from spreading its sign over the
        // other bytes.
        const uint32_t v =
            uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0})
            out += kDigits[(v >> shift) & 63];
    }
    // One or two bytes are left over; missing bits are zero and missing digits become "=". "M"
    // gives "TQ==" and "Ma" gives "TWE=".
    if (i < bytes.size()) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

ServiceRequest RegistrationRequest(const std::string& server, const DovaroOrderRegInfo& order,
                                   const ShortURLMetaData& shortURL, const std::string& fileName,
                                   const std::string& pdfBytes) {
    ServiceRequest r;
    r.method = "POST";
    r.base = server;
    while (!r.base.empty() && r.base.back() == '/')
        r.base.pop_back();
    // The request path is fixed by the plug-in ("/registerPDF"); its steps
    // become segments, so it can never name another host.
    std::stringstream path(order.RequestURL.GetUTF8String());
    // Splitting "/registerPDF" yields an empty step and then "registerPDF"; dropping empty steps
    // makes leading and doubled slashes harmless to the segment list.
    for (std::string step; std::getline(path, step, '/');)
        if (!step.empty()) r.segments.push_back(step);
    auto field = [&r](const char* name, const PMString& value) { r.fields.push_back({name, value.GetUTF8String()}); };
    field("productCode", order.ProductCode);
    field("personName", order.PersonName);
    field("text1", shortURL.Text1);
    field("text2", shortURL.Text2);
    field("text3", shortURL.Text3);
    field("text4", shortURL.Text4);
    r.fields.push_back({"option", std::to_string(shortURL.Option)});
    r.fields.push_back({"fileName", fileName});
    r.fields.push_back({"document", Base64(pdfBytes), true});
    return r;
}

bool AddShortURLEntry(const UIDRef& document, const std::string& title, const std::string& address,
                      const std::string& description) {
    InterfacePtr<IPlugInDocumentData> data(DocumentData(document));
    // The interface is used only as a test that the document exists and can hold plug-in data; the
    // lists themselves go through ProductDocuments.
    if (!data) return false;
    // The document's own short-address list, the one IDovaroShortURLMetaData
    // reads.
    ProductDocuments::MetaDataLists lists = ProductDocuments::LoadLists(document.GetDataBase());
    // Each run takes three entries, so a list of 6 gives run 3 and keys starting "0003". This
    // numbering relies on the list holding complete runs only.
    const size_t run = lists.shortURL.size() / 3 + 1;
    char prefix[32];
    // Padding to four digits makes text order agree with run order up to run 9999. The digit that
    // follows, 1 to 3, keeps title, address and description in that order within a run.
    std::snprintf(prefix, sizeof prefix, "%04zu", run);
    const auto put = [&](const char* name, const std::string& value) {
        lists.shortURL[WideString((std::string(prefix) + name).c_str())] = WideString(value.c_str());
    };
    put("1_kShortURL_Title", title);
    put("2_kShortURL_Address", address);
    put("3_kShortURL_Description", description);
    // Writes back everything LoadLists returned, so the document's other metadata lists survive
    // the change.
    ProductDocuments::StoreLists(document.GetDataBase(), lists);
    return true;
}

int32 RegisterShortURL(ServiceTransport& transport, const UIDRef& document, const DovaroOrderRegInfo& order,
                       const ShortURLMetaData& shortURL, const IDFile& pdf) {
    int32 result = kFailure;
    if (Scripted("RegisterShortURL", result)) return result;
    // Every failure below leaves through here, so each one notes its reason, shows the alert and
    // records kFailure.
    auto fail = [](const std::string& why) {
        HostTrace::Note("base: RegisterShortURL: " + why);
        CAlert::ModalAlert(PMString("0xeC400kDovaroRegisterPDFFailedStringKey"), PMString("OK"), PMString(), PMString(),
                           1, 1);
        return Recorded("RegisterShortURL", kFailure);
    };
    std::string server;
    // Comes before the PDF is written, so a refused address leaves no file behind.
    if (!RegistrationAddress(order.ServerURL.GetUTF8String(), server))
        return fail("refused the server address \"" + order.ServerURL.GetUTF8String() + "\"");
    std::string problem;
    if (WritePDF(document, pdf, problem) != kSuccess) return fail("could not write " + pdf.GetPath() + ": " + problem);
    // Binary mode keeps the bytes exactly as rendered; a text translation would corrupt the
    // encoded PDF.
    std::ifstream in(pdf.GetPath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string body;
    // For a path without a slash, npos + 1 wraps to 0 and the whole path is the file name.
    const std::string fileName = pdf.GetPath().substr(pdf.GetPath().find_last_of('/') + 1);
    if (CallService(transport, RegistrationRequest(server, order, shortURL, fileName, bytes), &body) != kSuccess)
        return fail("the service refused the registration");
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so ends in the "no short address" failure below.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    const auto address = reply.is_object() ? reply.find("shortURL") : reply.end();
    // The end test must stay first, as the iterator may only be dereferenced once an entry was
    // found.
    if (address == reply.end() || !address->is_string() || address->get<std::string>().empty())
        return fail("the reply gives no short address");
    // Text1 is kept as the entry's title and Text2 as its description. The service has already
    // accepted the registration at this point, so a failure here concerns the document's list
    // alone.
    if (!AddShortURLEntry(document, shortURL.Text1.GetUTF8String(), address->get<std::string>(),
                          shortURL.Text2.GetUTF8String()))
        return fail("the document cannot keep its short address");
    return Recorded("RegisterShortURL " + address->get<std::string>(), kSuccess);
}

int32 OnDocumentEvent() {
    int32 result = kFailure;
    if (Scripted("OnDocumentEvent", result)) return result;
    return Recorded("OnDocumentEvent", kSuccess);
}

int32 ClearDocMetaData(const UIDRef& document) {
    int32 result = kFailure;
    if (Scripted("ClearDocMetaData", result)) return result;
    // The UID only serves to tell the documents apart in the transcript.
    return Recorded("ClearDocMetaData " + std::to_string(document.GetUID()), kSuccess);
}

}  // namespace OrderPanelStandIn
