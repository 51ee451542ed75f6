// The swatch list on a document's workspace, the new-colour and add-swatch
// commands with their data, and the swatch utility.
#include "Swatches.h"

#include <algorithm>
#include <cstdio>

#include "CPMUnknown.h"
#include "DocCommands.h"
#include "DocImplIDs.h"
#include "Documents.h"
#include "Registry.h"
#include "TextInternal.h"

namespace {

// Searches in list order and so returns the first match. A colour that has data but is not in the
// swatch list yet is not found.
UID FindSwatchNamed(const hostdoc::Document& doc, const std::string& utf8) {
    for (UID uid : doc.swatches) {
        auto it = doc.swatchData.find(uid);
        if (it != doc.swatchData.end() && it->second.name == utf8) return uid;
    }
    return kInvalidUID;
}

class SwatchListImpl : public CPMUnknown<ISwatchList> {
public:
    explicit SwatchListImpl(IPMUnknown* boss) : CPMUnknown<ISwatchList>(boss) {}
    UIDRef FindSwatch(const PMString& name) const override {
        hostdoc::Document* doc = DocModelOf(this);
        UID uid = doc ? FindSwatchNamed(*doc, name.GetUTF8String()) : kInvalidUID;
        // A missing document and an unknown name both give an empty reference.
        return uid == kInvalidUID ? UIDRef() : UIDRef(GetDataBase(this), uid);
    }
    int32 GetNumSwatches() const override {
        hostdoc::Document* doc = DocModelOf(this);
        return doc ? int32(doc->swatches.size()) : 0;
    }
    UID GetNthSwatchUID(int32 index) const override {
        hostdoc::Document* doc = DocModelOf(this);
        // An index outside the list gives kInvalidUID, so callers can walk from 0 up to
        // GetNumSwatches.
        return doc && index >= 0 && index < int32(doc->swatches.size()) ? doc->swatches[size_t(index)] : kInvalidUID;
    }
};
HOST_IMPLEMENTATION(SwatchListImpl, kSwatchListImpl);

class RenderingObjectImpl : public CPMUnknown<IRenderingObject> {
public:
    explicit RenderingObjectImpl(IPMUnknown* boss) : CPMUnknown<IRenderingObject>(boss) {}
    // Only the name is kept; the three flags have no effect.
    void SetSwatchName(const PMString& name, bool16, bool16, bool16) override { fName = name; }
    PMString GetSwatchName() const override { return fName; }

private:
    PMString fName;
};
HOST_IMPLEMENTATION(RenderingObjectImpl, kRenderingObjectImpl);

class ColorDataImpl : public CPMUnknown<IColorData> {
public:
    explicit ColorDataImpl(IPMUnknown* boss) : CPMUnknown<IColorData>(boss) {}
    // Values are stored as given. DoNewColor does the checking when the command runs, so space and
    // components must be set before that.
    void SetColorData(int32 space, const std::vector<PMReal>& components) override {
        fSpace = space;
        fComponents = components;
    }
    int32 GetColorSpace() const override { return fSpace; }
    std::vector<PMReal> GetColorData() const override { return fComponents; }

private:
    int32 fSpace = 0;
    std::vector<PMReal> fComponents;
};
HOST_IMPLEMENTATION(ColorDataImpl, kColorDataImpl);

// Holds a single number for the new-colour command, 0 until it is set.
class ColorOverridesImpl : public CPMUnknown<IColorOverrides> {
public:
    explicit ColorOverridesImpl(IPMUnknown* boss) : CPMUnknown<IColorOverrides>(boss) {}
    void Set(int32 value) override { fValue = value; }
    int32 Get() const override { return fValue; }

private:
    int32 fValue = 0;
};
HOST_IMPLEMENTATION(ColorOverridesImpl, kColorOverridesImpl);

// The document database behind the command's swatch list.
DocDataBase* SwatchListDataBase(ICommand* cmd) {
    // The command's UID data names the swatch list, but only its database is used; the UID in it
    // is not looked at.
    InterfacePtr<IUIDData> list(cmd, UseDefaultIID());
    return list ? DocDataBaseOf(list->GetRef().GetDataBase()) : nil;
}

// Both ends are allowed, so 0 and 1 are valid components.
bool InUnitRange(PMReal v) { return v >= 0 && v <= 1; }

// A new process colour, not yet in the swatch list; its UID becomes the
// command's item.
ErrorCode DoNewColor(ICommand* cmd) {
    DocDataBase* db = SwatchListDataBase(cmd);
    InterfacePtr<IRenderingObject> rendering(cmd, UseDefaultIID());
    InterfacePtr<IColorData> colour(cmd, UseDefaultIID());
    if (!db || !rendering || !colour) return kFailure;
    const std::vector<PMReal> c = colour->GetColorData();
    // Only calibrated CMYK with exactly four components is accepted. This and the range check run
    // before a UID is made, so a refused colour leaves nothing in the model.
    if (colour->GetColorSpace() != kPMCsCalCMYK || c.size() != 4) return kFailure;
    for (PMReal v : c)
        if (!InUnitRange(v)) return kFailure;
    hostdoc::Swatch swatch;
    swatch.uid = db->NewUID(kSwatchBoss);
    swatch.name = rendering->GetSwatchName().GetUTF8String();
    swatch.space = kPMCsCalCMYK;
    swatch.c = c[0];
    swatch.m = c[1];
    swatch.y = c[2];
    swatch.k = c[3];
    // The colour now has data but stays out of doc.swatches until DoAddSwatch puts it there.
    db->Model().swatchData[swatch.uid] = swatch;
    // The new colour's UID can be handed from here to the add-swatch command as its item.
    cmd->SetItemList(UIDList(db, swatch.uid));
    return kSuccess;
}
CommandHandlerNode gNewColor(kNewColorCmdBoss, &DoNewColor);

// Puts the colours of the item list into the swatch list.
ErrorCode DoAddSwatch(ICommand* cmd) {
    DocDataBase* db = SwatchListDataBase(cmd);
    const UIDList* items = cmd->GetItemList();
    if (!db || !items || items->IsEmpty()) return kFailure;
    hostdoc::Document& doc = db->Model();
    // All items are checked before the first is added, so one unknown UID leaves the swatch list
    // as it was.
    for (UID uid : items->UIDs())
        if (!doc.swatchData.count(uid)) return kFailure;
    // A colour already in the list is skipped and keeps its position, so an item list naming the
    // same UID twice adds it once.
    for (UID uid : items->UIDs())
        if (std::find(doc.swatches.begin(), doc.swatches.end(), uid) == doc.swatches.end()) doc.swatches.push_back(uid);
    doc.modified = true;
    return kSuccess;
}
CommandHandlerNode gAddSwatch(kAddSwatchCmdBoss, &DoAddSwatch);

// The command carries its whole input in these interfaces: the target list, the name, the colour
// and the override value.
HostClassNode gNewColorCmd(kNewColorCmdBoss, "kNewColorCmdBoss", kCommandBoss,
                           {{IID_IUIDDATA, kUIDDataImpl},
                            {IID_IRENDERINGOBJECT, kRenderingObjectImpl},
                            {IID_ICOLORDATA, kColorDataImpl},
                            {IID_ICOLOROVERRIDES, kColorOverridesImpl}});
HostClassNode gAddSwatchCmd(kAddSwatchCmdBoss, "kAddSwatchCmdBoss", kCommandBoss, {{IID_IUIDDATA, kUIDDataImpl}});

class SwatchUtilsImpl : public CPMUnknown<ISwatchUtils> {
public:
    explicit SwatchUtilsImpl(IPMUnknown* boss) : CPMUnknown<ISwatchUtils>(boss) {}
    void Reserved3() override {}
    void Reserved4() override {}
    void Reserved5() override {}
    void Reserved6() override {}
    // Despite its name this may change the document: a colour that is not found is created and put
    // in the swatch list at once, without the commands above.
    UIDRef GetColorByIndex(int32 n, IDocument* document) override {
        DocDataBase* db = document ? DocDataBaseOf(document) : nil;
        // A negative index is refused, as the remainders below would give negative components.
        if (!db || n < 0) return UIDRef();
        hostdoc::Document& doc = db->Model();
        char name[32];
        std::snprintf(name, sizeof name, "Colour %d", int(n));
        // The name made from the index is the key, so a second call with the same n finds the
        // first call's swatch.
        UID uid = FindSwatchNamed(doc, name);
        if (uid == kInvalidUID) {
            // Fixed components from n, so that every document has the same
            // colour for the same index.
            hostdoc::Swatch s;
            s.uid = uid = db->NewUID(kSwatchBoss);
            s.name = name;
            // The index is read as digits in base 5, each giving a step of 0.25. For n = 37, c is
            // 2 * 0.25 = 0.5, m is 0.5 and y is 0.25. From 125 on the components repeat under new
            // names.
            s.c = (n % 5) * 0.25;
            s.m = ((n / 5) % 5) * 0.25;
            s.y = ((n / 25) % 5) * 0.25;
            s.k = 0;
            doc.swatchData[uid] = s;
            doc.swatches.push_back(uid);
        }
        return UIDRef(db, uid);
    }
};
HOST_IMPLEMENTATION(SwatchUtilsImpl, kSwatchUtilsImpl);
HostAddInNode gSwatchUtilsAddIn(kUtilsBoss, {{IID_ISWATCHUTILS, kSwatchUtilsImpl}});

}  // namespace
