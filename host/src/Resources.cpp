/*
 * Loads what a plug-in folder declares in JSON and turns it into registered classes, menu entries,
 * strings and views. The work has two phases. ReadPluginResources parses one plug-in's files into
 * records that wait in gPending, while strings go to Translation at once. Resolve then links the
 * records of all plug-ins together, so a class may name a parent from a plug-in read later, and it
 * must run before FindView can return their views. Problems are added to an error list and the
 * faulty item is dropped, while the rest carries on.
 */
#include "Resources.h"

#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Actions.h"
#include "HostIDs.h"
#include "Panels.h"
#include "Registry.h"
#include "StringUtils.h"
#include "Translation.h"
#include "TreeViews.h"

namespace MenusInternal {
// Declared by hand here, so the signature must match the definition or the program does not link.
// Resolver::Run calls it for each accepted action.
void AddEntry(const MenuEntry& e);
}

namespace {

using Json = nlohmann::json;

using StringUtils::Hex;

// Widgets nest no deeper than this; a deeper tree is a load error, not a
// stack overflow.
constexpr int kMaxWidgetDepth = 64;
// Parent chains longer than this are treated as loops.
constexpr int kMaxParentDepth = 64;

// One binding as the file gives it: implementation impl answers for interface iid. Reading checks
// only the number format; Resolver::CheckEntry checks the pair itself.
struct InterfaceEntry {
    PMIID iid;
    ImplementationID impl;
};

// A class as read. Its parent is still a number or a name, which may belong to a class read later,
// so it is looked up only in Resolver::Run.
struct ClassRecord {
    uint32 id = 0;
    // Empty when the file gives no name. Empty names never enter pendingNames, so several unnamed
    // classes do not clash.
    std::string name;
    std::optional<ClassRef> parent;
    std::vector<InterfaceEntry> interfaces;
};

// Interfaces to add to a class that some other record or the host defines.
struct AddInRecord {
    ClassRef cls;
    std::vector<InterfaceEntry> interfaces;
};

struct MenuRecord {
    ClassRef component;
    // Kept in file order, which is the order in which they reach MenusInternal::AddEntry.
    std::vector<std::pair<ActionID, std::string>> actions;
};

// What one plug-in's files gave, waiting for Resolve.
struct PluginRecords {
    PluginID plugin;
    std::string name;
    // Kept so that errors found while resolving can still name the file. Views carry their own
    // path in ViewRecord.
    std::string classFile, menuFile;
    std::vector<ClassRecord> classes;
    std::vector<AddInRecord> addIns;
    // Empty when menus.json is absent or was rejected; the menu step then skips this plug-in.
    std::optional<MenuRecord> menus;
    std::vector<ViewRecord> views;
};

// In the order the plug-ins were read. That order decides who wins when two of them claim the same
// class number, class name or action.
std::vector<PluginRecords> gPending;
// Keyed by plug-in number and view ID, so two plug-ins may both have a view 100 without a clash.
std::map<std::pair<uint32, int32>, ViewRecord> gViews;

// The first problem found in a file, with where it is ("classes[2].id").
class Check {
public:
    bool Ok() const { return fError.empty(); }
    const std::string& Error() const { return fError; }
    // Returns false in every case, so that readers can write "return check.Fail(...)". Later
    // failures do not replace the first one, which is nearest to the cause.
    bool Fail(const std::string& at, const std::string& what) {
        if (fError.empty()) fError = at.empty() ? what : at + ": " + what;
        return false;
    }

private:
    std::string fError;
};

// Builds the path shown in errors: At("classes[2]", "id") gives "classes[2].id", and an empty
// start gives just the key.
std::string At(const std::string& at, const char* key) { return at.empty() ? key : at + "." + key; }
std::string At(const std::string& at, size_t index) { return at + "[" + std::to_string(index) + "]"; }

// A member of an object, or nil; never throws.
const Json* Member(const Json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    // Points into obj, so the result is good only while the parsed document lives and is not
    // changed.
    return it == obj.end() ? nullptr : &*it;
}

// A number written as a JSON number from 0 to 0xFFFFFFFF, as "0x" and up to
// eight hex digits, or as decimal digits.
bool ToNumber(const Json& v, uint32& out) {
    // Checked before the signed case because the parser stores non-negative whole numbers as
    // unsigned. The 64-bit value is compared first, so 0x100000000 is refused rather than cut down
    // to 0.
    if (v.is_number_unsigned()) {
        const uint64_t n = v.get<uint64_t>();
        if (n > 0xFFFFFFFFull) return false;
        out = uint32(n);
        return true;
    }
    if (v.is_number_integer()) {
        const int64_t n = v.get<int64_t>();
        if (n < 0 || n > 0xFFFFFFFFll) return false;
        out = uint32(n);
        return true;
    }
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    uint64_t n = 0;
    // At least one digit must follow the prefix. A bare "0x" falls to the decimal branch and fails
    // there on the x.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        // Ten characters are the prefix and eight digits, the most that fit in 32 bits, so this
        // branch needs no range check afterwards.
        if (s.size() > 10) return false;
        for (size_t i = 2; i < s.size(); ++i) {
            const char c = s[i];
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
            // For "0x1F": n becomes 1, then 1 * 16 + 15 = 31. The isxdigit test above guarantees
            // that a non-digit is a letter from a to f in either case.
            n = n * 16 + uint64_t(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
        }
    } else {
        // Ten digits are enough for 4294967295. The limit also keeps n far from overflowing 64
        // bits before the range check below.
        if (s.empty() || s.size() > 10) return false;
        for (char c : s) {
            if (c < '0' || c > '9') return false;
            n = n * 10 + uint64_t(c - '0');
        }
        if (n > 0xFFFFFFFFull) return false;
    }
    // The only write on the text path, reached after every check, so a failed conversion leaves
    // out as it was.
    out = uint32(n);
    return true;
}

// Fails with the member's full path. An absent optional member succeeds and leaves out untouched,
// so the caller's initial value acts as the default.
bool NumberMember(const Json& obj, const char* key, const std::string& at, Check& check, uint32& out,
                  bool required = true) {
    const Json* v = Member(obj, key);
    if (!v) return required ? check.Fail(At(at, key), "missing") : true;
    if (!ToNumber(*v, out)) return check.Fail(At(at, key), "not a number from 0 to 0xFFFFFFFF");
    return true;
}

// Absence is success and leaves out empty, which lets callers tell a missing text from an empty
// one.
bool StringMember(const Json& obj, const char* key, const std::string& at, Check& check,
                  std::optional<std::string>& out) {
    const Json* v = Member(obj, key);
    if (!v) return true;
    if (!v->is_string()) return check.Fail(At(at, key), "not a text");
    out = v->get<std::string>();
    return true;
}

// When the member is absent, out keeps the default already set in the record.
bool BoolMember(const Json& obj, const char* key, const std::string& at, Check& check, bool& out) {
    const Json* v = Member(obj, key);
    if (!v) return true;
    if (!v->is_boolean()) return check.Fail(At(at, key), "not true or false");
    out = v->get<bool>();
    return true;
}

// Accepts whole and fractional JSON numbers, but not the number-as-text forms that ToNumber takes.
bool RealValue(const Json& v, PMReal& out) {
    if (!v.is_number()) return false;
    out = v.get<double>();
    return true;
}

// An empty name marks a reference by number; Resolver::Find and Describe rely on that, so the name
// is cleared here and an empty text is refused below.
bool ToClassRef(const Json& v, ClassRef& out) {
    uint32 n = 0;
    // The number form is tried first, so the text "123" means class 123 and cannot be used as a
    // name. A text that is no valid number, such as "0x1G" or an eleven-digit one, becomes a name.
    if (ToNumber(v, n)) {
        out.id = n;
        out.name.clear();
        return true;
    }
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) return false;
    out.name = v.get<std::string>();
    return true;
}

