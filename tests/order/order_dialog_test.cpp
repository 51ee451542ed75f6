// The order dialog through the scripted user: what it shows for an order,
// the unit and preset choices, the price check with the service's answer,
// and that only a checked, positive price lets the order be confirmed.
#include "CartAndPriceRequests.h"
#include "IDovaroOrderDialogRunUtils.h"
#include "OrderCartSession.h"
#include "OrderDialog.h"
#include "Widgets.h"

namespace {

std::vector<std::string> Texts(const K2Vector<PMString>& list) {
    std::vector<std::string> texts;
    for (const PMString& s : list)
        texts.push_back(s.GetUTF8String());
    return texts;
}
std::vector<std::string> Texts(const std::vector<PMString>& list) {
    std::vector<std::string> texts;
    for (const PMString& s : list)
        texts.push_back(s.GetUTF8String());
    return texts;
}

class OrderDialogTest : public OrderCartSession {
protected:
    void SetUp() override {
        OrderCartSession::SetUp();
        Start(Setting("serviceFixtureFolder", FixtureFolder()) + ", " + Setting("workFolder", fHome.Path() + "work"));
        UseMakers();
        DocHarness::MakeDocument();
        // The document's order description is the base plug-in's; here it is
        // simply there and takes the changes.
        for (const char* op : {"GetDocMetaData", "PutDocMetaData", "UpdateDocMetaData"})
            HostRecorder::ScriptResult(op, 0);
    }
    void TearDown() override {
        for (const char* op : {"GetDocMetaData", "PutDocMetaData", "UpdateDocMetaData"})
            HostRecorder::ClearResult(op);
        OrderCartSession::TearDown();
    }
    // Runs the dialog on the order; false when it was cancelled.
    bool Run(const DovaroOrderRegInfo& order, ScriptedUser::DialogAction script, DovaroOrderRegInfo* confirmed) {
        InterfacePtr<IDovaroOrderDialogRunUtils> run(UtilsBoss::QueryUtils<IDovaroOrderDialogRunUtils>());
        EXPECT_TRUE(run);
        if (!run) return false;
        ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroOrderDialogRsrcID, std::move(script));
        run->SetInfo(order);
        run->RunDialog();
        if (run->IsCancelled()) return false;
        if (confirmed) *confirmed = run->GetInfo();
        return true;
    }
    static DovaroOrderRegInfo Order() {
        DovaroOrderRegInfo order;
        order.MakerCode = "dvp";
        order.Category1 = "명함";
        order.ProductCode = "BC01";
        order.ProductName = "Standard business card";
        return order;
    }
};

TEST_F(OrderDialogTest, ACheckedPriceLetsTheOrderBeConfirmed) {
    DovaroOrderRegInfo confirmed;
    ASSERT_TRUE(Run(
        Order(),
        [](DialogScript& d) {
            EXPECT_EQ(Texts(d.Entries(kOrderMakerWidgetID)), (std::vector<std::string>{"DVP", "HBP", "SCD", "PLN"}));
            EXPECT_EQ(d.Selected(kOrderMakerWidgetID), 0);
            EXPECT_EQ(d.Text(kOrderServerWidgetID), PMString("order.dovaro.example"));
            EXPECT_EQ(d.Text(kOrderCategory1WidgetID), PMString("명함"));
            EXPECT_EQ(d.Text(kOrderProductNameWidgetID), PMString("Standard business card"));
            EXPECT_EQ(Texts(d.Entries(kOrderUnitWidgetID)), (std::vector<std::string>{"장", "권"}));
            EXPECT_EQ(d.Entries(kOrderQuantityPresetWidgetID).size(), 21u);

            d.Pick(kOrderUnitWidgetID, 1);
            EXPECT_EQ(Texts(d.Entries(kOrderQuantityPresetWidgetID)), Texts(BookQuantityPresets()));
            EXPECT_EQ(d.Text(kOrderUnitHintWidgetID), PMString("권당 100장입니다."));
            EXPECT_EQ(d.Text(kOrderCountWidgetID), PMString());
            d.Pick(kOrderQuantityPresetWidgetID, 3);
            EXPECT_EQ(d.Text(kOrderCountWidgetID), PMString("3"));

            d.OK();  // no name yet
            EXPECT_EQ(d.LastValidationFailure(), kOrderPersonNameWidgetID);
            d.Type(kOrderPersonNameWidgetID, PMString("Kim"));
            d.OK();  // no price yet
            EXPECT_EQ(d.LastValidationFailure(), kOrderPriceWidgetID);

            d.Press(kOrderPriceButtonWidgetID);
            EXPECT_EQ(d.Text(kOrderPriceWidgetID), PMString("1,234,567원"));
            EXPECT_EQ(
                d.Text(kOrderCostWidgetID),
                PMString("Paper: 500,000원\r\nPrinting: 634,567원\r\nPlates: 60,000원\r\nPost-press: 40,000원\r\n"));
            EXPECT_TRUE(d.IsEnabled(kOrderPriceButtonWidgetID));
            d.OK();
            EXPECT_FALSE(d.IsOpen());
        },
        &confirmed));
    EXPECT_EQ(confirmed.MakerCode, PMString("DVP"));
    EXPECT_EQ(confirmed.ServerURL, PMString("order.dovaro.example"));
    EXPECT_EQ(confirmed.PersonName, PMString("Kim"));
    EXPECT_EQ(confirmed.OrderCount, PMString("3"));
    EXPECT_EQ(confirmed.UnitCode, PMString("U04"));
    EXPECT_EQ(confirmed.UnitName, PMString("권"));
    EXPECT_EQ(confirmed.VolumePerUnit, PMString("100"));
    EXPECT_EQ(confirmed.Price, PMString("1234567"));
    EXPECT_EQ(confirmed.PostpressCost, PMString("40000"));
    EXPECT_EQ(confirmed.ProductCode, PMString("BC01"));
}

