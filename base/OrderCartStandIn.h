// The base plug-in's cart and price requests: the order PDF of the front
// document is written to the file the order plug-in names, then the order
// goes to the print service and the service's reply comes back as text.
#pragma once

#include <string>

#include "DovaroRecordsFwd.h"
#include "HostTypes.h"
#include "IDFile.h"
#include "PMString.h"
#include "ServiceTransport.h"

// The service path the order plug-in appends to a maker's address.
PMString ServeShortURLHost();

// What slots ExportOrderPDFCart (cart true) and ExportOrderPDFPrice answer:
// a result a test scripted for the operation first; otherwise the order PDF
// at pdf, the request and the reply. 1 when there is no front document, the
// PDF cannot be written, the request is refused or not delivered, or the
// reply is not UTF-8 text (reply then stays as it was).
int32 ServeExportOrderPDF(ServiceTransport& transport, bool cart, const DovaroOrderRegInfo& order, const IDFile& pdf,
                          PMString& reply);

// POST <order address>/cart or /price with the order's texts as fields and
// the order PDF's name and size. Orders carry the customer's document, so
// only an https address is accepted: anything else is refused (kFailure,
// why in problem).
int32 BuildOrderRequest(bool cart, const DovaroOrderRegInfo& order, const std::string& pdfPath, ServiceRequest& request,
                        std::string& problem);
