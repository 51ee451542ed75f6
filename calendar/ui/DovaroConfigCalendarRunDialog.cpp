/*
 * Lets the user edit, copy, delete and save calendar font style sets, stored one per CSV file and
 * listed by name in an index file. The data object holds the record being edited: the controller
 * loads the first set into it and applies the work path, and the observer copies widget changes
 * into it and runs the set buttons. Both reach the widgets through ConfigDialogPanel. The
 * name-to-file table and the selected file live in gGlobalCalendar, so the record, the selected
 * file and the list position have to move together. Table changes are undone when the index cannot
 * be written.
 */
#include "DovaroConfigCalendarRunDialog.h"

#include <algorithm>
#include <vector>

#include "AnsiTextWriter.h"
#include "CAlert.h"
#include "CalendarDialogWidgets.h"
#include "CalendarFontStyleSetDialog.h"
#include "DovaroPanelHelpers.h"
#include "FileUtils.h"
#include "GlobalCalendar.h"
#include "IDovaroConfigCalendarRunDialogUtils.h"
#include "IFontMgr.h"
#include "PathUtils.h"
#include "PlugIn.h"
#include "SDKFolderChooser.h"
#include "StreamUtil.h"
#include "TextFileHelpers.h"
#include "Translation.h"

// Ties the widgets of each calendar element to its member in the record, so the dialog code can
// loop over elements instead of naming them. The order must match kElementKeys, because
// WriteConfigSetFile uses one index for both tables.
const ConfigElementWidgets kConfigElementWidgets[7] = {
    {WidgetID(0x1BF52A), WidgetID(0x1BF52D), WidgetID(0x1BF530), WidgetID(0x1BF533), WidgetID(0x1BF536),
     &DovaroCalendarConfigSet::monthTitle},
    {WidgetID(0x1BF539), WidgetID(0x1BF53B), WidgetID(0x1BF53E), WidgetID(0x1BF541), WidgetID(0x1BF544),
     &DovaroCalendarConfigSet::weekHeader},
    {WidgetID(0x1BF548), WidgetID(0x1BF54A), WidgetID(0x1BF54D), WidgetID(0x1BF550), WidgetID(0x1BF553),
     &DovaroCalendarConfigSet::dayDate},
    {WidgetID(0x1BF557), WidgetID(0x1BF559), WidgetID(0x1BF55C), WidgetID(0x1BF55F), WidgetID(0x1BF562),
     &DovaroCalendarConfigSet::dayText},
    {WidgetID(0x1BF566), WidgetID(0x1BF568), WidgetID(0x1BF56B), WidgetID(0x1BF56E), WidgetID(0x1BF571),
     &DovaroCalendarConfigSet::dayLunar},
    {WidgetID(0x1BF575), WidgetID(0x1BF577), WidgetID(0x1BF57A), WidgetID(0x1BF57D), WidgetID(0x1BF580),
     &DovaroCalendarConfigSet::dayHoliday},
    {WidgetID(0x1BF584), WidgetID(0x1BF586), WidgetID(0x1BF589), WidgetID(0x1BF58C), WidgetID(0x1BF58F),
     &DovaroCalendarConfigSet::daySolarTerm},
};