// A quantity that is no positive number stops the check before anything is
// sent; a failed check shows 0원, which cannot be confirmed; changing the
// unit empties the price again.
TEST_F(OrderDialogTest, NoOrderWithoutAPositiveQuantityAndPrice) {
    DovaroOrderRegInfo order = Order();
    order.MakerCode = "HBP";
    EXPECT_FALSE(Run(
        order,
        [](DialogScript& d) {
            EXPECT_EQ(d.Selected(kOrderMakerWidgetID), 1);
            d.Type(kOrderPersonNameWidgetID, PMString("Kim"));
            for (const char* quantity : {"0", "abc", " "}) {
                d.Type(kOrderCountWidgetID, PMString(quantity));
                d.Press(kOrderPriceButtonWidgetID);
                d.OK();
                EXPECT_EQ(d.LastValidationFailure(), kOrderCountWidgetID) << quantity;
            }
            EXPECT_TRUE(Lines("base: ExportOrderPDFPrice").empty());
            d.Type(kOrderCountWidgetID, PMString("100"));
            d.Press(kOrderPriceButtonWidgetID);  // the service refuses: CF
            EXPECT_EQ(d.Text(kOrderPriceWidgetID), PMString("0원"));
            EXPECT_TRUE(d.IsEnabled(kOrderPriceButtonWidgetID));
            d.OK();
            EXPECT_EQ(d.LastValidationFailure(), kOrderPriceWidgetID);
            d.Pick(kOrderMakerWidgetID, 0);
            EXPECT_EQ(d.Text(kOrderServerWidgetID), PMString("order.dovaro.example"));
            d.Press(kOrderPriceButtonWidgetID);
            EXPECT_EQ(d.Text(kOrderPriceWidgetID), PMString("1,234,567원"));
            d.Pick(kOrderUnitWidgetID, 0);
            EXPECT_EQ(d.Text(kOrderPriceWidgetID), PMString());
            EXPECT_EQ(d.Text(kOrderUnitHintWidgetID), PMString());
            d.Cancel();
        },
        nullptr));
    EXPECT_EQ(AlertTexts(),
              (std::vector<std::string>{"The price could not be checked.\r\rNo price for this quantity."}));
}

// A maker code the list does not have opens with the first maker and no
// address; the drop-down reader gives 0 and the first entry without a
// selection, an empty text for an empty list, and -1 for a widget that is no
// drop-down.
TEST_F(OrderDialogTest, UnknownMakerAndTheDropDownReader) {
    DovaroOrderRegInfo order = Order();
    order.MakerCode = "ZZZ";
    EXPECT_FALSE(Run(
        order,
        [](DialogScript& d) {
            EXPECT_EQ(d.Selected(kOrderMakerWidgetID), 0);
            EXPECT_EQ(d.Text(kOrderServerWidgetID), PMString());
            InterfacePtr<IDropDownListController> list(d.Widget(kOrderMakerWidgetID), IID_IDROPDOWNLISTCONTROLLER);
            list->Deselect(kTrue, kFalse);
            InterfacePtr<IPMUnknown> dialog(d.Panel(), IID_IPANELCONTROLDATA);
            PMString text("unchanged");
            EXPECT_EQ(GetDropDownSelection(dialog, kOrderMakerWidgetID, &text), 0);
            EXPECT_EQ(text, PMString("DVP"));
            InterfacePtr<IStringListControlData> units(d.Widget(kOrderUnitWidgetID), IID_ISTRINGLISTCONTROLDATA);
            ASSERT_TRUE(units);
            units->Clear(kFalse, kFalse);
            text = "unchanged";
            EXPECT_EQ(GetDropDownSelection(dialog, kOrderUnitWidgetID, &text), 0);
            EXPECT_EQ(text, PMString());
            text = "unchanged";
            EXPECT_EQ(GetDropDownSelection(dialog, kOrderPersonNameWidgetID, &text), -1);
            EXPECT_EQ(text, PMString("unchanged"));
            d.Cancel();
        },
        nullptr));
}

}  // namespace
