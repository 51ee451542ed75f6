/*
 * Turns name=value texts into a calendar description and hands it to the builder facade.
 * MakeCalendar sets the number fields first, since PrepareDescription reads some of them to choose
 * the font style sets; the paper size follows, because it is looked up in lists the preparation
 * fills. Kind and target index then decide which facade operation runs. The data folder and the
 * chosen sets go into the global gGlobalCalendar, not into an object of this call. Failures come
 * back as false or kFailure, with a message except where the facade's own code is passed on.
 */
#include "CalendarScenario.h"

#include <cerrno>
#include <cstdlib>
#include <variant>

#include "CalendarDescriptionFillers.h"
#include "CalendarPanelContext.h"
#include "IDovaroCalendarSuite.h"
#include "GlobalCalendar.h"
#include "IDovaroCalendarFacade.h"
#include "IDovaroUtils.h"
#include "ObjectModel.h"

namespace CalendarScenario {
namespace {

// A member pointer of one of the three number types the table holds. SetField visits it to learn
// the type, so a member of a further type needs a new alternative here.
typedef std::variant<int32 CalendarWizardDataInfo::*, int16 CalendarWizardDataInfo::*,
                     double CalendarWizardDataInfo::*>
    FieldPointer;

// Ties the name a caller writes to the member it sets; names are compared exactly, including case.
struct Field {
    const char* name;
    FieldPointer member;
};

// Every plain number of the description, by its member name.
const std::vector<Field>& Fields() {
    typedef CalendarWizardDataInfo D;
    // Built on the first call and kept, so the returned reference stays good. A member missing
    // here is refused by SetField as unknown.
    static const std::vector<Field> fields = {
        {"kind", &D::kind},
        {"fontStyleSetIndex", &D::fontStyleSetIndex},
        {"templateYear", &D::templateYear},
        {"startYear", &D::startYear},
        {"startMonth", &D::startMonth},
        {"endYear", &D::endYear},
        {"endMonth", &D::endMonth},
        {"pageShift", &D::pageShift},
        {"targetIndex", &D::targetIndex},
        {"pageOrderIndex", &D::pageOrderIndex},
        {"orientationIndex", &D::orientationIndex},
        {"initialPaperSizeIndex", &D::initialPaperSizeIndex},
        {"paperSizeIndex", &D::paperSizeIndex},
        {"weekHeaderTypeIndex", &D::weekHeaderTypeIndex},
        {"hideWeekHeader", &D::hideWeekHeader},
        {"weekStartIndex", &D::weekStartIndex},
        {"lunarIntervalIndex", &D::lunarIntervalIndex},
        {"lunarIntervalByLunarDay", &D::lunarIntervalByLunarDay},
        {"lunarDisplayIndex", &D::lunarDisplayIndex},
        {"solarTermNameIndex", &D::solarTermNameIndex},
        {"monthTitleIndex", &D::monthTitleIndex},
        {"hideMonthTitle", &D::hideMonthTitle},
        {"weekRows", &D::weekRows},
        {"monthTitleHeight", &D::monthTitleHeight},
        {"weekHeaderHeight", &D::weekHeaderHeight},
        {"addTextLayer", &D::addTextLayer},
        {"addHolidayLayer", &D::addHolidayLayer},
        {"addLunarLayer", &D::addLunarLayer},
        {"addSolarTermLayer", &D::addSolarTermLayer},
        {"addPictureLayer", &D::addPictureLayer},
        {"addBackgroundLayer", &D::addBackgroundLayer},
        {"showMiniCalendars", &D::showMiniCalendars},
        {"addMiniCalendarLayer", &D::addMiniCalendarLayer},
        {"miniFontStyleSetIndex", &D::miniFontStyleSetIndex},
        {"miniPlacementIndex", &D::miniPlacementIndex},
        {"miniMonthTitleIndex", &D::miniMonthTitleIndex},
        {"miniWeekdayIndex", &D::miniWeekdayIndex},
        {"miniWeekRows", &D::miniWeekRows},
        {"bigMiniColumns", &D::bigMiniColumns},
        {"bigMiniRows", &D::bigMiniRows},
        {"bigMiniRowGap", &D::bigMiniRowGap},
        {"bigMiniColumnGap", &D::bigMiniColumnGap},
        {"linePosition", &D::linePosition},
        {"lineSize1", &D::lineSize1},
        {"lineSize2", &D::lineSize2},
    };
    return fields;
}

bool ParseNumber(const std::string& text, double& value) {
    // For an empty text strtod would stop at the terminator at once, and the check below would
    // take it as a 0.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod sets errno for a value out of range but does not clear it, so an older error would
    // spoil the result.
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    // The whole text must be used up: "12" passes, "12x" stops at the x and fails, and "1e999"
    // fails through errno.
    return errno == 0 && end && *end == '\0';
}

// A font style set file into a font object, as the panel reads it.
bool ReadFontSet(const IDFile& file, CalendarFontObject& fonts, std::string& error) {
    if (gGlobalCalendar.ReadFontStyleFile(file, fonts) != kSuccess) {
        error = "cannot read the font style set file \"" + file.GetPath() + "\"";
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> FieldNames() {
    std::vector<std::string> names;
    for (const Field& f : Fields())
        names.push_back(f.name);
    // Added by hand, because SetField treats this name apart from the table of numbers.
    names.push_back("paperSize");
    return names;
}

bool SetField(CalendarWizardDataInfo& info, const std::string& name, const std::string& value, std::string& error) {
    if (name == "paperSize") {
        // The first option with exactly this text wins. While the option list is empty no name
        // matches and the call fails.
        for (int32 i = 0; i < info.paperSizeOptions.Length(); ++i)
            if (info.paperSizeOptions[size_t(i)].GetUTF8String() == value) {
                info.paperSizeIndex = i;
                return true;
            }
        error = "no paper size \"" + value + "\"";
        return false;
    }
    for (const Field& f : Fields()) {
        if (name != f.name) continue;
        double number = 0;
        // A value that fails to parse leaves the member as it was.
        if (!ParseNumber(value, number)) {
            error = "field " + name + " takes a number, not \"" + value + "\"";
            return false;
        }
        // The lambda is compiled once for each pointer type of the variant. The type of
        // info.*member is a reference, which is stripped so that T(number) makes a plain value.
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(info.*member)>;
                // Integer members drop the fraction: "3.7" stores 3 in an int32 member and 3.7 in
                // a double one.
                info.*member = T(number);
            },
            f.member);
        return true;
    }
    error = "no description field \"" + name + "\"";
    return false;
}

// The kind, showMiniCalendars and both font set indexes must be set before this call, as they
// choose what is loaded. After a false the description may be partly filled.
bool PrepareDescription(CalendarWizardDataInfo& info, std::string& error) {
    InterfacePtr<IDovaroUtils> utils(UtilsBoss::QueryUtils<IDovaroUtils>());
    if (!utils) {
        error = "the base plug-in is not loaded";
        return false;
    }
    PMString folder;
    utils->GetCalendarDataFolder(folder);
    if (folder.empty()) {
        error = "the base plug-in gives no calendar data folder";
        return false;
    }
    // InitDataFiles takes no folder of its own, so the folder is handed over before it runs.
    gGlobalCalendar.SetDataFolder(folder);
    gGlobalCalendar.InitDataFiles();

    FillCalendarOptionLists(info);
    AddCustomPaperSizeOptions(info);
    // A negative index counts as the first set, 0.
    gGlobalCalendar.SelectFontStyleSet(info.fontStyleSetIndex < 0 ? 0 : info.fontStyleSetIndex);
    CalendarFontObject mainFonts;
    if (!ReadFontSet(gGlobalCalendar.GetSelectedFontStyleFile(), mainFonts, error)) return false;
    SetMainFontObject(info, mainFonts);
    // Line and big/mini calendars are written with the set the wizard's set
    // drop-down chooses for them, as the panel's line and big/mini buttons do.
    if (info.kind == 2) SetLineFontObject(info, mainFonts);
    // A description of kind 0 takes neither of these two branches and gets the main font object
    // alone.
    if (info.kind == 1) SetBigMiniFontObject(info, mainFonts);
    // Just the value 1 turns this on; with another value miniFontStyleSetIndex is not looked at
    // here.
    if (info.showMiniCalendars == 1) {
        // The small calendars' own set, chosen as the wizard's mini drop-down
        // chooses it.
        IDFile miniFile;
        // Unlike the main set's index, a negative one is not turned into 0 here; it goes to the
        // lookup as it is.
        if (!gGlobalCalendar.FontStyleSetFile(info.miniFontStyleSetIndex, miniFile)) {
            error = "no font style set " + std::to_string(info.miniFontStyleSetIndex) + " for the small calendars";
            return false;
        }
        gGlobalCalendar.SetSelectedMiniFontStyleFile(miniFile);
        CalendarFontObject miniFonts;
        if (!ReadFontSet(miniFile, miniFonts, error)) return false;
        SetMiniFontObject(info, miniFonts);
    }
    // Nothing is checked after these loads: a true result tells that the folder and the font sets
    // were found, not what the tables hold.
    LoadWizardCustomPaperSizes(info);
    LoadWizardHolidays(info);
    LoadWizardLunarDates(info);
    LoadWizardSolarTerms(info);
    return true;
}

ErrorCode MakeCalendar(const std::vector<std::string>& assignments, std::string& error) {
    CalendarWizardDataInfo info;
    // Set before the assignments are read, so that they hold when the caller leaves them out and
    // give way when the caller names them.
    info.kind = 0;
    info.pageShift = 0;
    std::string paperSize;
    for (const std::string& a : assignments) {
        // The text is split at the first '=', so "a=b=c" gives the name "a" and the value "b=c".
        // When a name comes twice, the later value wins.
        size_t eq = a.find('=');
        if (eq == std::string::npos) {
            error = "expected name=value, not \"" + a + "\"";
            return kFailure;
        }
        std::string name = a.substr(0, eq), value = a.substr(eq + 1);
        if (name == "paperSize") {
            paperSize = value;  // needs the option lists: set after preparing
            continue;
        }
        // A bad field ends the call before any data file is read.
        if (!SetField(info, name, value, error)) return kFailure;
    }
    if (!PrepareDescription(info, error)) return kFailure;
    // Runs after all the other fields, so a paper size name overrides a paperSizeIndex wherever
    // that stood in the list. An empty "paperSize=" is passed over.
    if (!paperSize.empty() && !SetField(info, "paperSize", paperSize, error)) return kFailure;

    InterfacePtr<IDovaroCalendarFacade> facade(UtilsBoss::QueryUtils<IDovaroCalendarFacade>());
    if (!facade) {
        error = "the calendar plug-in's builder is not loaded";
        return kFailure;
    }
    // The frame calendars go into the selected frame, as the panel's frame,
    // big/mini and line buttons put them.
    if (info.kind == 1 || info.targetIndex == 2) {
        InterfacePtr<IActiveContext> context(CalendarPanelContext::QueryActiveContext());
        InterfacePtr<IDovaroCalendarSuite> suite(CalendarPanelContext::QueryCalendarSuite(context.get()));
        UIDRef frame = UIDRef::gNull;
        // Both tests are needed: with several items selected GetSelectedItem gives true but leaves
        // gNull in frame.
        if (!suite || !suite->GetSelectedItem(frame) || frame == UIDRef::gNull) {
            error = "a calendar in a frame needs a selected frame";
            return kFailure;
        }
        if (info.kind == 0) return facade->MakeCalendarInFrame(frame, info);
        if (info.kind == 1) return facade->MakeBigMiniCalendarInFrame(frame, info);
        // Kind 1 comes into this branch with whatever target index it has. A kind other than 0, 1
        // or 2 with target 2 falls through to the error at the end.
        if (info.kind == 2) return facade->MakeLineCalendarInFrame(frame, info);
    }
    if (info.kind == 0 && info.targetIndex == 0) return facade->MakeCalendarInNewDocument(info);
    if (info.kind == 0 && info.targetIndex == 1) return facade->MakeCalendarInFrontDocument(info);
    if (info.kind == 2 && info.targetIndex == 0) return facade->MakeLineCalendarInNewDocument(info);
    if (info.kind == 2 && info.targetIndex == 1) return facade->MakeLineCalendarInFrontDocument(info);
    // Reached by pairs no branch above takes, such as kind 0 with target 5 or kind 3 with target
    // 0.
    error = "kind " + std::to_string(info.kind) + " with target " + std::to_string(info.targetIndex) +
            " is no calendar the builder makes";
    return kFailure;
}

}  // namespace CalendarScenario