namespace {

// Key prefixes of the rows in a set file, in the order of kConfigElementWidgets. A swap in only
// one of the tables would store one element's fonts under another's keys.
const char* const kElementKeys[7] = {"MONTH_TITLE_", "WEEK_HEADER_", "DAY_DATE_",     "DAY_TEXT_",
                                     "DAY_LUNAR_",   "DAY_HOLIDAY_", "DAY_SOLARTERM_"};

const char kNotFound[] = "0x1bf500kDovaroConfigCalendarNotFoundKey";
const char kReadFailed[] = "0x1bf500kCalendarFileReadFailedKey";
const char kWriteFailed[] = "0x1bf500kCalendarFileWriteFailedKey";
const char kDataInvalid[] = "0x1bf500kCalendarSetDialogDataInvalidKey";

void ShowAlert(const char* key) { CAlert::ModalAlert(PMString(key), PMString("OK"), kNullString, kNullString, 1, 1); }

// The value is written without quotes or escapes, so a comma or line break in it would break the
// row. Texts must pass IsValidCSVFieldText beforehand.
void AddRow(PMString& text, const char* key, const PMString& value) {
    text.Append(key);
    text.Append(",");
    text.Append(value);
    text.Append("\n");
}

void AddRow(PMString& text, const std::string& key, int32 value) {
    AddRow(text, key.c_str(), PMString::AsNumber(value));
}

ErrorCode WriteAnsiFile(const IDFile& file, const PMString& text) {
    return WriteFileReplacing(file, [&text](IPMStream* stream) {
        WriteAnsiString(text, stream);
        return bool16(kTrue);
    });
}

// Takes a copy, so the caller's string keeps its own flag. Names of fonts and sets are user data
// and must not be translated as string keys when a widget shows them.
PMString Shown(PMString text) {
    text.SetTranslatable(kFalse);
    return text;
}

// The table stores file names only; the folder is added here, so entries are turned into a path
// through this function before any file call.
IDFile SetFile(const PMString& fileName) {
    return FileUtils::PMStringToSysFile(ConcatPMStrings(gGlobalCalendar.GetFontStyleFolder(), fileName));
}

// The texts of the record that go into the set file as they are.
bool IsWritableSet(const DovaroCalendarConfigSet& set) {
    // Only the free texts are checked. The remaining values are integers, which cannot contain a
    // comma or a line break.
    if (!IsValidCSVFieldText(PMString(set.workPath))) return false;
    for (const ConfigElementWidgets& w : kConfigElementWidgets) {
        const DovaroCalendarConfigElement& e = set.*w.element;
        if (!IsValidCSVFieldText(PMString(e.fontName)) || !IsValidCSVFieldText(PMString(e.fontFace))) return false;
    }
    return true;
}

}  // namespace

// Writes the header, the work path and eight rows for each of the seven elements, 57 rows below
// the header. A month title size of 12 becomes "MONTH_TITLE_FONTSIZE,12". The texts are not
// checked here; SaveShownSet does that through IsWritableSet.
ErrorCode WriteConfigSetFile(const IDFile& file, const DovaroCalendarConfigSet& set) {
    PMString text("KEY,VALUE\n");
    AddRow(text, "WORK_PATH", PMString(set.workPath));
    for (int e = 0; e < 7; ++e) {
        const DovaroCalendarConfigElement& element = set.*kConfigElementWidgets[e].element;
        const std::string prefix = kElementKeys[e];
        AddRow(text, (prefix + "FONTNAME").c_str(), PMString(element.fontName));
        AddRow(text, (prefix + "FONTFACE").c_str(), PMString(element.fontFace));
        AddRow(text, prefix + "FONTCOLORUID", int32(element.colorUID));
        AddRow(text, prefix + "FONTSIZE", element.fontSize);
        AddRow(text, prefix + "FONTXSCALE", element.xScale);
        AddRow(text, prefix + "FONTYSCALE", element.yScale);
        AddRow(text, prefix + "LEFTINDENT", element.leftIndent);
        AddRow(text, prefix + "TOPINDENT", element.topIndent);
    }
    return WriteAnsiFile(file, text);
}

// Rewrites the whole index from the table in memory. Callers therefore change the table first, and
// must put it back when this fails, or memory and disk would disagree.
ErrorCode WriteFontStyleIndexFile() {
    PMString text("KEY,FILENAME\n");
    for (const auto& set : gGlobalCalendar.GetFontStyleSetTable()) {
        text.Append(set.first);
        text.Append(",");
        text.Append(set.second);
        text.Append("\n");
    }
    return WriteAnsiFile(gGlobalCalendar.GetFontStyleIndexFile(), text);
}

// True for text that survives a set file unchanged: "Arial" passes and "A,B" does not. Empty text
// is valid, since the loop never runs.
bool IsValidCSVFieldText(const PMString& text) {
    for (int32 i = 0; i < text.CharCount(); ++i) {
        const char16_t c = text.GetChar(i);
        if (c == u',' || c == u'\r' || c == u'\n') return false;
        // A character the code page lacks is written as '?'.
        if (c != u'?' && text[i].GetValue() == '?') return false;
    }
    return true;
}

// Guards files that are about to be replaced: one that cannot be opened may hold data that the
// program never loaded. A missing file gives false, so it can still be created, while a directory
// of that name counts as unreadable.
bool16 ExistsButCannotBeRead(const IDFile& file) {
    if (!FileUtils::DoesFileExist(file)) return kFalse;
    if (FileUtils::IsDirectory(file)) return kTrue;
    InterfacePtr<IPMStream> stream(StreamUtil::CreateFileStreamRead(file));
    return stream ? kFalse : kTrue;
}

// ---------------------------------------------------------------------------