// Reads into a local ClassRef first, so out is set only when the reference is well formed.
bool ClassMember(const Json& obj, const char* key, const std::string& at, Check& check, std::optional<ClassRef>& out,
                 bool required) {
    const Json* v = Member(obj, key);
    if (!v) return required ? check.Fail(At(at, key), "missing") : true;
    ClassRef ref;
    if (!ToClassRef(*v, ref)) return check.Fail(At(at, key), "not a class number or name");
    out = ref;
    return true;
}

// An optional array member; nil when absent.
bool ArrayMember(const Json& obj, const char* key, const std::string& at, Check& check, const Json*& out) {
    out = Member(obj, key);
    if (out && !out->is_array()) {
        // Reset so that a caller cannot walk a value of the wrong type as if it were a list.
        out = nullptr;
        return check.Fail(At(at, key), "not a list");
    }
    return true;
}

bool ReadInterfaces(const Json& obj, const std::string& at, Check& check, std::vector<InterfaceEntry>& out) {
    const Json* list = nullptr;
    // Two cases leave here: a value that is not a list, where Ok() is false, and an absent list,
    // where Ok() is true and the record simply has no interfaces.
    if (!ArrayMember(obj, "interfaces", at, check, list) || !list) return check.Ok();
    const std::string here = At(at, "interfaces");
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& e = (*list)[i];
        const std::string where = At(here, i);
        if (!e.is_object()) return check.Fail(where, "not an object");
        uint32 iid = 0, impl = 0;
        std::optional<std::string> name;
        if (!NumberMember(e, "iid", where, check, iid) || !NumberMember(e, "impl", where, check, impl) ||
            !StringMember(e, "name", where, check, name))
            return false;
        // The name was read only to check its type; the binding keeps just the two numbers.
        out.push_back({PMIID(iid), ImplementationID(impl)});
    }
    return true;
}

