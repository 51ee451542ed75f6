// The base plug-in's operations behind the order panel: the registration
// server and short-address path, a document's product information, the PDF
// export of the front document, opening a saved document, the PDF
// registration with its short address, and the two document hooks that only
// record their calls. Each answers a result a test scripted for it first
// (HostTrace::ScriptedResult, by the operation's name; a text operation then
// answers an empty text) and records its call and result.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "HostTypes.h"
#include "IDFile.h"
#include "PMString.h"
#include "UIDRef.h"

class DovaroMetaData;
class DovaroOrderRegInfo;
class ShortURLMetaData;
class ServiceTransport;
struct BaseSettings;
struct ServiceRequest;

namespace OrderPanelStandIn {

PMString GetShortURLHost(const BaseSettings& settings);
PMString GetRegisterServerURL(const BaseSettings& settings);
// The product code of the document's order description, read with
// readDescription; "" when the document has none.
PMString GetDocProductInfo(const UIDRef& document,
                           const std::function<int32(const UIDRef&, DovaroMetaData&)>& readDescription);
// The front document as a PDF at pdf (whole or not at all).
int32 ExportPDF(const IDFile& pdf);
// Opens the saved document file with the host's document I/O.
int32 OpenTemplateDocument(const IDFile& file);
// Writes the document as a PDF at pdf, sends it to the registration server
// and, when the service gives a short address, adds it to the document's
// short-address list. A refused server address shows the registration
// failure message and sends nothing.
int32 RegisterShortURL(ServiceTransport& transport, const UIDRef& document, const DovaroOrderRegInfo& order,
                       const ShortURLMetaData& shortURL, const IDFile& pdf);
int32 OnDocumentEvent();
int32 ClearDocMetaData(const UIDRef& document);

// The address a registration goes to: one without a scheme gets "https://"
// in front; false (nothing to send to) for an empty address, a plain
// "http://" one and one with another scheme.
bool RegistrationAddress(const std::string& given, std::string& address);
// POST <server>/<request path steps> with the order's and the short
// address's texts; the PDF's bytes go base64-encoded in the secret field
// "document", so they are only ever sent over https.
ServiceRequest RegistrationRequest(const std::string& server, const DovaroOrderRegInfo& order,
                                   const ShortURLMetaData& shortURL, const std::string& fileName,
                                   const std::string& pdfBytes);
std::string Base64(const std::string& bytes);

// Adds a registered address to the document's short-address list (the
// metadata lists of ProductDocumentStandIn.h): a run of three entries
// (title, address, description) under keys that sort in run order.
bool AddShortURLEntry(const UIDRef& document, const std::string& title, const std::string& address,
                      const std::string& description);

}  // namespace OrderPanelStandIn
