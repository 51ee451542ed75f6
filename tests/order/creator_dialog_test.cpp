// The product creator dialog through the scripted user: its checks on OK,
// the description it confirms, its cancel, its names for a new and a
// modified product, the tab row and panes, and the category pop-ups.
#include <memory>

#include "CreatorCategories.h"
#include "CreatorSession.h"
#include "CreatorTabs.h"
#include "CreatorWidgets.h"
#include "FileUtils.h"
#include "GraphicsPort.h"
#include "IDovaroOrderSettingsUtils.h"
#include "ISubject.h"
#include "SysFileData.h"
#include "PostPressInfo.h"
#include "ProductTaxonomyEntry.h"
#include "ProductTaxonomyGroup.h"
#include "ProductTaxonomyProduct.h"
#include "Widgets.h"

namespace {

// Opens the creator dialog on a starting description, lets a lambda act as the user in it, and
// checks what is left afterwards. The lambda types, picks and clicks through a DialogScript and
// ends with OK or Cancel; Open then reports whether the dialog was confirmed and can copy out the
// resulting description. The dialog and the tests share TheGlobalOrder: its registry fills the
// category pop-ups, and the product picked there is fetched into CurrentProduct, on which the
// printing and paper choices depend. A few tests call the layout and name helpers with no dialog.
typedef std::vector<std::string> Names;

// Fills a pop-up as the printing and paper handlers would, without telling
// the observer.
void FillPopUp(DialogScript& d, const WidgetID& id, const Names& entries, int32 selected) {
    InterfacePtr<IStringListControlData> list(d.Widget(id), IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IDropDownListController> choice(d.Widget(id), IID_IDROPDOWNLISTCONTROLLER);
    // A failed ASSERT returns from this helper only, and the calling lambda carries on.
    ASSERT_TRUE(list && choice);
    // The kFalse flags hold back redrawing and notification. A notified observer could run its own
    // cascade and replace the entries being set up here. Select comes last because its index
    // refers to entries that must already be listed.
    list->Clear(kFalse, kFalse);
    for (const std::string& e : entries)
        list->AddString(Untranslatable(PMString(e)), IStringListControlData::kEnd, kFalse, kFalse);
    choice->Select(selected, kFalse, kFalse);
}

void SetStatic(DialogScript& d, const WidgetID& id, const char* text) {
    InterfacePtr<ITextControlData> data(d.Widget(id), IID_ITEXTCONTROLDATA);
    ASSERT_TRUE(data);
    // kTrue redraws the text; kFalse keeps the change from being announced to observers.
    data->SetString(Untranslatable(PMString(text)), kTrue, kFalse);
}

// A string key as the dialog shows it.
PMString Shown(const char* key) { return PMString(key).Displayed(); }

// A widget without this interface counts as not selected, so a false result alone does not show
// that the widget is there.
bool Selected(DialogScript& d, const WidgetID& id) {
    InterfacePtr<IBooleanControlData> state(d.Widget(id), IID_IBOOLEANCONTROLDATA);
    return state && state->IsSelected();
}

class CreatorDialogTest : public CreatorSession {
protected:
    // Types a title and a size that pass the checks.
    static void FillValid(DialogScript& d) {
        d.Type(kCreatorDocumentTitleWidgetID, PMString("Cards"));
        d.Type(kCreatorWidthWidgetID, PMString("90"));
        d.Type(kCreatorHeightWidgetID, PMString("50"));
    }
    static int32 ApplicationVersion() {
        // QueryApplication hands over a counted reference, which the InterfacePtr releases at the
        // end of the scope.
        InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
        return app ? app->GetVersionNumber() : 0;
    }
};

// OK keeps the dialog open on the first invalid field; the size checks go
// on, and the version check overrides them.
TEST_F(CreatorDialogTest, OKChecksTheFieldsInOrder) {
    ProductTemplateItem needsNewer, anyVersion;
    // One above the running version, so the template is too new on whatever host the test runs.
    // The other template names no version and passes the check.
    needsNewer.RequiredVersion = PMString(std::to_string(ApplicationVersion() + 1).c_str());
    struct Case {
        const char* title;
        const char* width;
        const char* height;
        ProductTemplateItem* chosen;
        bool noProduct;
        WidgetID selected;
        const char* alert;
    };
    // The title comes first, so an empty one wins over a missing product; the product comes next
    // and the size last. Width 0 with an empty height selects the height, as the later failure
    // replaces the earlier one. Width 0 with a template that is too new ends on the OK button with
    // the version alert. A size of 0.5 fails just like 0, a negative number or text.
    const Case cases[] = {
        {"", "90", "50", nullptr, false, kCreatorDocumentTitleWidgetID, "0xeC400kNewDocumentTitleInvalidTextKey"},
        {"", "90", "50", nullptr, true, kCreatorDocumentTitleWidgetID, "0xeC400kNewDocumentTitleInvalidTextKey"},
        {"a.b", "90", "50", nullptr, true, kCreatorDocumentTitleWidgetID,
         "0xeC400kNewDocumentTitleInvalidNameCharMsgKey"},
        {"x|y", "90", "50", nullptr, false, kCreatorDocumentTitleWidgetID,
         "0xeC400kNewDocumentTitleInvalidNameCharMsgKey"},
        {"Cards", "90", "50", nullptr, true, kCreatorCategory3WidgetID, nullptr},
        {"Cards", "0", "50", nullptr, false, kCreatorWidthWidgetID, nullptr},
        {"Cards", "-5", "50", nullptr, false, kCreatorWidthWidgetID, nullptr},
        {"Cards", "abc", "50", nullptr, false, kCreatorWidthWidgetID, nullptr},
        {"Cards", "", "50", nullptr, false, kCreatorWidthWidgetID, nullptr},
        {"Cards", "0.5", "50", nullptr, false, kCreatorWidthWidgetID, nullptr},
        {"Cards", "0", "", nullptr, false, kCreatorHeightWidgetID, nullptr},
        {"Cards", "0", "50", &needsNewer, false, kOKButtonWidgetID, "0xeC400kCantOpenDocumentVersionMsgKey"},
        {"Cards", "0", "50", &anyVersion, false, kCreatorWidthWidgetID, nullptr},
    };
    // The rows share one open dialog, as a failed OK leaves it open. Each row therefore sets every
    // field again, so that nothing carries over from the row before.
    EXPECT_TRUE(Open(NewProduct(), [&](DialogScript& d) {
        for (const Case& c : cases) {
            // The alert record runs on through all rows, so a row compares against the count taken
            // at its start.
            const size_t alerts = AlertKeys().size();
            d.Type(kCreatorDocumentTitleWidgetID, PMString(c.title));
            d.Type(kCreatorWidthWidgetID, PMString(c.width));
            d.Type(kCreatorHeightWidgetID, PMString(c.height));
            // The checks go by the product code on show, so an empty text stands for no product.
            SetStatic(d, kCreatorProductCodeWidgetID, c.noProduct ? "" : "BC01");
            TheGlobalOrder().CurrentProductTemplate = c.chosen;
            d.OK();
            // Stops the lambda if the dialog has closed, since the following rows would have
            // nothing to act on.
            ASSERT_TRUE(d.IsOpen()) << c.title << " " << c.width;
            EXPECT_EQ(d.LastValidationFailure(), c.selected) << c.title << " " << c.width << " " << c.height;
            const std::vector<std::string> keys = AlertKeys();
            ASSERT_EQ(keys.size(), alerts + (c.alert ? 1 : 0)) << c.title << " " << c.width;
            if (c.alert) {
                EXPECT_EQ(keys.back(), c.alert);
            }
        }
        // The global does not own the template, which is a local of this test, so the pointer must
        // not stay behind. The height of 50 and the code BC01 still stand from the last row, so
        // only the title and the width are needed for a valid OK.
        TheGlobalOrder().CurrentProductTemplate = nullptr;
        d.Type(kCreatorDocumentTitleWidgetID, PMString("   "));  // spaces are a title
        d.Type(kCreatorWidthWidgetID, PMString("90"));
        d.OK();
        EXPECT_FALSE(d.IsOpen());
    }));
}

// Where a pop-up's text matches an item of the product, the item's own spelling and code are
// stored; where it does not, the name from the starting description stays.
TEST_F(CreatorDialogTest, OKCopiesTheChoicesIntoTheDescription) {
    DovaroMetaData start = NewProduct();
    // The seed values differ from anything the product holds, so they show which fields were
    // replaced. The printing names survive, while the codes KT and KS give way to P1 and N, which
    // the dialog set while opening.
    start.PrintingType = "Kept type";
    start.PrintingTypeCode = "KT";
    start.PrintingColors = "Kept colours";
    start.PrintingSpotCode = "KS";
    start.ProductDescription = "old";
    // The NCR gate (text 36) and answer (text 37) are the NCR handler's.
    start.NCRPaperDifferOption = "Y";
    start.NCRSummary = "y";
    start.DocumentPageNum = "3";
    DovaroMetaData confirmed;
    ASSERT_TRUE(Open(
        start,
        [](DialogScript& d) {
            FillValid(d);
            d.Type(kCreatorDescriptionWidgetID, PMString(""));
            d.Type(kCreatorBleedTopWidgetID, PMString("3mm"));
            FillPopUp(d, kCreatorPrintingTypeWidgetID, {"Screen"}, 0);  // no such printing type
            // The entry snow at index 1 is found in any case and confirmed as Snow with the code
            // SNOW; in the same way WHITE becomes White with the code W, and index 1 of the
            // weights gives 300.
            FillPopUp(d, kCreatorPaperWidgetID, {"Art", "snow"}, 1);
            FillPopUp(d, kCreatorPaperColorWidgetID, {"WHITE"}, 0);
            FillPopUp(d, kCreatorPaperWeightWidgetID, {"250", "300"}, 1);
            d.OK();
        },
        &confirmed));
    EXPECT_EQ(confirmed.Category1, PMString("명함"));
    EXPECT_EQ(confirmed.Category2, PMString("Business cards"));
    EXPECT_EQ(confirmed.Category3, PMString("Standard business card"));
    EXPECT_EQ(confirmed.ProductName, PMString("Cards"));
    // Only an empty description becomes N/A. A single space counts as text and is kept, as the
    // second run below shows.
    EXPECT_EQ(confirmed.ProductDescription, PMString("N/A"));
    EXPECT_EQ(confirmed.ProductCode, PMString("BC01"));
    EXPECT_EQ(confirmed.PaperWidth, PMString("90"));
    EXPECT_EQ(confirmed.PaperHeight, PMString("50"));
    EXPECT_EQ(confirmed.BleedTop, PMString("3mm"));  // as typed
    EXPECT_EQ(confirmed.PrintingType, PMString("Kept type"));
    // The codes as the printing fill at opening left them.
    EXPECT_EQ(confirmed.PrintingTypeCode, PMString("P1"));
    EXPECT_EQ(confirmed.PrintingColors, PMString("Kept colours"));
    EXPECT_EQ(confirmed.PrintingSpotCode, PMString("N"));
    EXPECT_EQ(confirmed.Paper, PMString("Snow"));
    EXPECT_EQ(confirmed.PaperCode, PMString("SNOW"));
    EXPECT_EQ(confirmed.PaperColor, PMString("White"));
    EXPECT_EQ(confirmed.PaperColorCode, PMString("W"));
    EXPECT_EQ(confirmed.PaperWeight, PMString("300"));
    EXPECT_EQ(confirmed.NCRPaperDifferOption, PMString("Y"));
    EXPECT_EQ(confirmed.NCRSummary, PMString("y"));
    EXPECT_EQ(confirmed.DocumentPageNum, PMString("3"));

    // The same start is used again, so the description is the only input meant to differ in the
    // result that is checked.
    ASSERT_TRUE(Open(
        start,
        [](DialogScript& d) {
            FillValid(d);
            d.Type(kCreatorDescriptionWidgetID, PMString(" "));
            d.OK();
        },
        &confirmed));
    EXPECT_EQ(confirmed.ProductDescription, PMString(" "));
}

// Cancel hands nothing back and drops the post-press choices made meanwhile.
TEST_F(CreatorDialogTest, CancelDropsThePostPressChoices) {
    InterfacePtr<IDovaroCreatorUtil> creator(UtilsBoss::QueryUtils<IDovaroCreatorUtil>());
    DovaroMetaData start = NewProduct("Before");
    EXPECT_FALSE(Open(start, [](DialogScript& d) {
        ProductItemQX* product = TheGlobalOrder().CurrentProduct.get();
        ASSERT_TRUE(product);
        // The choices hang on the shared product, which outlives the dialog, so closing it does
        // not remove them: Cancel has to empty them.
        product->PostPressChoices[PMString("F")] = std::make_unique<PostPressInfo>();
        d.Type(kCreatorDocumentTitleWidgetID, PMString("After"));
        d.Cancel();
    }));
    ASSERT_TRUE(TheGlobalOrder().CurrentProduct);
    EXPECT_TRUE(TheGlobalOrder().CurrentProduct->PostPressChoices.empty());
    // The utility still holds the description the dialog was opened with; the typed title never
    // reached it.
    EXPECT_EQ(creator->GetInfo().ProductName, PMString("Before"));
}

TEST_F(CreatorDialogTest, TheDialogIsNamedForANewOrAModifiedProduct) {
    for (int16 modify : {0, 1}) {
        DovaroMetaData start = NewProduct();
        start.IsModifyMode = modify;
        // Names and a code that the registry holds, so that modify mode has a full set of choices
        // to restore.
        start.Category1 = "명함";
        start.Category2 = "Business cards";
        start.Category3 = "Standard business card";
        start.ProductCode = "BC01";
        Open(start, [modify](DialogScript& d) {
            EXPECT_EQ(d.Title(),
                      Shown(modify ? "0xeC400kDovaroModifyDialogTitleKey" : "0xeC400kDovaroCreatorDialogTitleKey"));
            EXPECT_EQ(d.Text(kOKButtonWidgetID),
                      Shown(modify ? "0xeC400kOrderProductModifyTextKey" : "0xeC400kOrderProductOpenTextKey"));
            d.Cancel();
        });
    }
}

// ---------------------------------------------------------------------------
// Tabs and panes

TEST(CreatorTabLayout, CentresTheTitlesInTheRoomThePicturesLeave) {
    // Titles stand 125 apart, and n of them take n * 125 - 5. Two take 245; the room from 150 to
    // 900 has its middle at 525, and 525 - 122.5 = 402.5. Four take 495, so 525 - 247.5 = 277.5.
    // Without pictures the room is the full 1000, the middle is 500 and the result 377.5.
    const PMRect header(0, 0, 150, 40), logo(900, 0, 1000, 40);
    EXPECT_DOUBLE_EQ(FirstTabTitleLeft(&header, &logo, 2), 402.5);
    EXPECT_DOUBLE_EQ(FirstTabTitleLeft(&header, &logo, 4), 277.5);
    EXPECT_DOUBLE_EQ(FirstTabTitleLeft(nil, nil, 2), 377.5);
}

TEST_F(CreatorDialogTest, TheTabRowAndPanesWhenTheDialogOpens) {
    Open(NewProduct(), [](DialogScript& d) {
        // The real widgets give the same position as the layout test above works out for two
        // titles; the second title follows 125 further right.
        EXPECT_DOUBLE_EQ(d.Widget(kCreatorFirstTabTitleWidgetID)->GetFrame().Left(), 402.5);
        EXPECT_DOUBLE_EQ(d.Widget(kCreatorSecondTabTitleWidgetID)->GetFrame().Left(), 527.5);
        EXPECT_EQ(d.Text(kCreatorFirstTabTitleWidgetID), Shown("0xeC400kTabStandardPrintStaticTextKey"));
        // An ordinary product has two tabs, so the other two titles are hidden and take no clicks.
        EXPECT_FALSE(d.IsVisible(kCreatorThirdTabTitleWidgetID));
        EXPECT_FALSE(d.IsEnabled(kCreatorFourthTabTitleWidgetID));
        EXPECT_TRUE(Selected(d, kCreatorFirstTabTitleWidgetID));
        EXPECT_EQ(TheGlobalOrder().GridSource, 0);
        EXPECT_EQ(TheGlobalOrder().GridCellLayout, 1);
        // The print tab's pane has no search row.
        EXPECT_EQ(d.Widget(kCreatorGridPaneWidgetID)->GetFrame().Bottom(), 700);
        // Without the search row the grid and its scroll bar end 5 above the pane's lower edge;
        // with the row all three end together at 600.
        EXPECT_EQ(d.Widget(kCreatorGridWidgetID)->GetFrame().Bottom(), 695);
        EXPECT_EQ(d.Widget(kCreatorGridScrollBarWidgetID)->GetFrame().Bottom(), 695);
        EXPECT_FALSE(d.IsVisible(kCreatorSearchRowWidgetID));
        // An ordinary product shows its printing and paper choices.
        EXPECT_TRUE(d.IsVisible(kCreatorPrintingColorsWidgetID));
        EXPECT_TRUE(d.IsVisible(kCreatorPaperWeightWidgetID));
        EXPECT_TRUE(d.IsVisible(kCreatorPrintingTypeWidgetID));
        EXPECT_FALSE(d.IsVisible(kCreatorNCRButtonWidgetID));
        EXPECT_FALSE(d.IsVisible(kCreatorNCRSummaryWidgetID));
        EXPECT_EQ(d.Picture(kCreatorHeaderPictureWidgetID), kCreatorHeaderPictureRsrcID);
        d.Cancel();
    });
}

TEST_F(CreatorDialogTest, ClickingATabTitleSwitchesOnlyToAnotherTab) {
    Open(NewProduct(), [](DialogScript& d) {
        d.Click(kCreatorFirstTabTitleWidgetID);  // already selected
        EXPECT_TRUE(Selected(d, kCreatorFirstTabTitleWidgetID));
        // The first title is selected yet carries the plain picture: a click on the current tab is
        // ignored, so no change of picture follows. Only the switch below brings in the selected
        // picture, and it puts the plain one back on the tab that was left.
        EXPECT_EQ(d.Picture(kCreatorFirstTabTitleWidgetID), kTabTitlePictureRsrcID);
        d.Click(kCreatorSecondTabTitleWidgetID);
        EXPECT_TRUE(Selected(d, kCreatorSecondTabTitleWidgetID));
        EXPECT_FALSE(Selected(d, kCreatorFirstTabTitleWidgetID));
        EXPECT_EQ(d.Picture(kCreatorSecondTabTitleWidgetID), kTabTitleSelectedPictureRsrcID);
        EXPECT_EQ(d.Picture(kCreatorFirstTabTitleWidgetID), kTabTitlePictureRsrcID);
        d.Cancel();
    });
    // While a product is being modified the tabs are locked, so the click leaves the selection
    // where it was.
    DovaroMetaData modify = NewProduct();
    modify.IsModifyMode = 1;
    modify.ProductCode = "BC01";
    Open(modify, [](DialogScript& d) {
        d.Click(kCreatorSecondTabTitleWidgetID);
        EXPECT_FALSE(Selected(d, kCreatorSecondTabTitleWidgetID));
        EXPECT_TRUE(Selected(d, kCreatorFirstTabTitleWidgetID));
        d.Cancel();
    });
}

// The template tabs' pane makes room for the search row; an NCR product
// shows its button and summary in place of the colour and paper choices.
TEST_F(CreatorDialogTest, PanesAndChoicesFollowTheirSwitches) {
    Open(NewProduct(), [](DialogScript& d) {
        InterfacePtr<IObserver> observer(d.Panel(), IID_IOBSERVER);
        // The two layout methods are not part of IObserver, so the test needs the class itself.
        // The cast holds only because this panel's observer is of that class, and the InterfacePtr
        // has to stay in scope as long as the plain pointer is used.
        auto* creator = static_cast<DovaroXCreatorDialogObserver*>(observer.get());
        creator->LayoutGridPane(kTrue);
        EXPECT_EQ(d.Widget(kCreatorGridPaneWidgetID)->GetFrame().Bottom(), 600);
        EXPECT_EQ(d.Widget(kCreatorGridWidgetID)->GetFrame().Bottom(), 600);
        EXPECT_EQ(d.Widget(kCreatorGridScrollBarWidgetID)->GetFrame().Bottom(), 600);
        EXPECT_TRUE(d.IsVisible(kCreatorSearchRowWidgetID));
        EXPECT_TRUE(d.IsVisible(kCreatorSearchButtonWidgetID));
        // Switching back has to bring the opening layout again, so repeated calls must not add up.
        creator->LayoutGridPane(kFalse);
        EXPECT_EQ(d.Widget(kCreatorGridPaneWidgetID)->GetFrame().Bottom(), 700);
        EXPECT_FALSE(d.IsVisible(kCreatorSearchRowWidgetID));

        creator->ShowPrintingChoices(kFalse);
        // The printing type is not in this list because it stays on show for NCR products. The
        // others must be both hidden and disabled.
        for (WidgetID id : {kCreatorPrintingColorsWidgetID, kCreatorPrintingSpotWidgetID, kCreatorPaperLabelWidgetID,
                            kCreatorPaperWidgetID, kCreatorPaperColorWidgetID, kCreatorPaperWeightWidgetID}) {
            EXPECT_FALSE(d.IsVisible(id)) << std::hex << id.Get();
            EXPECT_FALSE(d.IsEnabled(id)) << std::hex << id.Get();
        }
        EXPECT_TRUE(d.IsVisible(kCreatorPrintingTypeWidgetID));
        EXPECT_TRUE(d.IsVisible(kCreatorNCRButtonWidgetID));
        EXPECT_TRUE(d.IsEnabled(kCreatorNCRSummaryWidgetID));
        d.Cancel();
    });
}

// Gives Draw a port that records its operations, so a test can read the fills, strokes and texts
// afterwards. The port is a member, so the view port has to stay in scope while the records are
// read.
class RecordingViewPort : public IViewPort {
public:
    GraphicsPort* GetGraphicsPort() override { return &fPort; }
    GraphicsPort fPort;
};

// The current tab: filled in colour 20, outlined open at the bottom in
// colour 2, its text (centred) and underline in 17; a plain tab: filled in
// 3, text in 12.
TEST_F(CreatorDialogTest, TabTitlesDrawTheCurrentTabHighlighted) {
    Open(NewProduct(), [](DialogScript& d) {
        d.Click(kCreatorSecondTabTitleWidgetID);
        for (bool current : {true, false}) {
            // A new view port for each pass keeps the operations of the two titles apart, so the
            // counts below belong to one title.
            RecordingViewPort viewPort;
            d.Widget(current ? kCreatorSecondTabTitleWidgetID : kCreatorFirstTabTitleWidgetID)->Draw(&viewPort, nil);
            const GraphicsPort& port = viewPort.fPort;
            const std::vector<PortOp> fills = port.Ops(PortOp::kFill);
            ASSERT_EQ(fills.size(), 1u);
            EXPECT_EQ(fills[0].colour, HostDrawing::InterfaceColor(current ? 20 : 3));
            const std::vector<PortOp> texts = port.Ops(PortOp::kText);
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].colour, HostDrawing::InterfaceColor(current ? 17 : 12));
            EXPECT_EQ(texts[0].alignment, 6);
            EXPECT_EQ(texts[0].text, Shown(current ? "0xeC400kTabStandardTemplateStaticTextKey"
                                                   : "0xeC400kTabStandardPrintStaticTextKey"));
            // The current tab strokes twice, first the outline and then the underline, so back()
            // is the underline in both cases. A plain tab draws its underline in the colour of its
            // fill, 3, so the line does not stand out.
            const std::vector<PortOp> strokes = port.Ops(PortOp::kStroke);
            ASSERT_EQ(strokes.size(), current ? 2u : 1u);
            if (current) {
                EXPECT_EQ(strokes[0].interfaceColour, 2);
                EXPECT_EQ(strokes[0].points.size(), 4u);  // no bottom edge
            }
            EXPECT_EQ(strokes.back().colour, HostDrawing::InterfaceColor(current ? 17 : 3));
            EXPECT_EQ(strokes.back().width, 2);
            EXPECT_EQ(port.Depth(), 0);
        }
        d.Cancel();
    });
}