// Fills the classes, then the add-ins, and stops at the first problem. What was already added
// stays in records, so the caller passes a copy that it can throw away.
bool ReadClasses(const Json& doc, Check& check, PluginRecords& records) {
    if (!doc.is_object()) return check.Fail("", "not an object");
    const Json* classes = nullptr;
    if (!ArrayMember(doc, "classes", "", check, classes)) return false;
    // The null test covers an absent list, which counts as empty.
    for (size_t i = 0; classes && i < classes->size(); ++i) {
        const Json& c = (*classes)[i];
        const std::string at = At("classes", i);
        if (!c.is_object()) return check.Fail(at, "not an object");
        ClassRecord r;
        std::optional<std::string> name;
        if (!NumberMember(c, "id", at, check, r.id) || !StringMember(c, "name", at, check, name) ||
            !ClassMember(c, "parent", at, check, r.parent, false) || !ReadInterfaces(c, at, check, r.interfaces))
            return false;
        r.name = name.value_or(std::string());
        records.classes.push_back(std::move(r));
    }
    const Json* addIns = nullptr;
    if (!ArrayMember(doc, "addins", "", check, addIns)) return false;
    for (size_t i = 0; addIns && i < addIns->size(); ++i) {
        const Json& a = (*addIns)[i];
        const std::string at = At("addins", i);
        if (!a.is_object()) return check.Fail(at, "not an object");
        AddInRecord r;
        std::optional<ClassRef> cls;
        if (!ClassMember(a, "class", at, check, cls, true) || !ReadInterfaces(a, at, check, r.interfaces)) return false;
        // Safe to dereference because ClassMember was called with required set, so success means
        // cls has a value.
        r.cls = *cls;
        records.addIns.push_back(std::move(r));
    }
    return true;
}

// One row serves both phases: the name picks the kind while reading, and the kind picks the host
// class while resolving.
struct KindInfo {
    const char* name;
    WidgetKind kind;
    ClassID cls;
};
// Names must be unique because FindKind takes the first match. Two kinds may share a class, as
// panel and group do.
const KindInfo kKinds[] = {
    {"dialog", WidgetKind::kDialog, kDialogBoss},
    {"panel", WidgetKind::kPanel, kGenericPanelWidgetBoss},
    {"group", WidgetKind::kGroup, kGenericPanelWidgetBoss},
    {"button", WidgetKind::kButton, kButtonWidgetBoss},
    {"statictext", WidgetKind::kStaticText, kStaticTextWidgetBoss},
    {"editbox", WidgetKind::kEditBox, kEditBoxWidgetBoss},
    {"passwordbox", WidgetKind::kPasswordBox, kPasswordEditBoxWidgetBoss},
    {"numberbox", WidgetKind::kNumberBox, kNumberEditBoxWidgetBoss},
    {"dropdown", WidgetKind::kDropDown, kDropDownListWidgetBoss},
    {"checkbox", WidgetKind::kCheckBox, kCheckBoxWidgetBoss},
    {"radio", WidgetKind::kRadioButton, kRadioButtonWidgetBoss},
    {"listbox", WidgetKind::kListBox, kListBoxWidgetBoss},
    {"counter", WidgetKind::kCounter, kCounterWidgetBoss},
    {"picture", WidgetKind::kPicture, kPictureWidgetBoss},
    {"picturetoggle", WidgetKind::kPictureToggle, kPictureToggleWidgetBoss},
    {"fontfamilies", WidgetKind::kFontFamilyDropDown, kFontFamilyDropDownWidgetBoss},
    {"colors", WidgetKind::kColorDropDown, kColorDropDownWidgetBoss},
    {"palette", WidgetKind::kPalette, kPalettePanelBoss},
    {"treeview", WidgetKind::kTreeView, kTreeViewWidgetBoss},
    {"treenode", WidgetKind::kTreeNode, kTreeNodeWidgetBoss},
};

// Exact match, including case: "Button" is not found. Nil becomes the "unknown widget kind" error
// in ReadWidget.
const KindInfo* FindKind(const std::string& name) {
    for (const KindInfo& k : kKinds)
        if (name == k.name) return &k;
    return nullptr;
}

// The class a widget gets when its file names none. A kind without a row in the table falls back
// to the generic panel.
ClassID HostClassOfKind(WidgetKind kind) {
    for (const KindInfo& k : kKinds)
        if (k.kind == kind) return k.cls;
    return kGenericPanelWidgetBoss;
}