class DovaroConfigCalendarRunDialogUtils
    : public RunDialogTextUtils<IDovaroConfigCalendarRunDialogUtils, IDovaroConfigCalendarRunDialogData,
                                DovaroCalendarConfigSet, kDovaroCalendarPluginID.Get(),
                                kDovaroConfigCalendarDialogRsrcID> {
public:
    using RunDialogTextUtils::RunDialogTextUtils;
};

// Carries the record between the controller, the observer and the code that runs the dialog.
// GetConfigSet returns a copy, so a change takes effect only after it is handed back through
// SetConfigSet.
class DovaroConfigCalendarRunDialogData : public CPMUnknown<IDovaroConfigCalendarRunDialogData> {
public:
    explicit DovaroConfigCalendarRunDialogData(IPMUnknown* boss) : CPMUnknown(boss) {}
    void SetText(PMString text) override { fText = text; }
    PMString GetText() override { return fText; }
    void SetConfigSet(const DovaroCalendarConfigSet& set) override { fSet = set; }
    DovaroCalendarConfigSet GetConfigSet() override { return fSet; }
    void SetCancelled(bool16 cancelled) override { fCancelled = cancelled; }
    // Points into this object, so it follows later changes of the flag and is valid only as long
    // as the object lives.
    bool16* GetCancelled() override { return &fCancelled; }
    void SetDialogFlag(bool16 flag) override { fDialogFlag = flag; }

private:
    DovaroCalendarConfigSet fSet;
    PMString fText;
    bool16 fDialogFlag = kTrue;
    bool16 fCancelled = kFalse;
};

namespace {

// What the dialog's controller and observer both do on the dialog's panel.
class ConfigDialogPanel {
public:
    // Adopts the reference.
    explicit ConfigDialogPanel(IPanelControlData* panel) : fPanel(panel) {}

    // A helper made with a nil panel finds no widgets, so the methods below then do nothing or
    // return empty values.
    IControlView* Widget(const WidgetID& id) const { return fPanel ? fPanel->FindWidget(id, 9999) : nil; }

    // A missing widget, or one without the interface, gives an empty pointer. Callers test the
    // result instead of checking the widget first.
    template <class I>
    InterfacePtr<I> Query(const WidgetID& id) const {
        return InterfacePtr<I>(Widget(id), I::kDefaultIID);
    }

    void SetText(const WidgetID& id, const PMString& text) const {
        if (auto data = Query<ITextControlData>(id)) data->SetString(Shown(text), kTrue, kFalse);
    }
    PMString Text(const WidgetID& id) const {
        auto data = Query<ITextControlData>(id);
        return data ? data->GetString() : PMString();
    }
    // A box with a numeric value gets the value itself; a plain text box gets the whole number, so
    // 12.7 would be shown there as "12".
    void SetNumber(const WidgetID& id, PMReal value) const {
        if (auto data = Query<ITextValue>(id))
            data->SetTextValue(value, kTrue, kFalse);
        else
            SetText(id, PMString::AsNumber(int32(value)));
    }
    // Reads by the same choice as SetNumber, so a box is read through the interface it was written
    // with.
    PMReal Number(const WidgetID& id) const {
        auto data = Query<ITextValue>(id);
        return data ? data->GetTextValue() : PMReal(Text(id).GetAsNumber());
    }

    // Fills the style drop-down with the faces of the family and selects the
    // wanted one (the first when it is empty or missing).
    void FillStyles(const ConfigElementWidgets& w, const PMString& family, const PMString& wanted) const {
        auto styles = Query<IStringListControlData>(w.style);
        auto styleText = Query<ITextControlData>(w.style);
        auto styleController = Query<IDropDownListController>(w.style);
        if (!styles) return;
        // List and text are emptied before the font lookup, so a family that cannot be found
        // leaves an empty drop-down instead of the styles of the previous family.
        styles->Clear(kFalse, kFalse);
        if (styleText) styleText->SetString(PMString(), kTrue, kFalse);
        ISession* session = GetExecutionContextSession();
        InterfacePtr<IFontMgr> fontMgr(session, IID_IFONTMGR);
        if (!fontMgr) return;
        InterfacePtr<IFontFamily> fontFamily(fontMgr->QueryFontFamily(family));
        // The name may belong to a font rather than a family. In that case the font is looked up
        // by name, and its family name is used for a second try.
        if (!fontFamily) {
            InterfacePtr<IPMFont> font(fontMgr->QueryFontByName(family));
            PMString name;
            if (font) font->AppendFamilyName(name);
            if (!name.IsEmpty()) fontFamily.reset(fontMgr->QueryFontFamily(name));
        }
        if (!fontFamily) return;
        const int32 faces = fontFamily->GetNumFaces(0);
        for (int32 i = 0; i < faces; ++i) {
            InterfacePtr<IPMFont> face(fontMgr->QueryFace(fontFamily, i, 0, 0.7, 0));
            // A face that cannot be had still adds a row, with an empty style, so row numbers stay
            // equal to face numbers.
            PMString style;
            if (face) face->AppendStyleName(style);
            styles->AddString(Shown(style), IStringListControlData::kEnd, kFalse, kFalse);
        }
        if (styles->Length() == 0) return;
        // The rows were added through Shown, so the wanted name is prepared in the same way before
        // the comparison. Not found is negative and becomes row 0, which exists because an empty
        // list has returned above.
        int32 index = wanted.IsEmpty() ? -1 : styles->GetIndex(Shown(wanted));
        if (index < 0) index = 0;
        if (styleController) styleController->Select(index, kTrue, kFalse);
    }

