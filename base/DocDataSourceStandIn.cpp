// The base plug-in's document data: on the document, a view of what the
// document keeps for the base plug-in (its plug-in data, a JSON text
// {"path": ..., "fields": {key: value}}); on the command, the new values;
// and the command that copies them onto the document.
#include <nlohmann/json.hpp>

#include "CPMUnknown.h"
#include "DovaroBaseID.h"
#include "HostTrace.h"
#include "IDataBase.h"
#include "IDovaroDocDataSourceInfo.h"
#include "PlugIn.h"
#include "PlugInDocumentData.h"

namespace {

// Load and Save both address the plug-in data under this owner name. A change in one place only
// would leave stored paths and fields unread.
const char* const kOwner = "DovaroDocDataSourceInfo";

typedef std::map<WideString, WideString> Fields;

struct Stored {
    WideString path;
    Fields fields;
};

// What the document keeps; nothing for a text that is not ours.
Stored Parse(const std::string& text) {
    // Empty text, text that is not JSON and JSON whose root is no object all end with this empty
    // value, so callers get an empty path and no fields instead of an exception.
    Stored s;
    if (text.empty()) return s;
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        if (!j.is_object()) return s;
        // Types are checked before get, which throws on a mismatch and would end the reading. For
        // example {"path": 5, "fields": {"a": "x", "b": 1}} gives an empty path and the single
        // field a = x.
        if (j.contains("path") && j["path"].is_string()) s.path = WideString(j["path"].get<std::string>().c_str());
        if (j.contains("fields") && j["fields"].is_object())
            for (auto it = j["fields"].begin(); it != j["fields"].end(); ++it)
                if (it.value().is_string())
                    s.fields[WideString(it.key().c_str())] = WideString(it.value().get<std::string>().c_str());
    } catch (const std::exception&) {
    }
    return s;
}

std::string Format(const Stored& s) {
    // "fields" starts as an empty object, so a document without fields stores {} there and not
    // null. A path "a.csv" alone gives {"fields":{},"path":"a.csv"}.
    nlohmann::json j = {{"path", s.path.GetUTF8String()}, {"fields", nlohmann::json::object()}};
    for (const auto& f : s.fields)
        j["fields"][f.first.GetUTF8String()] = f.second.GetUTF8String();
    return j.dump();
}

// Holds no values of its own: each getter parses the document's text anew, and each setter reads
// it, changes one half and writes the whole back.
class DocDataSourceInfoOnDocument : public CPMUnknown<IDovaroDocDataSourceInfo> {
public:
    explicit DocDataSourceInfoOnDocument(IPMUnknown* boss) : CPMUnknown<IDovaroDocDataSourceInfo>(boss) {}
    WideString GetDataSourcePath() const override { return Load().path; }
    void SetDataSourcePath(const WideString& path) override {
        // The stored values are read first because Save replaces the whole text; starting from an
        // empty Stored would erase the fields.
        Stored s = Load();
        s.path = path;
        Save(s);
    }
    Fields GetKeyValueMap() const override { return Load().fields; }
    void SetKeyValueMap(const Fields& fields) override {
        Stored s = Load();
        // The map replaces the old one as a whole, so keys missing from it are dropped, while the
        // path stays.
        s.fields = fields;
        Save(s);
    }

private:
    Stored Load() const {
        InterfacePtr<IPlugInDocumentData> data(this, IID_IPLUGINDOCUMENTDATA);
        return data ? Parse(data->Get(kOwner)) : Stored();
    }
    void Save(const Stored& s) {
        InterfacePtr<IPlugInDocumentData> data(this, IID_IPLUGINDOCUMENTDATA);
        if (data) data->Set(kOwner, Format(s));
    }
};
CREATE_PMINTERFACE(DocDataSourceInfoOnDocument, kDovaroDocDataSourceInfoImpl);

// The values live in memory on the command. They have to be set before the command runs, because
// DoCommand reads them from here.
class DocDataSourceInfoOfCommand : public CPMUnknown<IDovaroDocDataSourceInfo> {
public:
    explicit DocDataSourceInfoOfCommand(IPMUnknown* boss) : CPMUnknown<IDovaroDocDataSourceInfo>(boss) {}
    WideString GetDataSourcePath() const override { return fPath; }
    void SetDataSourcePath(const WideString& path) override { fPath = path; }
    Fields GetKeyValueMap() const override { return fFields; }
    void SetKeyValueMap(const Fields& fields) override { fFields = fields; }

private:
    WideString fPath;
    Fields fFields;
};
CREATE_PMINTERFACE(DocDataSourceInfoOfCommand, kDovaroDocDataSourceInfoCmdDataImpl);

// The document is the item list's database's root object.
class DocDataSourceInfoCmd : public CPMUnknown<ICommandDoer> {
public:
    explicit DocDataSourceInfoCmd(IPMUnknown* boss) : CPMUnknown<ICommandDoer>(boss) {}
    ErrorCode DoCommand(ICommand* command) override {
        int scripted = 0;
        // A scripted result ends the command before the document is touched.
        if (HostTrace::ScriptedResult("DovaroDocDataSourceInfoCmd", scripted)) return scripted;
        const UIDList* items = command ? command->GetItemList() : nil;
        IDataBase* db = items ? items->GetDataBase() : nil;
        // A null command or item list leaves db null, and that is tested first, so items is not
        // dereferenced when null.
        if (!db || items->Length() != 1 || items->At(0) != db->GetRootUID()) return kFailure;
        InterfacePtr<IDovaroDocDataSourceInfo> values(command, IID_IDOVARODOCDATASOURCEINFO);
        InterfacePtr<IDovaroDocDataSourceInfo> document(db, db->GetRootUID(), IID_IDOVARODOCDATASOURCEINFO);
        if (!values || !document) return kFailure;
        // Each setter keeps the other's half, so the order of these two calls does not matter.
        document->SetDataSourcePath(values->GetDataSourcePath());
        document->SetKeyValueMap(values->GetKeyValueMap());
        HostTrace::Note("base: DovaroDocDataSourceInfoCmd " + std::to_string(values->GetKeyValueMap().size()) +
                        " fields");
        return kSuccess;
    }
};
CREATE_PMINTERFACE(DocDataSourceInfoCmd, kDovaroDocDataSourceInfoCmdImpl);

}  // namespace