// Reads one widget and, through itself, its children. It checks form only; whether the class
// exists and may hold children is settled in Resolver::ResolveWidget. Members that are absent
// leave the defaults of WidgetRecord.
bool ReadWidget(const Json& w, const std::string& at, int depth, Check& check, WidgetRecord& r) {
    // The root has depth 0, so a widget at depth 64 is still read and one at 65 fails the whole
    // file.
    if (depth > kMaxWidgetDepth) return check.Fail(at, "widgets nested deeper than " + std::to_string(kMaxWidgetDepth));
    if (!w.is_object()) return check.Fail(at, "not an object");
    const Json* kind = Member(w, "kind");
    if (!kind) return check.Fail(At(at, "kind"), "missing");
    const KindInfo* info = kind->is_string() ? FindKind(kind->get<std::string>()) : nullptr;
    if (!info)
        return check.Fail(At(at, "kind"), kind->is_string() ? "unknown widget kind \"" + kind->get<std::string>() + "\""
                                                            : std::string("not a text"));
    r.kind = info->kind;
    // Shared by the ID and the picture members. Each use first makes sure the member is present,
    // so NumberMember either writes n or fails, and no old value is carried over.
    uint32 n = 0;
    if (!ClassMember(w, "class", at, check, r.classRef, false)) return false;
    if (Member(w, "id")) {
        if (!NumberMember(w, "id", at, check, n)) return false;
        r.id = WidgetID(n);
    }
    if (const Json* frame = Member(w, "frame")) {
        // Collected first, so the frame is set only when all four values are numbers. They go to
        // PMRect in file order.
        PMReal v[4];
        if (!frame->is_array() || frame->size() != 4) return check.Fail(At(at, "frame"), "not a list of four numbers");
        for (size_t i = 0; i < 4; ++i)
            if (!RealValue((*frame)[i], v[i])) return check.Fail(At(at, "frame"), "not a list of four numbers");
        r.frame = PMRect(v[0], v[1], v[2], v[3]);
    }
    for (auto picture : {std::make_pair("picture", &r.picture), std::make_pair("pictureOff", &r.pictureOff),
                         std::make_pair("pictureOn", &r.pictureOn)})
        if (Member(w, picture.first)) {
            if (!NumberMember(w, picture.first, at, check, n)) return false;
            // ToNumber allows the full unsigned range, but resource IDs here stop at 0x7FFFFFFF.
            if (n > 0x7FFFFFFF) return check.Fail(At(at, picture.first), "resource ID out of range");
            *picture.second = RsrcID(n);
        }
    if (const Json* value = Member(w, "value")) {
        // Compared in 64 bits before the cast, so 3000000000 is refused instead of being changed
        // by narrowing. The kind test comes first because get would also convert a fraction such
        // as 2.7.
        if (!value->is_number_integer() || value->get<int64_t>() < -0x7FFFFFFF || value->get<int64_t>() > 0x7FFFFFFF)
            return check.Fail(At(at, "value"), "not a whole number");
        r.value = int32(value->get<int64_t>());
    }
    const Json* entries = nullptr;
    if (!ArrayMember(w, "entries", at, check, entries)) return false;
    for (size_t i = 0; entries && i < entries->size(); ++i) {
        if (!(*entries)[i].is_string()) return check.Fail(At(At(at, "entries"), i), "not a text");
        r.entries.push_back((*entries)[i].get<std::string>());
    }
    if (const Json* selected = Member(w, "selected")) {
        // -1 is the lowest value accepted; 0 and up are entry indexes.
        if (!selected->is_number_integer() || selected->get<int64_t>() < -1 || selected->get<int64_t>() > 0x7FFFFFFF)
            return check.Fail(At(at, "selected"), "not an entry index");
        r.selected = int32(selected->get<int64_t>());
    }
    if (!StringMember(w, "text", at, check, r.text) || !StringMember(w, "title", at, check, r.title) ||
        !BoolMember(w, "checked", at, check, r.checked) || !BoolMember(w, "multiple", at, check, r.multiple) ||
        !BoolMember(w, "enabled", at, check, r.enabled) || !BoolMember(w, "visible", at, check, r.visible))
        return false;
    const Json* min = Member(w, "min");
    const Json* max = Member(w, "max");
    // A range needs both ends: one alone is an error, and so is min above max. Equal ends pass.
    // The error is placed at "min" whichever of the two is at fault.
    if (min || max) {
        PMReal lo = 0, hi = 0;
        if (!min || !max || !RealValue(*min, lo) || !RealValue(*max, hi) || lo > hi)
            return check.Fail(At(at, "min"), "min and max must both be numbers, min not above max");
        r.range = std::make_pair(lo, hi);
    }
    const Json* children = nullptr;
    if (!ArrayMember(w, "children", at, check, children)) return false;
    for (size_t i = 0; children && i < children->size(); ++i) {
        // A fresh record for each child, so nothing set on one child shows up in the next.
        WidgetRecord child;
        if (!ReadWidget((*children)[i], At(At(at, "children"), i), depth + 1, check, child)) return false;
        r.children.push_back(std::move(child));
    }
    return true;
}

bool ReadViews(const Json& doc, const std::string& file, Check& check, PluginRecords& records) {
    if (!doc.is_object()) return check.Fail("", "not an object");
    const Json* views = nullptr;
    if (!ArrayMember(doc, "views", "", check, views)) return false;
    // Covers this file only. The same ID in another plug-in is fine, since gViews is keyed by
    // plug-in as well.
    std::set<RsrcID> seen;
    for (size_t i = 0; views && i < views->size(); ++i) {
        const Json& v = (*views)[i];
        const std::string at = At("views", i);
        if (!v.is_object()) return check.Fail(at, "not an object");
        ViewRecord r;
        uint32 id = 0;
        if (!NumberMember(v, "id", at, check, id)) return false;
        if (id > 0x7FFFFFFF) return check.Fail(At(at, "id"), "resource ID out of range");
        // insert reports false in second when the ID was already there, so the test and the
        // recording are one step.
        if (!seen.insert(RsrcID(id)).second) return check.Fail(At(at, "id"), "view " + std::to_string(id) + " twice");
        const Json* widget = Member(v, "widget");
        if (!widget) return check.Fail(At(at, "widget"), "missing");
        if (!ReadWidget(*widget, At(at, "widget"), 0, check, r.root)) return false;
        // The plug-in and file go into the view itself, because later steps need them for the
        // gViews key and for error texts.
        r.plugin = records.plugin;
        r.id = RsrcID(id);
        r.file = file;
        records.views.push_back(std::move(r));
    }
    return true;
}

