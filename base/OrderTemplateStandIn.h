// The base plug-in's login and product-template requests for the order
// plug-in: the login, the template search and its reply, the download of a
// template file, the upload of a document as a template, the deletion of a
// template, and the post-press removal the creator reports. Each Serve*
// function first takes a result a test scripted for the operation (by the
// operation's name), then does the work and says in the transcript what it
// did. Every value of a record travels as a field of the request, never as
// a part of its address; the password is a secret field, so it is masked
// wherever a request is described and goes to https addresses only.
#pragma once

#include "DovaroRecordsFwd.h"
#include "PMString.h"
#include "ServiceTransport.h"
#include "UIDRef.h"

// POST <LoginURL> with the user ID and the (secret) password. Refused
// without a request: an address that is not https.
int32 ServeAuthenticate(ServiceTransport& transport, const DovaroAuthenticateInfo& login, PMString& reply);
// POST <RequestURL> with the search's eleven texts as fields; the reply is
// the service's template list.
int32 ServeRequestTemplateList(ServiceTransport& transport, DovaroQXTemplateSearch& search, PMString& reply);
// Empties the product's template map, then fills it from the reply. A test
// may script "ParseTemplateRequestAfterClear": the map is emptied and that
// result is given without reading the reply.
int32 ServeParseTemplateRequest(const PMString& reply, ProductItemQX* product);
// The template file at address into the file at path (replaced in one step).
int32 ServeDownloadTemplate(ServiceTransport& transport, const PMString& address, const PMString& path);
// POST <UploadURL> with the record's texts and thumbnails and the
// document's name and file. Refused without a request: no document.
int32 ServeSendQXTemplateRegistration(ServiceTransport& transport, const UIDRef& document,
                                      const DovaroQXTemplateRegInfo& info, PMString& reply);
// POST <RequestURL> with the maker, the template's key and number.
int32 ServeDeleteQXTemplate(ServiceTransport& transport, const DovaroQXTemplateDelete& info, PMString& reply);
// Recorded only.
int32 ServeRemovePostPress(const PMString& groupName);