// ---------------------------------------------------------------------------
// Categories and product

TEST(CreatorCategoryRestore, MatchesStoredNames) {
    // Case is ignored and the last match wins, so b gives index 2 although index 1 is spelled
    // exactly so. An unknown name gives 0, the same as a match in first place, so a caller that
    // needs the difference has to find out by other means.
    const K2Vector<PMString> names = {PMString("A형"), PMString("b"), PMString("B")};
    EXPECT_EQ(RestoredIndex(names, PMString("a형")), 0);
    EXPECT_EQ(RestoredIndex(names, PMString("b")), 2);  // the later of two
    EXPECT_EQ(RestoredIndex(names, PMString("zz")), 0);
    // The ending is added once at most, and an empty name stays empty instead of becoming the
    // ending alone.
    EXPECT_EQ(WithTypeSuffix(PMString("A")), PMString("A형"));
    EXPECT_EQ(WithTypeSuffix(PMString("A형")), PMString("A형"));
    EXPECT_EQ(WithTypeSuffix(PMString()), PMString());
}

// Each pick refills the pop-ups below it, selects their first entries and fetches the product this
// leads to, so one pick in the first category already changes CurrentProduct and the code on show.
TEST_F(CreatorDialogTest, TheCategoriesListTheRegistryAndFetchTheChosenProduct) {
    Open(NewProduct(), [](DialogScript& d) {
        EXPECT_EQ(Entries(d, kCreatorCategory1WidgetID), (Names{"명함", "Print", "Forms"}));
        EXPECT_EQ(Entries(d, kCreatorCategory2WidgetID), (Names{"Business cards"}));
        EXPECT_EQ(Entries(d, kCreatorCategory3WidgetID), (Names{"Standard business card"}));
        EXPECT_EQ(Text(d, kCreatorProductCodeWidgetID), "BC01");
        EXPECT_EQ(Text(d, kCreatorDocumentTitleWidgetID), "Summer flyer");
        // Index 1 is Print: its first second category is Flyers, whose first product is FL01.
        d.Pick(kCreatorCategory1WidgetID, 1);
        EXPECT_EQ(Entries(d, kCreatorCategory2WidgetID), (Names{"Flyers", "Books", "Stickers"}));
        EXPECT_EQ(Entries(d, kCreatorCategory3WidgetID), (Names{"Flyer"}));
        ASSERT_TRUE(TheGlobalOrder().CurrentProduct);
        EXPECT_EQ(TheGlobalOrder().CurrentProduct->ProductCode, PMString("FL01"));
        // The code shown is the fetched product's, so OK confirms that one.
        EXPECT_EQ(Text(d, kCreatorProductCodeWidgetID), "FL01");
        d.Pick(kCreatorCategory2WidgetID, 1);
        EXPECT_EQ(Entries(d, kCreatorCategory3WidgetID), (Names{"Perfect-bound book"}));
        EXPECT_EQ(TheGlobalOrder().CurrentProduct->ProductCode, PMString("G4"));
        // Even with the search row shown, its buttons act only on the template tab.
        InterfacePtr<IObserver> observer(d.Panel(), IID_IOBSERVER);
        // Shows the search row by hand, as the print tab keeps it hidden and the buttons could not
        // be pressed otherwise.
        static_cast<DovaroXCreatorDialogObserver*>(observer.get())->LayoutGridPane(kTrue);
        d.Press(kCreatorSearchButtonWidgetID);
        d.Press(kCreatorDeleteTemplateButtonWidgetID);
        d.Cancel();
    });
    // Nothing of the template search or delete runs on the print tab.
    EXPECT_EQ(CountLines("base: RequestTemplateList"), 0);
    EXPECT_EQ(CountLines("base: DeleteQXTemplate"), 0);
}