// The component is required even when the list of actions is absent or empty.
bool ReadMenus(const Json& doc, Check& check, PluginRecords& records) {
    if (!doc.is_object()) return check.Fail("", "not an object");
    MenuRecord r;
    std::optional<ClassRef> component;
    if (!ClassMember(doc, "component", "", check, component, true)) return false;
    r.component = *component;
    const Json* actions = nullptr;
    if (!ArrayMember(doc, "actions", "", check, actions)) return false;
    for (size_t i = 0; actions && i < actions->size(); ++i) {
        const Json& a = (*actions)[i];
        const std::string at = At("actions", i);
        if (!a.is_object()) return check.Fail(at, "not an object");
        uint32 id = 0;
        std::optional<std::string> name;
        if (!NumberMember(a, "action", at, check, id) || !StringMember(a, "name", at, check, name)) return false;
        r.actions.push_back({ActionID(id), name.value_or(std::string())});
    }
    // Set only once every action was read, so its presence also tells the resolver that the menu
    // is complete.
    records.menus = std::move(r);
    return true;
}

// The document is one flat object of key to text. A nested object or a number under any key
// rejects the whole file.
bool ReadStrings(const Json& doc, Check& check, std::vector<std::pair<std::string, std::string>>& out) {
    if (!doc.is_object()) return check.Fail("", "not an object");
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it.value().is_string()) return check.Fail(it.key(), "not a text");
        out.push_back({it.key(), it.value().get<std::string>()});
    }
    return true;
}

// Parses a file. False when it is missing (not an error) or unreadable (an
// error in problem).
bool ParseFile(const std::string& path, Json& out, std::string& problem) {
    // Failing to open counts as "missing", which is why problem stays empty there; ReadFile uses
    // that to stay silent.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    try {
        out = Json::parse(in);
    } catch (const std::exception& e) {
        problem = e.what();
        return false;
    }
    return true;
}

// Reads one file with reader; a problem becomes a load error naming the
// plug-in and the file, and the file gives nothing.
template <class Reader>
bool ReadFile(const std::string& path, const LoadedPlugin& plugin, std::vector<std::string>& errors, Reader reader) {
    Json doc;
    std::string problem;
    if (!ParseFile(path, doc, problem)) {
        // No text in problem means the file is not there, which is allowed: a plug-in need not
        // have every kind of file.
        if (!problem.empty()) errors.push_back(plugin.name + ": " + path + ": " + problem);
        return false;
    }
    Check check;
    bool ok = false;
    try {
        // The second test catches a reader that noted a failure but still returned true.
        ok = reader(doc, check) && check.Ok();
    } catch (const std::exception& e) {  // a reader that missed a check still gives a load error
        check.Fail("", e.what());
    }
    // "unreadable" is for a reader that returned false without saying why; otherwise the first
    // noted problem is shown.
    if (!ok) errors.push_back(plugin.name + ": " + path + ": " + (check.Ok() ? "unreadable" : check.Error()));
    return ok;
}

// --- resolving ---------------------------------------------------------------

struct Resolver {
    // Both are references to the caller's lists, so a Resolver must not outlive them.
    std::vector<LoadedPlugin>& plugins;
    std::vector<std::string>& errors;
    // Classes of the records being defined, until they are.
    std::map<std::string, ClassID> pendingNames;
    // Filled in step 1 of Run and emptied after step 3. In between it lets classes count as known
    // before the Registry has them.
    std::map<ClassID, PluginID> pendingOwners;

    // Nil when no loaded plug-in has this ID, so callers test the result before recording anything
    // on it.
    LoadedPlugin* Plugin(PluginID id) {
        for (LoadedPlugin& p : plugins)
            if (p.id == id) return &p;
        return nullptr;
    }
    bool Known(ClassID cls) const { return Registry::FindClass(cls) || pendingOwners.count(cls); }
    // Turns a reference into a class ID. By number, out is written even when the class is unknown,
    // so use it only when the result is true.
    bool Find(const ClassRef& ref, ClassID& out) const {
        if (ref.name.empty()) {
            out = ClassID(ref.id);
            return Known(out);
        }
        // Defined classes are looked up before pending ones. Step 1 refuses a pending name that
        // the Registry already has, so the two cannot disagree.
        if (Registry::FindClassByName(ref.name, out)) return true;
        auto it = pendingNames.find(ref.name);
        if (it == pendingNames.end()) return false;
        out = it->second;
        return true;
    }
    // Used in clash messages. A default PluginID stands for the host, and an ID that is not in the
    // list is shown as its hex number.
    std::string OwnerName(PluginID owner) {
        LoadedPlugin* p = Plugin(owner);
        return owner == PluginID() ? "the host" : p ? p->name : Hex(owner.Get());
    }
    void Error(const PluginRecords& r, const std::string& file, const std::string& what) {
        errors.push_back(r.name + ": " + file + ": " + what);
    }
    // The implementation exists and provides the interface it is bound under.
    bool CheckEntry(const PluginRecords& r, const std::string& file, const std::string& where,
                    const InterfaceEntry& e) {
        const ImplementationEntry* impl = Registry::FindImplementation(e.impl);
        if (!impl) {
            Error(r, file, where + " names unknown implementation " + Hex(e.impl.Get()));
            return false;
        }
        // Without a stated interface there is nothing to compare with, so this is refused before
        // the shadow exception below can apply.
        if (impl->iid == kInvalidInterfaceID) {
            Error(r, file,
                  where + ": implementation " + Hex(e.impl.Get()) + " does not say which interface it provides");
            return false;
        }
        // An implementation marked shadow may be bound under an interface other than its own; for
        // the others the two IDs must match.
        if (impl->iid != e.iid && !impl->shadow) {
            Error(r, file,
                  where + " binds implementation " + Hex(e.impl.Get()) + " under " + Hex(e.iid.Get()) +
                      ", but it provides interface " + Hex(impl->iid.Get()));
            return false;
        }
        return true;
    }
    // Returns the entries that passed and reports the rest, so one bad binding does not cost a
    // class its other interfaces. Of two good bindings for the same interface, the first stays.
    std::vector<std::pair<PMIID, ImplementationID>> CheckedInterfaces(const PluginRecords& r, const std::string& where,
                                                                      const std::vector<InterfaceEntry>& list) {
        std::vector<std::pair<PMIID, ImplementationID>> out;
        for (const InterfaceEntry& e : list)
            if (CheckEntry(r, r.classFile, where, e)) {
                // Compares with accepted entries only, so a rejected binding does not block a
                // later good one for the same interface.
                bool twice = false;
                for (const auto& p : out)
                    twice = twice || p.first == e.iid;
                if (twice)
                    Error(r, r.classFile, where + " binds interface " + Hex(e.iid.Get()) + " twice");
                else
                    out.push_back({e.iid, e.impl});
            }
        return out;
    }

