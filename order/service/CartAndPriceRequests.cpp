/*
 * Sends an order to its maker's service, either to place it in the cart or to ask its price, and
 * turns the JSON reply into messages and record fields. AddToCart and CheckPrice share one path:
 * SendOrderRequest builds the address and exports the PDF, ReadReplyValue picks single values out
 * of the reply, and OrderOutcomeOf classifies the result. The maker list comes from the global
 * order, so it must be loaded before a request. CollectOrderMetaData stands apart and copies the
 * record's unit data into the front document.
 */
#include "DovaroPanelHelpers.h"
#include "CartAndPriceRequests.h"

#include <cctype>
#include <vector>

#include "BrowserLauncher.h"
#include "CAlert.h"
#include "Documents.h"
#include "DovaroMetaData.h"
#include "FileUtils.h"
#include "GlobalOrder.h"
#include "IDovaroUtils.h"
#include "JsonQueryReader.h"
#include "ObjectModel.h"
#include "ProductLookups.h"
#include "StringUtils.h"

namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

constexpr uint32 kReplacement = 0xFFFD;

// Needs four hex digits at the given position: "00e9" gives 14 * 16 + 9 = 233. On failure the
// value may be half built and must not be used.
bool ReadHex4(const std::string& raw, size_t at, uint32& value) {
    if (at + 4 > raw.size()) return false;
    value = 0;
    for (size_t k = at; k < at + 4; ++k) {
        const int c = static_cast<unsigned char>(raw[k]);
        if (!std::isxdigit(c)) return false;
        value = value * 16 + uint32(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return true;
}

PMString Translated(const char* key) {
    PMString text(key);
    text.Translate();
    return text;
}

void ShowMessage(const PMString& message) {
    CAlert::ModalAlert(Untranslated(message), PMString("OK"), kNullString, kNullString, 1, 1);
}

// The translated key, then, when the service gave one, two line breaks and
// its own error text.
void ShowFailure(const char* key, const PMString& errmsg) {
    PMString message = Translated(key);
    if (!errmsg.IsEmpty()) {
        message.Append("\r\r");
        message.Append(errmsg);
    }
    ShowMessage(message);
}

InterfacePtr<IDovaroUtils> QueryDovaroUtils() {
    return InterfacePtr<IDovaroUtils>(UtilsBoss::QueryUtils<IDovaroUtils>());
}

// kRefused means there was no usable address, and kNothing that the work folder or the utilities
// were missing. With kNothing the reply stays empty, so callers end up at OrderOutcome::kNoCode
// without a test of their own.
enum class Sent { kYes, kRefused, kNothing };

// The request as RequestOrderService makes it, saying also whether the
// address was refused before anything went out.
Sent SendOrderRequest(DovaroOrderRegInfo& record, bool cart, PMString& reply) {
    reply.clear();
    PMString servicePath;
    if (InterfacePtr<IDovaroUtils> utils = QueryDovaroUtils()) servicePath = utils->GetShortURLHost();
    const PMString server = FindMakerServerByCode(TheGlobalOrder().MakerList.get(), record.MakerCode);
    // Stored even when it is empty, so a refused request leaves no earlier address in the record.
    record.RequestURL = Untranslated(OrderRequestAddress(server, servicePath));
    if (record.RequestURL.IsEmpty()) return Sent::kRefused;

    PMString workFolder;
    if (InterfacePtr<IDovaroUtils> utils = QueryDovaroUtils()) workFolder = utils->GetWorkFolder();
    if (workFolder.IsEmpty()) return Sent::kNothing;
    const IDFile folder = FileUtils::PMStringToSysFile(workFolder);
    if (!FileUtils::IsDirectory(folder)) FileUtils::CreateFolderIfNeeded(folder, kTrue);
    const IDFile pdf = FileUtils::PMStringToSysFile(OrderPDFPath(workFolder));
    // The PDF has the same name for every order, so one left by an earlier order is removed before
    // the export.
    if (FileUtils::DoesFileExist(pdf)) FileUtils::DeleteFile(pdf);

    reply.SetTranslatable(kFalse);
    InterfacePtr<IDovaroUtils> utils = QueryDovaroUtils();
    if (!utils) return Sent::kNothing;
    if (cart)
        utils->ExportOrderPDFCart(record, pdf, reply);
    else
        utils->ExportOrderPDFPrice(record, pdf, reply);
    // Marked again after the export, which was free to replace the string and its flag; a reply is
    // data and must not be looked up as a translation key.
    reply.SetTranslatable(kFalse);
    return Sent::kYes;
}

// Returns a reference the caller must release, or nil when there is no session, application or
// open document.
IDocument* QueryFrontDocument() {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IApplication> app(session ? session->QueryApplication() : nil);
    InterfacePtr<IDocumentList> list(app, UseDefaultIID());
    return list ? list->QueryFrontDocument() : nil;
}

}  // namespace

// Works in one pass and never fails: an escape it does not know is kept as written, backslash
// included, and so is a backslash at the very end.
std::string DecodeJsonEscapes(const std::string& raw) {
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 >= raw.size()) {
            out += raw[i];
            continue;
        }
        const char e = raw[i + 1];
        const char* simple = nullptr;
        switch (e) {
            case '"':
                simple = "\"";
                break;
            case '\'':
                simple = "'";
                break;
            case '\\':
                simple = "\\";
                break;
            case '/':
                simple = "/";
                break;
            case 'b':
                simple = "\b";
                break;
            case 'f':
                simple = "\f";
                break;
            case 'n':
                simple = "\n";
                break;
            case 'r':
                simple = "\r";
                break;
            case 't':
                simple = "\t";
                break;
            default:
                break;
        }
        if (simple) {
            out += simple;
            ++i;
            continue;
        }
        uint32 c = 0;
        if (e != 'u' || !ReadHex4(raw, i + 2, c)) {
            out += raw[i];
            continue;
        }
        // Skips the "u" and the four digits; the loop's own step then moves past the last digit.
        i += 5;
        if (c >= 0xD800 && c <= 0xDBFF) {
            uint32 low = 0;
            // i is on the last digit of the first half, so the second half takes the next six
            // characters and the last of them, i + 6, must exist.
            if (i + 6 < raw.size() && raw[i + 1] == '\\' && raw[i + 2] == 'u' && ReadHex4(raw, i + 3, low) &&
                low >= 0xDC00 && low <= 0xDFFF) {
                // Joins a surrogate pair. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 6;
            } else {
                // i stays where it is, so whatever follows the unpaired half is decoded on its
                // own.
                c = kReplacement;
            }
        } else if ((c >= 0xDC00 && c <= 0xDFFF) || c == 0) {
            // A second half without a first has no character of its own. An escaped zero is
            // replaced as well, so that no zero byte gets into the text.
            c = kReplacement;
        }
        WideString one;
        one.Append(c);
        std::string utf8;
        StringUtils::ConvertWideStringToUTF8(one, utf8);
        out += utf8;
    }
    return out;
}

