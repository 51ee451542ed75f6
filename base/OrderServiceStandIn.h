// The base plug-in's service reading for the order plug-in: the service's
// base address, GET requests by path segments, downloads into a file, the
// readers of the maker, taxonomy, product and swatch replies, and the date
// text of a product document. The Serve* functions are what the utilities
// answer: each first takes a result a test scripted for the operation (by
// the operation's name), then does the work, and says in the transcript
// what it did. The plain functions below them do the work.
#pragma once

#include <string>
#include <vector>

#include "BaseSettings.h"
#include "DovaroRecordsFwd.h"
#include "IDFile.h"
#include "K2Vector.h"
#include "PMString.h"
#include "ServiceTransport.h"
#include "WindowsShim.h"

PMString ServeServerURL(const BaseSettings& settings);
// A reply that is not UTF-8 text is refused: it is damaged, and reading it
// as a text would quietly change its bytes.
int32 ServeRequestGet(ServiceTransport& transport, const PMString& base, const K2Vector<PMString>& segments,
                      PMString& reply);
int32 ServeRequestGetToFile(ServiceTransport& transport, const PMString& address, const PMString& localPath);
int32 ServeParseMakerList(const PMString& reply, DovaroMakerList* makers);
int32 ServeParseProductRegistry(const PMString& reply, DovaroProductRegistry* registry);
int32 ServeParseProductItem(const PMString& reply, ProductItemQX* product);
int32 ServeParseSwatchList(const PMString& reply, DovaroSwatchQXList* swatches);
void ServeModifiedDateText(PMString& text);

// A GET of base and path segments. A segment's leading and trailing '/'
// separate it from its neighbours and are not part of it; everything else
// is data and is percent-encoded into the address, so no value can add a
// path step, a query or a host. Refused (kFailure, why in problem): a base
// that is not a plain http or https address, an empty segment, and a
// segment "." or "..".
int32 BuildGetRequest(const std::string& base, const std::vector<std::string>& segments, ServiceRequest& request,
                      std::string& problem);
// True when bytes are well-formed UTF-8 (no overlong forms, surrogates or
// values above U+10FFFF).
bool IsUtf8Text(const std::string& bytes);
// Sends a GET; kSuccess with the reply's body when it was delivered.
int32 SendGet(ServiceTransport& transport, const ServiceRequest& request, std::string& body, std::string& problem);
// Fetches a whole address (a plain http or https address, no query) into
// the file at path, replacing it in one step, so a failed download never
// leaves a half-written file. Refused: a path that is not absolute or holds
// a "." or ".." step, and a path whose folder does not exist.
int32 GetToFile(ServiceTransport& transport, const std::string& address, const IDFile& path, std::string& problem);
// "YYYY-MM-DD".
std::string DateText(const SYSTEMTIME& time);