    // Settles the class of each widget, parent before children, and stores it in w.cls. The first
    // failure gives false all the way up, and Run then drops the whole view. It has to run after
    // the classes and add-ins are in the Registry, since it asks there what a class provides.
    bool ResolveWidget(const PluginRecords& r, const ViewRecord& view, WidgetRecord& w) {
        const std::string where = "view " + std::to_string(view.id);
        // The default for the kind; a class named in the file replaces it below.
        w.cls = HostClassOfKind(w.kind);
        if (w.classRef) {
            ClassID cls;
            if (!Find(*w.classRef, cls)) {
                Error(r, view.file, where + ": unknown widget class " + w.classRef->Describe());
                return false;
            }
            w.cls = cls;
        }
        // What counts is the interfaces the class ends up with, not its kind: a view interface
        // makes it a widget, and panel data lets it hold children.
        bool isView = false, isPanel = false;
        for (const auto& p : Registry::FlattenedInterfaces(w.cls)) {
            isView = isView || p.first == IID_ICONTROLVIEW;
            isPanel = isPanel || p.first == IID_IPANELCONTROLDATA;
        }
        if (!isView) {
            Error(r, view.file, where + ": class " + Registry::ClassName(w.cls) + " is not a widget");
            return false;
        }
        // A class without panel data is fine as long as the widget has no children.
        if (!w.children.empty() && !isPanel) {
            Error(r, view.file, where + ": class " + Registry::ClassName(w.cls) + " cannot hold widgets");
            return false;
        }
        for (WidgetRecord& c : w.children)
            if (!ResolveWidget(r, view, c)) return false;
        return true;
    }