    // The set's values in the widgets, none of them notifying.
    void ShowSet(const DovaroCalendarConfigSet& set) const {
        SetText(kConfigWorkPathWidgetID, PMString(set.workPath));
        for (const ConfigElementWidgets& w : kConfigElementWidgets) {
            const DovaroCalendarConfigElement& e = set.*w.element;
            SetNumber(w.size, e.fontSize);
            SetNumber(w.leftIndent, e.leftIndent);
            SetNumber(w.topIndent, e.topIndent);
        }
        ShowFonts(set);
    }

    void ShowFonts(const DovaroCalendarConfigSet& set) const {
        for (const ConfigElementWidgets& w : kConfigElementWidgets) {
            const DovaroCalendarConfigElement& e = set.*w.element;
            auto families = Query<IStringListControlData>(w.family);
            auto familyController = Query<IDropDownListController>(w.family);
            if (families && familyController) {
                // A font that is not installed falls back to the first family. With an empty
                // family list the index stays -1, which selects nothing.
                int32 index = families->GetIndex(PMString(e.fontName));
                if (index < 0 && families->Length() > 0) index = 0;
                familyController->Select(index, kTrue, kFalse);
            }
            // The styles are filled for the family now shown, not for the one in the record, so
            // after a fallback they belong to the family the user sees.
            FillStyles(w, Text(w.family), PMString(e.fontFace));
        }
    }

    // The widgets read back into the record.
    void ReadBack(DovaroCalendarConfigSet& set) const {
        // Only what the widgets show is overwritten. Colour and scales have no widget here, so the
        // caller must pass in the current record or they would be lost; the work path is left to
        // ApplyDialogFields.
        for (const ConfigElementWidgets& w : kConfigElementWidgets) {
            DovaroCalendarConfigElement& e = set.*w.element;
            PMString family = Text(w.family), style = Text(w.style);
            family.StripWhiteSpace();
            style.StripWhiteSpace();
            e.fontName = WideString(family);
            e.fontFace = WideString(style);
            // The record holds whole sizes, so a fraction is cut off: 12.5 is stored as 12.
            e.fontSize = int32(Number(w.size));
            e.leftIndent = Text(w.leftIndent).GetAsNumber();
            e.topIndent = Text(w.topIndent).GetAsNumber();
        }
    }

    // The table keys of the sets the drop-down lists, in list order: sets
    // without a name are not listed.
    static std::vector<PMString> ListedKeys() {
        // Returns copies, so the keys stay usable while the table is changed. A position in this
        // list is not a position in the table when the table has an entry without a name.
        std::vector<PMString> keys;
        for (const auto& set : gGlobalCalendar.GetFontStyleSetTable())
            if (!set.first.IsEmpty()) keys.push_back(set.first);
        return keys;
    }

    void FillSetList() const {
        auto list = Query<IStringListControlData>(kConfigSetListWidgetID);
        if (!list) return;
        list->Clear(kFalse, kFalse);
        for (const PMString& key : ListedKeys())
            list->AddString(Shown(key), IStringListControlData::kEnd, kFalse, kFalse);
    }

    // Selects without notifying, so DropDownChanged does not follow from it. Callers load the set
    // themselves.
    void SelectSet(int32 position) const {
        if (auto controller = Query<IDropDownListController>(kConfigSetListWidgetID))
            controller->Select(position, kTrue, kFalse);
    }

    // The drop-down position of the set shown, -1 for none.
    int32 ShownPosition() const {
        // The selection is checked against the current table as well as for -1, so the result can
        // index ListedKeys directly as long as the table is not changed in between.
        auto controller = Query<IDropDownListController>(kConfigSetListWidgetID);
        const int32 selected = controller ? controller->GetSelected() : -1;
        return selected >= 0 && size_t(selected) < ListedKeys().size() ? selected : -1;
    }