// A registry of one first category whose product names may be empty, and
// whose second product has no record at the service.
std::unique_ptr<DovaroProductRegistry> HandMadeRegistry() {
    // The tree is owned from the top down, and a local pointer is empty once it has been moved, so
    // each level has to be filled before it goes into its parent.
    auto registry = std::make_unique<DovaroProductRegistry>();
    auto group = std::make_unique<ProductTaxonomyGroup>();
    auto books = std::make_unique<ProductTaxonomyEntry>();
    books->Name = "Books";
    auto empty = std::make_unique<ProductTaxonomyEntry>();  // a nameless second category is not listed
    auto bound = std::make_unique<ProductTaxonomyEntry>();
    bound->Name = "Bound";
    // Writes into bound through a reference, so both calls have to come before bound is moved into
    // books.
    auto add = [&](const char* name, const char* code) {
        auto p = std::make_unique<ProductTaxonomyProduct>();
        p->Name = name;
        p->Code = code;
        bound->Products.push_back(std::move(p));
    };
    add("", "G4");
    add("Lost", "ZZ99");
    books->Entries.push_back(std::move(empty));
    books->Entries.push_back(std::move(bound));
    group->Entries.push_back(std::move(books));
    registry->Groups.push_back(std::move(group));
    return registry;
}