    // Works through all pending plug-ins one step at a time, not plug-in by plug-in, because each
    // step relies on the one before being finished for everyone. Names must be known before
    // parents, classes before add-ins, and both before menus and views.
    void Run() {
        // 1. Which classes may be defined: a number or a name already taken (by
        // the host or a plug-in read earlier) is an error, so that no plug-in
        // changes another's class.
        struct Accepted {
            PluginRecords* records;
            ClassRecord* record;
        };
        // Holds pointers into gPending, so gPending must not grow or shrink until the steps that
        // use this list are done.
        std::vector<Accepted> accepted;
        for (PluginRecords& r : gPending)
            for (ClassRecord& c : r.classes) {
                const ClassID id(c.id);
                const ClassDefinition* existing = Registry::FindClass(id);
                ClassID named;
                if (existing || pendingOwners.count(id)) {
                    // pendingOwners[id] is evaluated only when the Registry has no such class; the
                    // condition above then guarantees the entry exists, so the lookup does not
                    // insert one.
                    Error(r, r.classFile,
                          "class " + Hex(c.id) + " is already defined by " +
                              OwnerName(existing ? existing->owner : pendingOwners[id]));
                } else if (!c.name.empty() &&
                           (Registry::FindClassByName(c.name, named) || pendingNames.count(c.name))) {
                    Error(r, r.classFile, "class name " + c.name + " is already taken");
                } else {
                    // Recorded at once, so a second definition later in this same loop already
                    // meets it as taken.
                    pendingOwners[id] = r.plugin;
                    if (!c.name.empty()) pendingNames[c.name] = id;
                    accepted.push_back({&r, &c});
                }
            }
        // 2. Parents (by number or name, of any plug-in), then loops.
        std::map<ClassID, ClassID> parents;
        // An unknown parent is reported and left out of the map; the class itself stays accepted
        // and is defined without a parent.
        for (const Accepted& a : accepted) {
            if (!a.record->parent) continue;
            ClassID parent;
            if (!Find(*a.record->parent, parent))
                Error(*a.records, a.records->classFile,
                      "class " + Hex(a.record->id) + " has unknown parent " + a.record->parent->Describe());
            else
                parents[ClassID(a.record->id)] = parent;
        }
        // Follows the links upwards from each class. Only accepted classes are keys in parents, so
        // the walk ends at a class without a parent or at one that was defined earlier, such as a
        // host class.
        for (const Accepted& a : accepted) {
            const ClassID cls(a.record->id);
            ClassID up = cls;
            for (int steps = 0;; ++steps) {
                auto it = parents.find(up);
                if (it == parents.end()) break;
                up = it->second;
                // With A under B and B under A, starting at A: step 0 reaches B, step 1 reaches A
                // again, and A is reported. The step limit stops a class that merely leads into a
                // loop it is not part of, which would never meet itself.
                if (up == cls || steps > kMaxParentDepth) {
                    Error(*a.records, a.records->classFile, "class " + Hex(a.record->id) + " is its own ancestor");
                    // Cuts the loop at this class, so the others in it pass: after A loses its
                    // parent, B still has A as its parent and its walk ends there. Step 3 then
                    // defines A without a parent.
                    parents.erase(cls);
                    break;
                }
            }
        }
        // 3. Define the classes with their checked interfaces.
        for (const Accepted& a : accepted) {
            ClassDefinition def;
            def.id = ClassID(a.record->id);
            def.name = a.record->name;
            def.owner = a.records->plugin;
            auto parent = parents.find(def.id);
            def.parent = parent == parents.end() ? kInvalidClass : parent->second;
            def.interfaces = CheckedInterfaces(*a.records, "class " + Hex(a.record->id), a.record->interfaces);
            std::string error;
            // Only a class that the Registry accepted is listed on its plug-in; a refusal is
            // reported with the Registry's own text.
            if (!Registry::DefineClass(def, error))
                Error(*a.records, a.records->classFile, error);
            else if (LoadedPlugin* p = Plugin(a.records->plugin))
                p->classes.push_back(def.id);
        }
        // From here on Find and Known see only the Registry, so a class that DefineClass refused
        // is unknown to add-ins, menus and views.
        pendingNames.clear();
        pendingOwners.clear();
        // 4. Add-ins: only new interfaces, never one the class (or its
        // parents) already has.
        std::map<ClassID, std::set<PMIID>> added;
        for (PluginRecords& r : gPending)
            for (const AddInRecord& a : r.addIns) {
                ClassID cls;
                if (!Find(a.cls, cls)) {
                    Error(r, r.classFile, "add-in for unknown class " + a.cls.Describe());
                    continue;
                }
                const std::string where = "add-in to " + Registry::ClassName(cls);
                std::vector<std::pair<PMIID, ImplementationID>> list;
                for (const auto& p : CheckedInterfaces(r, where, a.interfaces)) {
                    // added remembers what earlier add-ins in this step gave the class, so the
                    // clash is found without relying on the Registry to show add-ins before
                    // ResolveAddIns.
                    bool present = added[cls].count(p.first) > 0;
                    for (const auto& q : Registry::FlattenedInterfaces(cls))
                        present = present || q.first == p.first;
                    if (present) {
                        Error(r, r.classFile, where + ": interface " + Hex(p.first.Get()) + " is already there");
                        continue;
                    }
                    added[cls].insert(p.first);
                    list.push_back(p);
                }
                // Nothing valid is left, so neither the Registry nor the plug-in's addInTo hears
                // of this add-in.
                if (list.empty()) continue;
                Registry::AddIn(cls, list, r.plugin);
                if (LoadedPlugin* p = Plugin(r.plugin)) p->addInTo.push_back(cls);
            }
        // Runs once, after the add-ins of all plug-ins are registered, and before the menu and
        // view steps look at flattened interfaces.
        Registry::ResolveAddIns(errors);
        // 5. Menus: an action belongs to one plug-in's menu.
        std::map<ActionID, std::string> actionOwners;
        for (PluginRecords& r : gPending) {
            if (!r.menus) continue;
            ClassID component;
            if (!Find(r.menus->component, component)) {
                Error(r, r.menuFile, "unknown action component class " + r.menus->component.Describe());
                continue;
            }
            // The interface may come from a parent, so the flattened list is searched rather than
            // the class's own bindings.
            bool isComponent = false;
            for (const auto& p : Registry::FlattenedInterfaces(component))
                isComponent = isComponent || p.first == IID_IACTIONCOMPONENT;
            if (!isComponent) {
                Error(r, r.menuFile, "class " + Registry::ClassName(component) + " is not an action component");
                continue;
            }
            for (const auto& a : r.menus->actions) {
                // Catches a repeat within one menu as well as a clash between plug-ins. The first
                // entry stays and the remaining actions are still read.
                auto owner = actionOwners.find(a.first);
                if (owner != actionOwners.end()) {
                    Error(r, r.menuFile,
                          "action " + Hex(a.first.Get()) + " is already in the menu of " + owner->second);
                    continue;
                }
                actionOwners[a.first] = r.name;
                MenuEntry e;
                e.action = a.first;
                e.plugin = r.plugin;
                e.component = component;
                e.name = PMString(a.second);
                MenusInternal::AddEntry(e);
                if (LoadedPlugin* p = Plugin(r.plugin)) p->actions.push_back(e.action);
            }
        }
        // 6. Views: every widget class resolved, each one a widget.
        for (PluginRecords& r : gPending)
            for (ViewRecord& v : r.views) {
                // A view with any bad widget is left out entirely, so what FindView returns has a
                // resolved class on each widget.
                if (!ResolveWidget(r, v, v.root)) continue;
                if (LoadedPlugin* p = Plugin(r.plugin)) p->views.push_back(v.id);
                // The view leaves its record here, which is why its ID was noted on the plug-in
                // first. gPending is cleared right after this step, so the emptied record is not
                // used again.
                gViews[{r.plugin.Get(), v.id}] = std::move(v);
            }
        gPending.clear();
    }
};

}  // namespace