    // Reads the set listed at the position; false (with the alert) when it
    // cannot be read.
    static bool ReadListedSet(int32 position, IDFile& file, DovaroCalendarConfigSet& set) {
        // The file is handed back even when reading fails, because the callers then ask whether it
        // exists. The set must be ignored in that case.
        const std::vector<PMString> keys = ListedKeys();
        file = IDFile();
        if (position >= 0 && size_t(position) < keys.size())
            file = SetFile(gGlobalCalendar.GetFontStyleSetTable()[keys[size_t(position)]]);
        if (gGlobalCalendar.ReadConfigFile(file, set) != kSuccess) {
            ShowAlert(kNotFound);
            return false;
        }
        return true;
    }

private:
    InterfacePtr<IPanelControlData> fPanel;
};

}  // namespace

class DovaroConfigCalendarRunDialogController : public CDialogController {
public:
    explicit DovaroConfigCalendarRunDialogController(IPMUnknown* boss) : CDialogController(boss) {}

    void InitializeDialogFields(IActiveContext*) override {
        InterfacePtr<IDovaroConfigCalendarRunDialogData> data(this, IDovaroConfigCalendarRunDialogData::kDefaultIID);
        if (!data) return;
        // The flag is cleared on each opening, so an earlier cancel does not count for this run.
        data->SetCancelled(kFalse);
        ConfigDialogPanel dialog(static_cast<IPanelControlData*>(QueryInterface(IID_IPANELCONTROLDATA)));
        // The list has to be filled before a position in it can be selected further down.
        dialog.FillSetList();
        const std::vector<PMString> keys = ConfigDialogPanel::ListedKeys();
        if (!keys.empty()) {
            fShownFile = SetFile(gGlobalCalendar.GetFontStyleSetTable()[keys.front()]);
            gGlobalCalendar.SetSelectedFontStyleFile(fShownFile);
        }
        dialog.SelectSet(0);
        DovaroCalendarConfigSet set;
        IDFile file;
        const bool read = ConfigDialogPanel::ReadListedSet(0, file, set);
        // A failed read of a file that exists marks it as unreadable, and SaveShownSet then
        // refuses to write. A missing file is not marked, as there is nothing to lose.
        SetShownUnreadable(!read && FileUtils::DoesFileExist(file));
        // After a failure the data object keeps the record it had, and the widgets are not filled.
        if (!read) return;
        data->SetConfigSet(set);
        dialog.ShowSet(set);
    }

    // Whether the set file last picked is there but could not be read: the
    // record then holds another set's values (or the defaults), which must
    // not be saved over it.
    bool16 IsShownUnreadable() const { return fShownUnreadable; }
    void SetShownUnreadable(bool16 unreadable) { fShownUnreadable = unreadable; }

    // The work path goes into the set file as it is typed.
    WidgetID ValidateDialogFields(IActiveContext*) override {
        // Returning the widget's ID refuses the fields and names the one to correct;
        // kInvalidWidgetID accepts them.
        if (!IsValidCSVFieldText(GetTextControlData(kConfigWorkPathWidgetID))) {
            ShowAlert(kDataInvalid);
            return kConfigWorkPathWidgetID;
        }
        return kInvalidWidgetID;
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
        InterfacePtr<IDovaroConfigCalendarRunDialogData> data(this, IDovaroConfigCalendarRunDialogData::kDefaultIID);
        if (!data) return;
        // The current record is fetched first and only its path is replaced, because the observer
        // has already stored the element values through ReadBack.
        DovaroCalendarConfigSet set = data->GetConfigSet();
        set.workPath = WideString(GetTextControlData(kConfigWorkPathWidgetID));
        data->SetConfigSet(set);
    }

    void UserCancelled() override {
        InterfacePtr<IDovaroConfigCalendarRunDialogData> data(this, IDovaroConfigCalendarRunDialogData::kDefaultIID);
        // Only the flag is set. The record keeps its edits, so whoever ran the dialog has to test
        // the flag, and sets already saved, copied or deleted stay that way on disk.
        if (data) data->SetCancelled(kTrue);
    }

private:
    IDFile fShownFile;
    bool16 fShownUnreadable = kFalse;
};

class DovaroConfigCalendarRunDialogObserver : public WidgetTableDialogObserver<RunDialogObserver> {
public:
    explicit DovaroConfigCalendarRunDialogObserver(IPMUnknown* boss) : WidgetTableDialogObserver(boss, MakeOptions()) {}