// Returns empty text for a missing value, an empty one, an object or an array alike, so callers
// cannot tell these apart. Numbers and booleans come back as their text: a price sent as 12000 or
// as "12000" reads the same.
PMString ReadReplyValue(const std::string& reply, const char* query) {
    JsonElement element{};
    JsonQueryElement(reply.c_str(), query, element);
    if (element.error != kJsonNoError || element.length <= 0) return PMString();
    if (element.kind != kJsonString && element.kind != kJsonNumber && element.kind != kJsonBoolean) return PMString();
    // Sized from the element itself: an address or a message is never cut.
    std::vector<char> buffer(size_t(element.length) + 1);
    JsonQueryRead(reply.c_str(), query, buffer.data(), int32(buffer.size()), nullptr);
    std::string raw(buffer.data());
    // Only strings can hold escapes; numbers and booleans are taken as they stand.
    if (element.kind == kJsonString) raw = DecodeJsonEscapes(raw);
    PMString value;
    value.SetUTF8String(raw);  // bytes that are not UTF-8 become U+FFFD
    value.SetTranslatable(kFalse);
    return value;
}

// The codes are searched for anywhere in the text and the failures come first, so a result holding
// both "CF" and "CT" counts as failed.
OrderOutcome OrderOutcomeOf(const PMString& result) {
    if (result.Contains("IF")) return OrderOutcome::kNotLoggedIn;
    if (result.Contains("CF")) return OrderOutcome::kFailed;
    if (result.Contains("CT")) return OrderOutcome::kDone;
    return OrderOutcome::kNoCode;
}