// For error texts: the name if the reference was made by name, otherwise the number in hex.
std::string ClassRef::Describe() const { return name.empty() ? Hex(id) : name; }

namespace {
// The file that defined each string key, per locale.
std::map<std::pair<PMLocaleId, std::string>, std::string> gStringFiles;
}  // namespace

namespace Resources {

// Reads the files of one plug-in, each on its own: an error in views.json does not cost the
// plug-in its classes or menus. Call it for all plug-ins before Resolve, since references between
// them are looked up there.
void ReadPluginResources(const std::string& folder, LoadedPlugin& plugin, std::vector<std::string>& errors) {
    PluginRecords records;
    records.plugin = plugin.id;
    records.name = plugin.name;
    records.classFile = folder + "/classes.json";
    records.menuFile = folder + "/menus.json";

    // The reader works on a copy, and only the finished parts are moved back. A file that fails
    // halfway therefore leaves nothing in records.
    PluginRecords classes = records;
    if (ReadFile(records.classFile, plugin, errors,
                 [&](const Json& doc, Check& check) { return ReadClasses(doc, check, classes); })) {
        records.classes = std::move(classes.classes);
        records.addIns = std::move(classes.addIns);
    }
    const std::string viewFile = folder + "/views.json";
    PluginRecords views = records;
    if (ReadFile(viewFile, plugin, errors,
                 [&](const Json& doc, Check& check) { return ReadViews(doc, viewFile, check, views); }))
        records.views = std::move(views.views);
    PluginRecords menus = records;
    if (ReadFile(records.menuFile, plugin, errors,
                 [&](const Json& doc, Check& check) { return ReadMenus(doc, check, menus); }))
        records.menus = std::move(menus.menus);

    const std::pair<PMLocaleId, const char*> locales[] = {{PMLocaleId::kEnglish, "en"}, {PMLocaleId::kKorean, "ko"}};
    for (const auto& loc : locales) {
        // Gathered first and added only after the whole file has passed, because strings go
        // straight to Translation and are not held back for Resolve.
        std::vector<std::pair<std::string, std::string>> strings;
        const std::string stringFile = folder + "/strings." + loc.second + ".json";
        if (!ReadFile(stringFile, plugin, errors,
                      [&](const Json& doc, Check& check) { return ReadStrings(doc, check, strings); }))
            continue;
        for (const auto& s : strings) {
            // A key means one text: a second definition is an error naming
            // both files, and the first one stays.
            auto defined = gStringFiles.emplace(std::make_pair(loc.first, s.first), stringFile);
            // emplace leaves an existing entry alone, so defined.first still points at the file
            // that came first, which the message names. Keys are compared per locale: the same key
            // in English and Korean is no clash.
            if (!defined.second) {
                errors.push_back(plugin.name + ": " + stringFile + ": string key \"" + s.first +
                                 "\" is already defined by " + defined.first->second);
                continue;
            }
            Translation::AddString(loc.first, PMString(s.first).Utf16(), PMString(s.second).Utf16());
            // Counted for English only, so a key present in both locales adds one and not two.
            if (loc.first == PMLocaleId::kEnglish) ++plugin.strings;
        }
    }
    // Done even when no file was found; such an entry is empty and passes through the resolving
    // steps without effect.
    gPending.push_back(std::move(records));
}

// Run empties gPending at the end, so each plug-in's records are resolved once.
void Resolve(std::vector<LoadedPlugin>& plugins, std::vector<std::string>& errors) {
    Resolver resolver{plugins, errors, {}, {}};
    resolver.Run();
}

// Nil when the plug-in has no such view or the view was rejected. The pointer goes into gViews,
// whose nodes stay put when others are added, so it holds until Clear.
const ViewRecord* FindView(PluginID plugin, RsrcID id) {
    auto it = gViews.find({plugin.Get(), id});
    return it == gViews.end() ? nullptr : &it->second;
}

// Ordered by plug-in number, then by view ID, as the map sorts its keys. The pointers last as long
// as those from FindView.
std::vector<const ViewRecord*> AllViews() {
    std::vector<const ViewRecord*> all;
    for (const auto& v : gViews)
        all.push_back(&v.second);
    return all;
}

// Ends the life of pointers handed out by FindView and AllViews. Emptying gStringFiles lets the
// same keys be read again without counting as second definitions. Registry classes, menu entries
// and Translation strings are not touched here.
void Clear() {
    gViews.clear();
    gPending.clear();
    gStringFiles.clear();
}

}  // namespace Resources