TEST_F(CreatorDialogTest, ABookProductShowsFourTabsAndAFailedFetchNoCode) {
    // Has to be in place before Open, as the pop-ups are filled from the registry while the dialog
    // opens.
    TheGlobalOrder().ProductRegistry = HandMadeRegistry();
    Open(NewProduct(), [](DialogScript& d) {
        EXPECT_EQ(Entries(d, kCreatorCategory2WidgetID), (Names{"Bound"}));
        EXPECT_EQ(Entries(d, kCreatorCategory3WidgetID), (Names{"", "Lost"}));
        EXPECT_EQ(Text(d, kCreatorProductCodeWidgetID), "G4");
        // Whatever the product, the dialog opens with two titles.
        EXPECT_FALSE(d.IsVisible(kCreatorThirdTabTitleWidgetID));
        // Picks the only first category again, which runs the cascade anew. This time the tab row
        // follows the product G4 and grows to four titles.
        d.Pick(kCreatorCategory1WidgetID, 0);
        EXPECT_TRUE(d.IsVisible(kCreatorThirdTabTitleWidgetID));
        EXPECT_TRUE(d.IsEnabled(kCreatorFourthTabTitleWidgetID));
        EXPECT_EQ(d.Text(kCreatorFirstTabTitleWidgetID), Shown("0xeC400kTabBookBodyPrintStaticTextKey"));
        EXPECT_EQ(d.Text(kCreatorThirdTabTitleWidgetID), Shown("0xeC400kTabBookCoverPrintStaticTextKey"));
        EXPECT_DOUBLE_EQ(d.Widget(kCreatorFirstTabTitleWidgetID)->GetFrame().Left(), 277.5);
        // The fourth title starts three steps of 125 after the first, at 652.5.
        EXPECT_DOUBLE_EQ(d.Widget(kCreatorFourthTabTitleWidgetID)->GetFrame().Left(), 277.5 + 3 * 125);
        // The entry Lost has the code ZZ99. Its fetch fails, which clears both the code on show
        // and CurrentProduct, so the OK below stops at the third category.
        d.Pick(kCreatorCategory3WidgetID, 1);
        EXPECT_EQ(Text(d, kCreatorProductCodeWidgetID), "");
        EXPECT_FALSE(TheGlobalOrder().CurrentProduct);
        d.OK();
        EXPECT_EQ(d.LastValidationFailure(), kCreatorCategory3WidgetID);
        d.Cancel();
    });
}