    // The text boxes of every element; the base follows the buttons and
    // drop-downs.
    const AttachedWidgetList& AttachedWidgets() const override {
        // Three boxes for each of the seven elements, 21 in all; the list is built once and shared
        // by later calls.
        static const AttachedWidgetList widgets = [] {
            AttachedWidgetList list;
            for (const ConfigElementWidgets& w : kConfigElementWidgets)
                for (const WidgetID& id : {w.size, w.leftIndent, w.topIndent})
                    list.emplace_back(id, IID_ITEXTCONTROLDATA);
            return list;
        }();
        return widgets;
    }

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
        // OK applies the work path before the set is saved.
        RunDialogObserver::Update(theChange, theSubject, protocol, changedBy);
        InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
        if (!view) return;
        const WidgetID id = view->GetWidgetID();
        // Three tests single out a press of OK; a change of another widget goes on to the text
        // test at the end. The box text is tested besides the record, because a refused path is
        // never applied and the record would still hold the previous, valid one.
        if (protocol == IID_IBOOLEANCONTROLDATA && theChange == kTrueStateMessage && id == kOKButtonWidgetID) {
            InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
            InterfacePtr<IDovaroConfigCalendarRunDialogData> data(this,
                                                                  IDovaroConfigCalendarRunDialogData::kDefaultIID);
            // A refused work path keeps the dialog open and saves nothing.
            if (data && IsValidCSVFieldText(PMString(data->GetConfigSet().workPath)) && Panel().ShownPosition() >= 0 &&
                IsValidCSVFieldText(Panel().Text(kConfigWorkPathWidgetID)))
                SaveShownSet();
            return;
        }
        // Keeps the record current while the user types. No family has the invalid ID, so the
        // style lists are not refilled.
        if (protocol == IID_ITEXTCONTROLDATA) ReadBack(kInvalidWidgetID);
    }

protected:
    void ButtonPressed(const WidgetID& id) override {
        if (id == kConfigBrowseWidgetID) {
            SDKFolderChooser chooser;
            chooser.ShowDialog();
            // A cancelled folder choice leaves the path in the box untouched.
            if (chooser.IsChosen())
                Panel().SetText(kConfigWorkPathWidgetID, FileUtils::SysFileToPMString(chooser.GetIDFile()));
        } else if (id == kConfigCopySetWidgetID) {
            // A copy that was refused or cancelled leaves the widgets as they were, so there is
            // nothing to read back; the same goes for a delete.
            if (!CopyShownSet()) return;
        } else if (id == kConfigDeleteSetWidgetID) {
            if (!DeleteShownSet()) return;
        } else if (id == kConfigSaveSetWidgetID) {
            SaveShownSet();
        }
        ReadBack(kInvalidWidgetID);
    }

    void DropDownChanged(const WidgetID& id) override {
        if (id == kConfigSetListWidgetID) {
            // The set is loaded before ReadBack runs below; in the other order the values of the
            // old set would be read first and then replaced.
            ShowSetAt(Panel().ShownPosition());
            auto data = Data();
            // When the picked set could not be read, the data object still holds the previous
            // record, and this shows its fonts again.
            if (data) Panel().ShowFonts(data->GetConfigSet());
        }
        // Passing the ID lets ReadBack recognise a changed family and refill its styles; for a
        // style or the set list it only stores the values.
        ReadBack(id);
    }

