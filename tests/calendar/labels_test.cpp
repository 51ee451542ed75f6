// Page-item calendar labels: readers' defaults, writes only on change, and
// the two composite operations with the record they hand to the base
// plug-in (kept as the item's tag by the base stand-in).
#include <gtest/gtest.h>

#include "CalendarLabels.h"
#include "DocHarness.h"
#include "HostSwitches.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "Swatches.h"
#include "TestHost.h"

namespace {

// Each test gets a fresh host, document and single page item, so write counts and tag records
// start from nothing. A test seeds labels straight into the model with Put, calls the label
// functions on the item, then reads back the stored pairs, the script call count and the item's
// tag.
class Labels : public ::testing::Test {
protected:
    // The base plug-in is loaded from its built library because the composite operations hand
    // their record to it, and the tag checks depend on that record arriving.
    static HostOptions WithBase() {
        HostOptions o;
        o.pluginFiles.push_back(DOVARO_PLUGIN_DIR "/DovaroBase.so");
        o.resourceFolder = DOVARO_SOURCE_DIR "/resources";
        return o;
    }
    Labels() : host(WithBase()) {
        doc = DocHarness::MakeDocument();
        item = UIDRef(DocHarness::DataBase(doc), DocHarness::AddItem(doc, DocHarness::ItemSpec()));
    }
    // Appends to the model directly, so a seeded label adds nothing to Writes(). Label() returns
    // the first match, so seeding a key that is already there would leave the old value showing.
    void Put(const char* key, const char* value) { Model().labels.push_back({key, value}); }
    std::string Label(const char* key) {
        for (const auto& p : Model().labels)
            if (p.first == key) return p.second;
        // A marker rather than an empty string, so that a label stored as "" can be told from one
        // that was not stored.
        return "<absent>";
    }
    hostdoc::PageItem& Model() { return DocHarness::Model(doc)->items[item.GetUID()]; }
    size_t Writes() const { return DocHarness::ScriptCalls().size(); }
    UID Colour36() {
        InterfacePtr<ISwatchUtils> swatches(UtilsBoss::QueryUtils<ISwatchUtils>());
        return swatches ? swatches->GetColorByIndex(36, doc).GetUID() : kInvalidUID;
    }

