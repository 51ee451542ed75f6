// The template search box: Enter presses the search button, other keys do
// not, and a text change while Enter is still noted presses it too.
#include "GridSession.h"

namespace {

class SearchBoxTest : public GridSession {
protected:
    static int32 Presses() {
        return Broadcasts(kCreatorSearchButtonWidgetID, kTrueStateMessage, IID_IBOOLEANCONTROLDATA);
    }
};

TEST_F(SearchBoxTest, EnterPressesTheSearchButtonAndLettersDoNot) {
    Start();
    Run([](DialogScript& d) {
        d.Key(kCreatorSearchBoxWidgetID, 'a');
        d.Key(kCreatorSearchBoxWidgetID, 'b');
        EXPECT_EQ("ab", d.Text(kCreatorSearchBoxWidgetID).GetUTF8String());
        EXPECT_EQ(0, Presses());
        d.Key(kCreatorSearchBoxWidgetID, 13);
        EXPECT_EQ(1, Presses());
        EXPECT_EQ("ab", d.Text(kCreatorSearchBoxWidgetID).GetUTF8String());

        // Still noted: a change made by code presses it as well; the next key clears it.
        InterfacePtr<ITextControlData> text(d.Widget(kCreatorSearchBoxWidgetID), IID_ITEXTCONTROLDATA);
        text->SetString(PMString("abc"), kTrue, kTrue);
        EXPECT_EQ(2, Presses());
        d.Key(kCreatorSearchBoxWidgetID, 10);
        EXPECT_EQ(3, Presses());
        d.Key(kCreatorSearchBoxWidgetID, 'x');
        text->SetString(PMString("y"), kTrue, kTrue);
        EXPECT_EQ(3, Presses());
        d.OK();
    });
}

TEST_F(SearchBoxTest, WithoutTheButtonNothingIsPressed) {
    // The row's button is renumbered, so the row has no button 0xEC449.
    Start();
    Run([](DialogScript& d) {
        InterfacePtr<IPanelControlData> row(d.Widget(kGridTestSearchRowWidgetID), IID_IPANELCONTROLDATA);
        IControlView* button = row->FindWidget(kCreatorSearchButtonWidgetID, 9999);
        ASSERT_TRUE(button);
        button->SetWidgetID(WidgetID(0xEC44A));
        d.Key(kCreatorSearchBoxWidgetID, 13);
        EXPECT_EQ(0, Presses());
        EXPECT_EQ(0, Broadcasts(WidgetID(0xEC44A), kTrueStateMessage, IID_IBOOLEANCONTROLDATA));
        d.OK();
    });
}

}  // namespace