TEST_F(CreatorDialogTest, AnEmptyRegistryGivesEmptyPopUpsAndNoProduct) {
    TheGlobalOrder().ProductRegistry = std::make_unique<DovaroProductRegistry>();
    Open(NewProduct(), [](DialogScript& d) {
        for (WidgetID id : {kCreatorCategory1WidgetID, kCreatorCategory2WidgetID, kCreatorCategory3WidgetID})
            EXPECT_TRUE(Entries(d, id).empty());
        EXPECT_FALSE(TheGlobalOrder().CurrentProduct);
        d.Cancel();
    });
    // With nothing chosen there is no code to ask for, so no product request may go out.
    EXPECT_EQ(CountLines("base: RequestGet https://print.dovaro.example/v1/product/"), 0);
}

// Modifying a product restores the stored choices. Names are looked up as
// they are stored, in any case; a second category also with "형" appended
// when it is not listed as it is; a name the registry does not hold is added
// after the registry's names and selected, and the stored code stays shown.
TEST_F(CreatorDialogTest, ModifyingAProductRestoresItsChoices) {
    typedef std::vector<std::string> Names;
    const struct {
        const char *category1, *category2, *category3, *code;
        // True builds a registry whose second category carries the ending 형; false uses the one
        // that comes with maker M01.
        bool suffixedRegistry;
        Names entries1, entries2, entries3;
        // Counted from 0; -1 means that nothing is selected.
        int32 selected1, selected2, selected3;
        // Whether the stored code leads to a product. It does not depend on the names: G4 is
        // fetched even where the stored names are gone from the registry.
        bool fetched;
    } cases[] = {
        {"PRINT", "Books", "perfect-bound book", "G4", false, {"명함", "Print", "Forms"},
         {"Flyers", "Books", "Stickers"}, {"Perfect-bound book"}, 1, 1, 0, true},
        {"Print", "Gone", "Old book", "G4", false, {"명함", "Print", "Forms"},
         {"Flyers", "Books", "Stickers", "Gone"}, {"Old book"}, 1, 3, 0, true},
        {"Missing", "Gone", "Old", "ZZ99", false, {"명함", "Print", "Forms", "Missing"}, {"Gone"}, {"Old"}, 3, 0, 0,
         false},
        {"Books", "Bound", "Book", "G4", true, {"Books"}, {"Bound형"}, {"Book"}, 0, 0, 0, true},
        {"Books", "", "", "G4", true, {"Books"}, {"Bound형"}, {}, 0, 0, -1, true},  // an empty list selects nothing
    };
    // Gone is not among Flyers, Books and Stickers, so it is added as the fourth entry with index
    // 3. It has no products to list, so Old book stands alone below it at index 0. Bound is not
    // listed as it is, but Bound형 is, so that entry is chosen and nothing is added. An empty
    // second name falls on the first entry, and an empty third name leaves its pop-up without
    // entries.
    for (const auto& c : cases) {
        if (c.suffixedRegistry) {
            auto registry = std::make_unique<DovaroProductRegistry>();
            auto group = std::make_unique<ProductTaxonomyGroup>();
            auto books = std::make_unique<ProductTaxonomyEntry>();
            books->Name = "Books";
            auto bound = std::make_unique<ProductTaxonomyEntry>();
            bound->Name = PMString(u"Bound형");
            auto book = std::make_unique<ProductTaxonomyProduct>();
            book->Name = "Book";
            book->Code = "G4";
            bound->Products.push_back(std::move(book));
            books->Entries.push_back(std::move(bound));
            group->Entries.push_back(std::move(books));
            registry->Groups.push_back(std::move(group));
            // The global takes over the new registry and frees the one it held before.
            TheGlobalOrder().ProductRegistry = std::move(registry);
        } else {
            UseMaker("M01");
        }
        DovaroMetaData stored = NewProduct("Stored");
        // Makes the dialog look up the stored names instead of starting with the first entries.
        stored.IsModifyMode = 1;
        stored.Category1 = c.category1;
        stored.Category2 = c.category2;
        stored.Category3 = c.category3;
        stored.ProductCode = c.code;
        stored.ProductDescription = "A stored description";
        Open(stored, [&](DialogScript& d) {
            EXPECT_EQ(Entries(d, kCreatorCategory1WidgetID), c.entries1) << c.category1;
            EXPECT_EQ(Entries(d, kCreatorCategory2WidgetID), c.entries2) << c.category2;
            EXPECT_EQ(Entries(d, kCreatorCategory3WidgetID), c.entries3) << c.category3;
            EXPECT_EQ(d.Selected(kCreatorCategory1WidgetID), c.selected1) << c.category1;
            EXPECT_EQ(d.Selected(kCreatorCategory2WidgetID), c.selected2) << c.category2;
            EXPECT_EQ(d.Selected(kCreatorCategory3WidgetID), c.selected3) << c.category3;
            // The stored code remains even when its fetch fails, as for ZZ99. For a new product a
            // failed fetch empties it.
            EXPECT_EQ(Text(d, kCreatorProductCodeWidgetID), c.code);
            EXPECT_EQ(Text(d, kCreatorDocumentTitleWidgetID), "Stored");
            EXPECT_EQ(Text(d, kCreatorDescriptionWidgetID), "A stored description");
            // A unique_ptr turns into bool only when asked to, so the comparison needs the
            // explicit conversion.
            EXPECT_EQ(bool(TheGlobalOrder().CurrentProduct), c.fetched) << c.code;
            d.Cancel();
        });
    }
}