    // Declared first so that the host is up before the constructor body makes the document, and is
    // torn down after the other members.
    TestHost host;
    IDocument* doc = nil;
    UIDRef item;
};

TEST_F(Labels, ReadersGiveTheirDefaultsAndTestContainment) {
    EXPECT_FALSE(IsCalendarFrame(item));
    EXPECT_EQ(GetMonthTitleTypeLabel(item), 0);
    EXPECT_EQ(GetYearPropertyLabel(item), 0);
    EXPECT_EQ(GetAnnotationPositionLabel(item), -1);
    PMString year("kept");
    GetYearLabel(item, year);
    EXPECT_TRUE(year.IsEmpty()) << "a store gives the empty value";

    // The flag is tested by containment: "true" inside other text still counts as set.
    Put(kCalendarLabelKey, "xxtruexx");
    Put(kAnnotationPositionLabelKey, "2");
    Put(kMonthTitlePropertyLabelKey, "-1");
    EXPECT_TRUE(IsCalendarFrame(item));
    EXPECT_EQ(GetAnnotationPositionLabel(item), 2);
    EXPECT_EQ(GetMonthTitlePropertyLabel(item), -1);

    // Without a label store: defaults, the caller's text untouched, no write.
    HostSwitches::HideInterface(item, IID_ILABELSTORE);
    PMString name("kept");
    GetAnnotationNameLabel(item, name);
    EXPECT_EQ(name, PMString("kept"));
    EXPECT_FALSE(IsCalendarFrame(item));
    EXPECT_EQ(GetAnnotationPositionLabel(item), -1);
    SetYearLabel(item, "2027");
    EXPECT_EQ(Writes(), 0u);
}

TEST_F(Labels, AnUnchangedValueIsNeverWritten) {
    Put(kYearLabelKey, "2027");
    Put(kCalendarLabelKey, "true");
    SetYearLabel(item, "2027");
    SetCalendarLabel(item, kTrue);
    SetMonthTitleTypeLabel(item, 0);       // absent reads as 0
    SetAnnotationPositionLabel(item, -1);  // absent reads as -1
    EXPECT_EQ(Writes(), 0u);
    // Three real changes follow: position from the absent -1 to 0, the calendar flag from true to
    // false, and the title type from the absent 0 to 12.
    SetAnnotationPositionLabel(item, 0);
    SetCalendarLabel(item, kFalse);
    SetMonthTitleTypeLabel(item, 12);
    EXPECT_EQ(Writes(), 3u);
    EXPECT_EQ(Label(kAnnotationPositionLabelKey), "0");
    EXPECT_EQ(Label(kCalendarLabelKey), "false");
    EXPECT_EQ(Label(kMonthTitleTypeLabelKey), "12");
}

TEST_F(Labels, WriteFrameLabelsWritesWhatIsGivenAndSendsItsRecord) {
    // Zero means "not given" for title type, year and month, but is a real annotation type and is
    // stored. The item has no position yet, which reads as -1, so "0" is written.
    WriteFrameLabels(item, "CalendarLayer", 0, 6, 0, 0, 0, "Main");
    EXPECT_EQ(Label(kCalendarLabelKey), "true");
    EXPECT_EQ(Label(kCalendarLayerLabelKey), "CalendarLayer");
    EXPECT_EQ(Label(kMonthTitleTypeLabelKey), "<absent>");
    EXPECT_EQ(Label(kWeekHeaderTypeLabelKey), "6");
    EXPECT_EQ(Label(kYearLabelKey), "<absent>");
    EXPECT_EQ(Label(kMonthLabelKey), "<absent>");
    EXPECT_EQ(Label(kAnnotationTypeLabelKey), "0");
    EXPECT_EQ(Label(kAnnotationNameLabelKey), "Main");
    EXPECT_EQ(Label(kAnnotationPositionLabelKey), "0");
    const hostdoc::ItemTag& tag = Model().tag;
    ASSERT_TRUE(tag.present);
    // The text is year, " - ", month, a space and the name. With year and month left out, the
    // separators remain, hence two spaces before "Main".
    EXPECT_EQ(tag.text, " -  Main");
    EXPECT_EQ(tag.size, 10);
    EXPECT_EQ(tag.flag, 1);
    // Colour36() gives kInvalidUID when the swatch utility is missing, so this check keeps the
    // next one from passing on two invalid values.
    EXPECT_NE(tag.colour, kInvalidUID);
    EXPECT_EQ(tag.colour, Colour36());
    EXPECT_EQ(tag.position, 0);
    EXPECT_EQ(tag.index, 3);
    EXPECT_EQ(tag.secondColour, kInvalidUID);

    // A frame that has a position keeps it, and the record carries it.
    Model().labels.clear();
    Put(kAnnotationPositionLabelKey, "2");
    WriteFrameLabels(item, "", -1, 0, 2027, 3, -1, "");
    EXPECT_EQ(Label(kAnnotationPositionLabelKey), "2");
    EXPECT_EQ(Label(kAnnotationTypeLabelKey), "<absent>");
    // The empty name leaves the trailing space.
    EXPECT_EQ(Model().tag.text, "2027 - 3 ");
    EXPECT_EQ(Model().tag.position, 2);
    EXPECT_EQ(DocHarness::TagLog().size(), 2u);
}

TEST_F(Labels, DeleteFrameLabelsTakesTheAnnotationOffAndKeepsTheRest) {
    WriteFrameLabels(item, "CalendarLayer", 5, 6, 2027, 1, 4, "Lunar");
    SetYearPropertyLabel(item, 1);
    SetMonthTitlePropertyLabel(item, 7);
    SetAnnotationPositionLabel(item, 3);
    DeleteFrameLabels(item);
    EXPECT_EQ(Label(kCalendarLabelKey), "false");
    // These four labels stay on the item with empty values; a removed one would read "<absent>".
    for (const char* key : {kAnnotationNameLabelKey, kAnnotationTypeLabelKey, kYearLabelKey, kMonthLabelKey})
        EXPECT_EQ(Label(key), "") << key;
    // The numeric properties go back to their readers' defaults for an absent label here: year
    // property from 1 to 0, and month title property below from 7 to -1.
    EXPECT_EQ(Label(kYearPropertyLabelKey), "0");
    EXPECT_EQ(Label(kMonthTitlePropertyLabelKey), "-1");
    EXPECT_EQ(Label(kCalendarLayerLabelKey), "CalendarLayer");
    EXPECT_EQ(Label(kMonthTitleTypeLabelKey), "5");
    EXPECT_EQ(Label(kWeekHeaderTypeLabelKey), "6");
    EXPECT_EQ(Label(kAnnotationPositionLabelKey), "3");
    const hostdoc::ItemTag& tag = Model().tag;
    EXPECT_EQ(tag.text, "Deleted");
    EXPECT_EQ(tag.size, 1);
    EXPECT_EQ(tag.flag, 0);
    // The record carries position 0 although the item's own position label stays at 3.
    EXPECT_EQ(tag.position, 0);
    EXPECT_EQ(tag.index, 3);
}

TEST_F(Labels, TheBaseRefusesALabelForAnItemWithoutATag) {
    // With the tag interface hidden, the label store still works, so the two halves of the
    // operation can be told apart: labels stored, no tag logged.
    HostSwitches::HideInterface(item, IID_IPAGEITEMTAG);
    WriteFrameLabels(item, "CalendarLayer", 0, 0, 2027, 1, 0, "Main");
    EXPECT_EQ(Label(kYearLabelKey), "2027") << "the labels are written all the same";
    EXPECT_TRUE(DocHarness::TagLog().empty());
}

}  // namespace