private:
    static Options MakeOptions() {
        Options options;
        options.buttons = {kConfigBrowseWidgetID, kConfigCopySetWidgetID, kConfigDeleteSetWidgetID,
                           kConfigSaveSetWidgetID};
        // Two drop-downs per element and the set list make fifteen. The text boxes are not listed
        // here but in AttachedWidgets.
        for (const ConfigElementWidgets& w : kConfigElementWidgets) {
            options.dropDowns.push_back(w.family);
            options.dropDowns.push_back(w.style);
        }
        options.dropDowns.push_back(kConfigSetListWidgetID);
        options.ignoreTriStatePress = true;
        return options;
    }

    InterfacePtr<IDovaroConfigCalendarRunDialogData> Data() const {
        return InterfacePtr<IDovaroConfigCalendarRunDialogData>(this, IDovaroConfigCalendarRunDialogData::kDefaultIID);
    }

    // The pointer carries no reference once the local one is released, so it is meant for use
    // within the calling method only. It is nil when the controller is of another class, which
    // callers check.
    DovaroConfigCalendarRunDialogController* Controller() const {
        InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
        return dynamic_cast<DovaroConfigCalendarRunDialogController*>(controller.get());
    }

    // Queries the panel anew on each call; the helper adopts the reference and releases it when it
    // goes out of scope.
    ConfigDialogPanel Panel() const { return ConfigDialogPanel(QueryPanelControlData()); }

    void ReadBack(const WidgetID& changed) {
        auto data = Data();
        if (!data) return;
        // Starting from the stored record keeps the values that no widget shows.
        DovaroCalendarConfigSet set = data->GetConfigSet();
        ConfigDialogPanel panel = Panel();
        // A changed family invalidates the old style, so the list is refilled with nothing wanted
        // and the first style is selected. This has to happen before the widgets are read, or the
        // old style would be stored with the new family.
        for (const ConfigElementWidgets& w : kConfigElementWidgets)
            if (w.family == changed) panel.FillStyles(w, panel.Text(w.family), PMString());
        panel.ReadBack(set);
        data->SetConfigSet(set);
    }

    // Makes the set at a list position the one being edited. It does not move the drop-down;
    // callers select the position separately.
    void ShowSetAt(int32 position) {
        auto data = Data();
        DovaroCalendarConfigSet set;
        IDFile file;
        if (!data) return;
        const bool read = ConfigDialogPanel::ReadListedSet(position, file, set);
        // Set on success as well as on failure, so that a readable set lifts the block left by an
        // unreadable one.
        if (auto controller = Controller()) controller->SetShownUnreadable(!read && FileUtils::DoesFileExist(file));
        if (!read) return;
        // Widgets, record and selected file change together and only after a successful read.
        // SaveShownSet writes the record to the selected file, so changing just one of them would
        // put one set's values into another's file.
        Panel().ShowSet(set);
        data->SetConfigSet(set);
        gGlobalCalendar.SetSelectedFontStyleFile(file);
    }

    // Writes the record over the shown set's file. Nothing is written with no
    // set shown, over a file that is there but cannot be read, or with a
    // text that would break the file's rows.
    void SaveShownSet() {
        auto data = Data();
        if (!data || Panel().ShownPosition() < 0) return;
        const IDFile file = gGlobalCalendar.GetSelectedFontStyleFile();
        if (FileUtils::SysFileToPMString(file).IsEmpty()) return;
        const DovaroCalendarConfigSet set = data->GetConfigSet();
        auto controller = Controller();
        // The flag remembers a file that opened but could not be read as a set when it was picked;
        // the second test catches one that cannot be opened now. Either would lose its contents if
        // written over.
        if ((controller && controller->IsShownUnreadable()) || ExistsButCannotBeRead(file)) {
            ShowAlert(kReadFailed);
            return;
        }
        // Checked before the file is opened for writing, so a text that is refused leaves the old
        // file intact.
        if (!IsWritableSet(set)) {
            ShowAlert(kDataInvalid);
            return;
        }
        if (WriteConfigSetFile(file, set) != kSuccess) ShowAlert(kWriteFailed);
    }

    // True when the copy was made.
    bool CopyShownSet() {
        const int32 position = Panel().ShownPosition();
        const std::vector<PMString> keys = ConfigDialogPanel::ListedKeys();
        if (position < 0) return false;
        CalendarFontStyleSetTable& table = gGlobalCalendar.GetFontStyleSetTable();
        // Copies of both strings, since the table is changed further down while they are still
        // needed.
        const PMString name = keys[size_t(position)], fileName = table[name];
        if (name.IsEmpty() || fileName.IsEmpty()) return false;
        // The index is rewritten as a whole at the end, so an unreadable one is refused before the
        // user is asked for a name.
        if (ExistsButCannotBeRead(gGlobalCalendar.GetFontStyleIndexFile())) {
            ShowAlert(kReadFailed);
            return false;
        }

        // The suggestion is the old name, a space and the translated copy suffix. It is then
        // marked as finished text so that it is not translated again.
        PMString proposed = name;
        proposed.Append(" ");
        proposed.Append(PMString("0x1bf500kDovaroCalendarFontStyleCopiedOneKey", PMString::kTranslateDuringCall));
        proposed.SetTranslatable(kFalse);
        InterfacePtr<ICalendarFontStyleSetUtils> utils(UtilsBoss::QueryUtils<ICalendarFontStyleSetUtils>());
        if (!utils) return false;
        // The set dialog gets the position in the table, which also counts entries without a name.
        // If one of those comes first, the set at list position 0 has table position 1.
        const int32 tablePosition = int32(std::distance(table.begin(), table.find(name)));
        utils->SetInfo(CalendarFontStyleSet(proposed, tablePosition));
        utils->RunDialog();
        // Nothing has been changed up to here, so a cancel needs no undoing.
        if (utils->IsCancelled()) return false;
        const PMString newName = utils->GetInfo().GetName();
        PMString newFileName = newName;
        newFileName.Append(".csv");

        // Another set's file, or a file of that name the user keeps there,
        // must not be written over.
        const IDFile target = SetFile(newFileName);
        // The disk and the table are both checked, because a table entry may name a file that is
        // missing. The comparison ignores case: "Red.csv" collides with "red.csv".
        bool taken = FileUtils::DoesFileExist(target);
        for (const auto& set : table)
            taken = taken || set.second.Compare(kFalse, newFileName) == 0;
        if (taken) {
            ShowAlert("0x1bf500kDovaroCalendarExistSameFontStyleNameMsgKey");
            return false;
        }
        // The copy is taken from the file on disk, so edits not yet saved are not part of it. A
        // failed copy may leave a partial file, which is removed; it cannot be an older one, as
        // the name was found free above.
        if (!FileUtils::CopyFileW(SetFile(fileName), target)) {
            FileUtils::DeleteFile(target);
            ShowAlert(kWriteFailed);
            return false;
        }
        table[newName] = newFileName;
        // If the index cannot be written, both the entry and the copied file are taken back, so no
        // set appears that would be gone at the next start.
        if (WriteFontStyleIndexFile() != kSuccess) {
            table.erase(newName);
            FileUtils::DeleteFile(target);
            ShowAlert(kWriteFailed);
            return false;
        }
        ConfigDialogPanel panel = Panel();
        panel.FillSetList();
        const int32 last = std::max<int32>(0, int32(ConfigDialogPanel::ListedKeys().size()) - 1);
        panel.SelectSet(last);
        ShowSetAt(last);
        return true;
    }

    // True when a set was deleted.
    bool DeleteShownSet() {
        // The question comes first; any answer but "Yes", which is button 1, ends the command.
        if (CAlert::ModalAlert(PMString("0x1bf500kDovaroCalendarFontStyleDeleteMsgKey"), PMString("Yes"),
                               PMString("No"), kNullString, 1, 2) != 1)
            return false;
        const int32 position = Panel().ShownPosition();
        // The first listed set is the default and cannot be deleted. This also guarantees that
        // position - 1 below is never negative.
        if (position == 0) {
            ShowAlert("0x1bf500kDovaroCalendarDefaultFontStyleNoDeleteKey");
            return false;
        }
        if (position < 0) return false;
        if (ExistsButCannotBeRead(gGlobalCalendar.GetFontStyleIndexFile())) {
            ShowAlert(kReadFailed);
            return false;
        }
        CalendarFontStyleSetTable& table = gGlobalCalendar.GetFontStyleSetTable();
        // Name and file name are copied before the entry is erased; the file name is needed both
        // for putting the entry back and for deleting the file.
        const PMString name = ConfigDialogPanel::ListedKeys()[size_t(position)];
        const PMString fileName = table[name];
        // The index goes first: should it fail, the set stays, file and all.
        table.erase(name);
        // On failure the entry is restored under the same name, so the table matches the index on
        // disk again.
        if (WriteFontStyleIndexFile() != kSuccess) {
            table[name] = fileName;
            ShowAlert(kWriteFailed);
            return false;
        }
        const IDFile file = SetFile(fileName);
        // By now the index no longer names the file, so one that is already missing is no error.
        if (FileUtils::DoesFileExist(file)) FileUtils::DeleteFile(file);
        ConfigDialogPanel panel = Panel();
        panel.FillSetList();
        // The set before the deleted one is shown next: deleting position 3 selects position 2.
        // The selection does not notify, so the set is loaded explicitly.
        panel.SelectSet(position - 1);
        ShowSetAt(position - 1);
        return true;
    }
};

// Binds the four classes to their implementation IDs. The observer expects to find the data
// interface and this controller on its own boss object, so they have to be registered on the same
// dialog boss.
CREATE_PMINTERFACE(DovaroConfigCalendarRunDialogUtils, kDovaroConfigCalendarRunDialogUtilsImpl);
CREATE_PMINTERFACE(DovaroConfigCalendarRunDialogData, kDovaroConfigCalendarRunDialogDataImpl);
CREATE_PMINTERFACE(DovaroConfigCalendarRunDialogController, kDovaroConfigCalendarRunDialogControllerImpl);
CREATE_PMINTERFACE(DovaroConfigCalendarRunDialogObserver, kDovaroConfigCalendarRunDialogObserverImpl);
