// Sending an order to the print service through the base plug-in: the cart
// request, the price check, and reading the service's replies. The plug-in
// never talks to the network itself; the base plug-in writes the order PDF,
// sends the request and hands back the reply text (a JSON object).
#pragma once

#include <functional>
#include <string>

#include "DovaroOrderRegInfo.h"
#include "HostTypes.h"
#include "PMString.h"
#include "UIDRef.h"

// Builds the order address from the maker's address in record.MakerCode's
// maker and the service path, stores it in record.RequestURL and has the
// base plug-in write the order PDF into the work folder and send the cart
// (cart true) or price request. Returns the reply; "" when nothing was sent.
PMString RequestOrderService(DovaroOrderRegInfo& record, bool16 cart);
// Writes the record's order unit into the front document's order
// description: 0, 1 without a front document, else the base plug-in's code.
int32 CollectOrderMetaData(DovaroOrderRegInfo& record);
// Puts the order into the cart: 0 when the service took it (the user is then
// offered the returned page in the browser), 1 after a shown failure.
int32 AddToCart(DovaroOrderRegInfo& record);
// Asks for the price and stores it and its four cost parts in the record;
// the price, or "" on any failure. A price that is not a whole number from 0
// to 2,147,483,647 (ASCII digits only) is a failed check.
PMString CheckPrice(DovaroOrderRegInfo& record);
// True for ASCII digits alone whose value is at most 2,147,483,647.
bool IsWholePrice(const PMString& price);

// The outcome of a cart or price reply, from its Result text. The codes are
// tested as contained texts in this order: "IF", "CF", "CT".
enum class OrderOutcome { kNoCode, kNotLoggedIn, kFailed, kDone };
OrderOutcome OrderOutcomeOf(const PMString& result);

// The value a query ("{'RtnURL'") names in a reply, whole and with its JSON
// escapes decoded; "" when the reply holds none. Bytes that are not UTF-8
// become U+FFFD, and so does an escaped NUL or a lone surrogate.
PMString ReadReplyValue(const std::string& reply, const char* query);
// A JSON string's contents with their escapes decoded; an escape that is not
// one is kept as it stands.
std::string DecodeJsonEscapes(const std::string& raw);

// Orders carry the customer's document, so they travel encrypted: an
// address that starts with "https://" (any case) is kept, one without a
// scheme gets "https://" in front, and a plain "http://" address or an
// empty one is refused (""). The service path follows it.
PMString OrderRequestAddress(const PMString& makerServer, const PMString& servicePath);

// The order PDF's path: the work folder, a separator unless it ends with
// one, "OrderServiceFile.pdf".
PMString OrderPDFPath(const PMString& workFolder);

// What the cart and price requests call of the order panel. The metadata
// tree's owner fills it when it loads; empty, nothing is rebuilt.
struct OrderCartHandlers {
    std::function<void(const UIDRef& document)> BuildDocumentMetaDataTree;
};
OrderCartHandlers& TheOrderCartHandlers();