// Accepts an https address or a bare server name, which gets https in front. Plain http, an empty
// server and a scheme without a host give an empty address, which SendOrderRequest treats as
// refused. Nothing is put between server and path, so the service path must bring its own slash.
PMString OrderRequestAddress(const PMString& makerServer, const PMString& servicePath) {
    const std::string server = makerServer.GetUTF8String();
    std::string address;
    if (StartsWithNoCase(server, "https://")) {
        if (server.size() == 8) return PMString();
        address = server;
    } else if (server.empty() || StartsWithNoCase(server, "http://")) {
        return PMString();
    } else {
        address = "https://" + server;
    }
    address += servicePath.GetUTF8String();
    return PMString(address);
}

PMString OrderPDFPath(const PMString& workFolder) {
    std::string path = workFolder.GetUTF8String();
    // "/work" and "/work/" both give "/work/OrderServiceFile.pdf". An empty folder would give the
    // bare file name, but SendOrderRequest returns before that.
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return PMString(path + "OrderServiceFile.pdf");
}

// The caller sees only the reply, so a refused address and a request that could not be made both
// look like an empty one.
PMString RequestOrderService(DovaroOrderRegInfo& record, bool16 cart) {
    PMString reply;
    SendOrderRequest(record, cart, reply);
    return reply;
}

// Returns 0 on success, 1 when there is no front document or no utilities, and otherwise the code
// of the step that failed. The description is read first and then changed, so its other fields are
// written back as they were.
int32 CollectOrderMetaData(DovaroOrderRegInfo& record) {
    InterfacePtr<IDocument> front(QueryFrontDocument());
    const UIDRef document = front ? ::GetUIDRef(front) : UIDRef::gNull;
    if (!front || !document.GetDataBase()) return 1;
    DovaroMetaData description;
    InterfacePtr<IDovaroUtils> utils = QueryDovaroUtils();
    if (!utils) return 1;
    int32 code = utils->GetDocMetaData(document, description);
    if (code != 0) return code;
    description.PrintingUnit = record.UnitName;
    description.PrintingUnitCode = record.UnitCode;
    description.OrderVolumePerUnit = record.VolumePerUnit;
    code = utils->PutDocMetaData(document, description);
    if (code == 0) code = utils->UpdateDocMetaData(document);
    if (code != 0) return code;
    // The handler is optional, and it runs only once the document has been updated.
    if (TheOrderCartHandlers().BuildDocumentMetaDataTree) TheOrderCartHandlers().BuildDocumentMetaDataTree(document);
    return 0;
}