// ---------------------------------------------------------------------------
// The observer's frame

// The observer follows the tab titles, the grid, the buttons, pop-ups, bleed
// fields and the 30 post-press boxes; closing unchecks the boxes quietly and
// lets go of all of them.
TEST_F(CreatorDialogTest, TheObserverFollowsItsWidgetsAndLetsGoOnClose) {
    Open(NewProduct(), [](DialogScript& d) {
        InterfacePtr<IObserver> observer(d.Panel(), IID_IOBSERVER);
        ASSERT_TRUE(observer);
        // Asks the widget's subject whether this observer is attached for one protocol. A widget
        // without a subject counts as not attached, so the checks for false would also pass if the
        // widget were absent.
        auto attached = [&](const WidgetID& id, const PMIID& protocol) {
            InterfacePtr<ISubject> subject(d.Widget(id), IID_ISUBJECT);
            return subject && subject->IsAttached(observer, protocol);
        };
        std::vector<std::pair<WidgetID, PMIID>> followed = {
            {kCreatorFirstTabTitleWidgetID, IID_ICREATORTABPROTOCOL},
            {kCreatorFourthTabTitleWidgetID, IID_ICREATORTABPROTOCOL},
            {kCreatorGridWidgetID, IID_ICREATORGRIDPROTOCOL},
            {kCreatorSearchButtonWidgetID, IID_IBOOLEANCONTROLDATA},
            {kCreatorDeleteTemplateButtonWidgetID, IID_IBOOLEANCONTROLDATA},
            {kCreatorCategory2WidgetID, IID_ISTRINGLISTCONTROLDATA},
            {kCreatorBleedOutsideWidgetID, IID_ITEXTCONTROLDATA},
            {kBleedPictureWidgetID, IID_IBOOLEANCONTROLDATA},
            {kCreatorSpareListWidgetID, IID_ISTRINGLISTCONTROLDATA},
            {kCreatorPrintingSpotWidgetID, IID_ISTRINGLISTCONTROLDATA},
            {kCreatorNCRButtonWidgetID, IID_IBOOLEANCONTROLDATA}};
        // The IDs of the boxes follow one another, and the last one is included.
        for (uint32 id = kCreatorFirstPostPressBoxWidgetID.Get(); id <= kCreatorLastPostPressBoxWidgetID.Get(); ++id)
            followed.emplace_back(WidgetID(id), IID_ITRISTATECONTROLDATA);
        for (const auto& w : followed)
            EXPECT_TRUE(attached(w.first, w.second)) << std::hex << w.first.Get();
        // Typing a width or a search text is not meant to call the observer, so these two fields
        // stay unattached.
        EXPECT_FALSE(attached(kCreatorWidthWidgetID, IID_ITEXTCONTROLDATA));
        EXPECT_FALSE(attached(kCreatorSearchBoxWidgetID, IID_ITEXTCONTROLDATA));

        // The two ends of the range are checked, as a loop that stopped one short would leave one
        // of them behind.
        for (const WidgetID& box : {kCreatorFirstPostPressBoxWidgetID, kCreatorLastPostPressBoxWidgetID}) {
            InterfacePtr<ITriStateControlData> state(d.Widget(box), IID_ITRISTATECONTROLDATA);
            // Checks the box without redrawing or notifying, so the observer does not start a
            // post-press choice here.
            state->Select(kFalse, kFalse);
        }
        const size_t alerts = AlertKeys().size();
        // Called by hand while the dialog is still open, so that the widgets can be looked at
        // afterwards.
        observer->AutoDetach();
        EXPECT_EQ(AlertKeys().size(), alerts);  // unchecked quietly: no removal question
        for (const auto& w : followed)
            EXPECT_FALSE(attached(w.first, w.second)) << std::hex << w.first.Get();
        for (uint32 id = kCreatorFirstPostPressBoxWidgetID.Get(); id <= kCreatorLastPostPressBoxWidgetID.Get(); ++id)
            EXPECT_FALSE(d.IsChecked(WidgetID(id)));
        // Closing the dialog lets go of the widgets too, so the observer is attached again first
        // and finds the state it had before the test stepped in.
        observer->AutoAttach();
        d.Cancel();
    });
}

