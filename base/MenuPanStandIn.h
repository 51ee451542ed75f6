// The base plug-in's menu-board operations: the menu-board labels of the
// front document (the group menus, and the menus of one group), the store
// registered with the print service and kept in the settings folder, and the
// upload of the document's menu list.
#pragma once

#include <map>
#include <string>

#include "HostTypes.h"
#include "PMString.h"
#include "UIDRef.h"

class DovaroMakeMenuPanInfo;
class ServiceTransport;
struct BaseSettings;
struct ServiceRequest;

namespace MenuPanStandIn {

// The operations of the utilities (slots 90 to 95). Each answers a result a
// test scripted for it first (HostTrace::ScriptedResult, by the operation's
// name) without doing its work, and records its call and result.
int32 GetStore(const BaseSettings& settings, DovaroMakeMenuPanInfo* store);
int32 SendStore(ServiceTransport& transport, DovaroMakeMenuPanInfo* store);
int32 SaveStore(const BaseSettings& settings, DovaroMakeMenuPanInfo* store);
int32 SendList(ServiceTransport& transport, DovaroMakeMenuPanInfo* store);
int32 GetGroupMenus(std::map<UIDRef, PMString>* groups);
int32 GetMenus(const UIDRef& group, std::map<UIDRef, PMString>* menus);

// The front document's items labelled as group menus, each with its content
// as its name; none without a front document.
void FindGroupMenus(std::map<UIDRef, PMString>& groups);
// The items labelled as menus whose parent is the group (the menus without
// parent for UIDRef::gNull), each with its content as its name.
void FindMenus(const UIDRef& group, std::map<UIDRef, PMString>& menus);

// The registration: POST to the record's request address with the store's
// texts as fields.
ServiceRequest StoreRegistrationRequest(const DovaroMakeMenuPanInfo& store);
// The menu-list upload: POST to the record's request address with the store
// ID and number and the front document's menu-board labels as a JSON list
// ("menuList": [{"id", "kind", "content", "parent"}, ...] in document
// order; ids are the items' UIDs, a missing parent is 0).
ServiceRequest MenuListRequest(const DovaroMakeMenuPanInfo& store);

// The saved store: a JSON object of the seven store texts in the file. Save
// replaces the file whole (temporary file, then rename) and keeps the old
// one when it cannot; both give kSuccess or kFailure. Read leaves the
// record as it is when there is no readable store.
int32 SaveStore(const std::string& file, const DovaroMakeMenuPanInfo& store);
int32 ReadStore(const std::string& file, DovaroMakeMenuPanInfo& store);

}  // namespace MenuPanStandIn