// Returns 0 only when the reply carries the success code. The user's answer about opening the
// cart, and whether the browser starts, do not alter that.
int32 AddToCart(DovaroOrderRegInfo& record) {
    PMString replyText;
    if (SendOrderRequest(record, kTrue, replyText) == Sent::kRefused) {
        ShowFailure("0xeC400kDovaroOrderCartFailedStringKey", PMString());
        return 1;
    }
    const std::string reply = replyText.GetUTF8String();
    const PMString result = ReadReplyValue(reply, "{'Result'");
    const PMString returnURL = ReadReplyValue(reply, "{'RtnURL'");
    const PMString errmsg = ReadReplyValue(reply, "{'errmsg'");
    switch (OrderOutcomeOf(result)) {
        case OrderOutcome::kNotLoggedIn:
            ShowMessage(Translated("0xeC400kDovaroOrderLoginFailedStringKey"));
            return 1;
        case OrderOutcome::kFailed:
            ShowFailure("0xeC400kDovaroOrderCartFailedStringKey", errmsg);
            return 1;
        case OrderOutcome::kDone:
            break;
        case OrderOutcome::kNoCode:
            // An empty reply or one without a known code says nothing was
            // placed: the order must not be taken as being in the cart.
            ShowFailure("0xeC400kDovaroOrderCartFailedStringKey", PMString());
            return 1;
    }
    ShowMessage(Translated("0xeC400kDovaroOrderCartSuccessStringKey"));
    const int16 answer = CAlert::ModalAlert(Untranslated(Translated("0xeC400kDovaroOrderCheckStringKey")),
                                            PMString("Yes"), PMString("No"), kNullString, 1, 2);
    // Answer 1 is the first button, "Yes". An empty or unsuitable address is turned away by
    // OpenInBrowser.
    if (answer == 1) OpenInBrowser(returnURL);
    return 0;
}

// Returns the price, or empty text on any failure. The record's costs change only after the price
// has passed its check, so a failed request keeps the earlier ones.
PMString CheckPrice(DovaroOrderRegInfo& record) {
    PMString replyText;
    if (SendOrderRequest(record, kFalse, replyText) == Sent::kRefused) {
        ShowFailure("0xeC400kDovaroOrderCheckPriceFailedStringKey", PMString());
        return PMString();
    }
    const std::string reply = replyText.GetUTF8String();
    const PMString result = ReadReplyValue(reply, "{'Result'");
    const PMString errmsg = ReadReplyValue(reply, "{'errmsg'");
    switch (OrderOutcomeOf(result)) {
        case OrderOutcome::kNotLoggedIn:
            ShowMessage(Translated("0xeC400kDovaroOrderLoginFailedStringKey"));
            return PMString();
        case OrderOutcome::kFailed:
            ShowFailure("0xeC400kDovaroOrderCheckPriceFailedStringKey", errmsg);
            return PMString();
        // No message is shown here, unlike in AddToCart; the caller gets only the empty price.
        case OrderOutcome::kNoCode:
            return PMString();
        case OrderOutcome::kDone:
            break;
    }
    const PMString price = ReadReplyValue(reply, "{'Price'");
    if (!IsWholePrice(price)) {
        ShowFailure("0xeC400kDovaroOrderCheckPriceFailedStringKey", PMString());
        return PMString();
    }
    record.Price = price;
    // These parts are not checked as the price is: one absent from the reply becomes empty text.
    record.PaperCost = ReadReplyValue(reply, "{'PaperCost'");
    record.PrintingCost = ReadReplyValue(reply, "{'PrintingCost'");
    record.PlateCost = ReadReplyValue(reply, "{'PlateCost'");
    record.PostpressCost = ReadReplyValue(reply, "{'PostpressCost'");
    return record.Price;
}

// Accepts plain digits up to 2147483647, the largest int32, so "12.5", "1,000", "-5" and
// "2147483648" are all refused.
bool IsWholePrice(const PMString& price) {
    const std::string digits = price.GetUTF8String();
    if (digits.empty()) return false;
    uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + uint64_t(c - '0');
        // Tested after each digit, so the value never grows beyond eleven digits and a very long
        // text cannot overflow it.
        if (value > 2147483647u) return false;
    }
    return true;
}

// One set for the whole plug-in, created on the first call. It is returned by reference so that
// handlers can be put into it.
OrderCartHandlers& TheOrderCartHandlers() {
    static OrderCartHandlers handlers;
    return handlers;
}