// The header picture is the plug-in's own; the maker's logo is the saved one.
TEST_F(CreatorDialogTest, TheHeaderShowsTheSavedMakersLogo) {
    Open(NewProduct(), [](DialogScript& d) {
        EXPECT_EQ(d.Picture(kCreatorHeaderPictureWidgetID), kCreatorHeaderPictureRsrcID);
        InterfacePtr<ISysFileData> logo(d.Widget(kCreatorMakerLogoWidgetID), IID_ISYSFILEDATA);
        ASSERT_TRUE(logo);
        // Without saved maker values the logo widget is there but names no file.
        EXPECT_TRUE(logo->GetSysFile().IsEmpty());
        d.Cancel();
    });
    K2Vector<WideString> saved;
    // The list carries no names, so the values are told apart by their place; the logo's path is
    // the first.
    for (const char* v : {"/logos/M01.png", "NoSkip", "DVP", "order.dovaro.example", "M01"})
        saved.push_back(WideString(v));
    // Saved between the two dialogs: the first has already closed, so the logo can only appear if
    // the second reads the settings while opening.
    ASSERT_EQ(Utils<IDovaroOrderSettingsUtils>()->SetValues(saved), kSuccess);
    Open(NewProduct(), [](DialogScript& d) {
        InterfacePtr<ISysFileData> logo(d.Widget(kCreatorMakerLogoWidgetID), IID_ISYSFILEDATA);
        // Only the paths are compared, so this check needs no picture to exist there.
        EXPECT_EQ(logo->GetSysFile(), FileUtils::PMStringToSysFile(PMString("/logos/M01.png")));
        d.Cancel();
    });
}

}  // namespace
