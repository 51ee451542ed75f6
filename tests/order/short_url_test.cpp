// The short-address dialog run through its utility, and the base plug-in's
// PDF registration against the fake print service: where it may be sent,
// that the document goes masked, and what the document keeps afterwards.
#include <filesystem>
#include <map>

#include "Documents.h"
#include "DovaroOrderRegInfo.h"
#include "IDovaroShortURLDialogRunUtil.h"
#include "IDovaroShortURLMetaData.h"
#include "IDovaroUtils.h"
#include "OrderPanelSession.h"

namespace {

// Drives the short-address dialog with scripted input through its run utility, then registers a
// document's PDF directly through IDovaroUtils. The two tests share only the fixture: the dialog's
// result is not passed on, and the registration test fills in its own ShortURLMetaData. Outcomes
// are read from the returned data, the host transcript, the alerts, the PDF on disk and the
// metadata kept with the document. Both tests call Start first, and the registration test resets
// the recorder for each case so that its counts belong to one call.
class ShortURLTest : public OrderPanelSession {
protected:
    // The script is queued before RunDialog because the dialog takes its answers from the queue
    // while it runs. The empty record given to SetInfo keeps one run's answers out of the next.
    ShortURLMetaData Run(ScriptedUser::DialogAction script, bool* cancelled = nullptr) {
        Queue(kDovaroShortURLDialogRsrcID, std::move(script));
        auto util = Utils<IDovaroShortURLDialogRunUtil>();
        EXPECT_TRUE(util);
        util->SetInfo(ShortURLMetaData());
        util->RunDialog();
        if (cancelled) *cancelled = util->IsCancelled();
        return util->GetInfo();
    }
};

TEST_F(ShortURLTest, DialogNeedsBothTextsAndKeepsEachPairToOneChoice) {
    Start();
    ShortURLMetaData got = Run([](DialogScript& d) {
        EXPECT_TRUE(d.IsChecked(kShortURLAllWidgetID));
        EXPECT_TRUE(d.IsChecked(kShortURLOption0WidgetID));
        d.OK();
        // With both texts empty the failure names the first; once that is filled, the next OK
        // names the second. A refused OK leaves the dialog open, so the script can go on.
        EXPECT_EQ(d.LastValidationFailure(), kShortURLText1WidgetID);
        d.Type(kShortURLText1WidgetID, PMString("Spring flyer"));
        d.OK();
        EXPECT_EQ(d.LastValidationFailure(), kShortURLText2WidgetID);
        d.Type(kShortURLText2WidgetID, PMString("for the shop window"));
        d.Check(kShortURLNotAllWidgetID, true);
        EXPECT_FALSE(d.IsChecked(kShortURLAllWidgetID));
        // Unchecking one of the pair checks the other, so the pair is not left with neither
        // chosen.
        d.Check(kShortURLNotAllWidgetID, false);
        EXPECT_TRUE(d.IsChecked(kShortURLAllWidgetID));
        d.Check(kShortURLNotAllWidgetID, true);
        d.Check(kShortURLOption1WidgetID, true);
        EXPECT_FALSE(d.IsChecked(kShortURLOption0WidgetID));
        d.OK();
    });
    EXPECT_EQ(got.Text1.GetUTF8String(), "Spring flyer");
    EXPECT_EQ(got.Text2.GetUTF8String(), "for the shop window");
    // Typed text must not be taken for a string key and translated.
    EXPECT_FALSE(got.Text1.IsTranslatable());
    EXPECT_TRUE(got.Text4.empty());
    EXPECT_EQ(got.Option, 1);

    // Only the two texts are answered here, so "All" and option 0 come from the defaults and not
    // from the first run.
    got = Run([](DialogScript& d) {
        d.Type(kShortURLText1WidgetID, PMString("a"));
        d.Type(kShortURLText2WidgetID, PMString("b"));
        d.OK();
    });
    EXPECT_EQ(got.Text4.GetUTF8String(), "All");
    EXPECT_EQ(got.Option, 0);

    bool cancelled = false;
    got = Run([](DialogScript& d) { d.Cancel(); }, &cancelled);
    EXPECT_TRUE(cancelled);
}

// The registration goes to https only: an address without a scheme gets it
// in front, plain http and an empty address are refused with the failure
// message and nothing is sent.
TEST_F(ShortURLTest, RegistrationGoesOnlyToHttpsAndTheDocumentKeepsItsShortAddress) {
    Start();
    DocHarness::DocumentSpec spec;
    spec.name = "Flyer.indd";
    DocHarness::MakeDocument(spec);
    const UIDRef document = OrderFrontDocument();
    struct Case {
        const char* server;
        int32 result;
        // Kept apart from result because kFailure has two causes: a refused address sends nothing,
        // while the last case is a valid https address whose POST goes out and is then turned
        // down.
        bool sent;
    } cases[] = {
        {"register.dovaro.example", kSuccess, true},
        {"HTTPS://register.dovaro.example", kSuccess, true},
        {"http://register.dovaro.example", kFailure, false},
        {"", kFailure, false},
        {"ftp://register.dovaro.example", kFailure, false},
        {"https://refused.register.dovaro.example", kFailure, true},
    };
    const std::string pdf = fHome.Path() + "Flyer.pdf";
    for (const Case& c : cases) {
        HostRecorder::Reset();
        // Without this the PDF of an earlier case would satisfy the size check below.
        std::filesystem::remove(pdf);
        DovaroOrderRegInfo order;
        order.ServerURL = PMString(c.server);
        order.RequestURL = PMString("/registerPDF");
        order.ProductCode = PMString("BC01");
        ShortURLMetaData shortURL;
        shortURL.Text1 = PMString("Spring");
        shortURL.Text2 = PMString("window");
        EXPECT_EQ(Utils<IDovaroUtils>()->RegisterShortURL(document, order, shortURL, IDFile(pdf)), c.result)
            << c.server;
        EXPECT_EQ(CountLines("service: POST https://"), c.sent ? 1 : 0) << c.server;
        EXPECT_EQ(CountLines("service: POST http://"), 0) << c.server;
        for (const std::string& line : HostRecorder::Transcript())
            if (line.compare(0, 13, "service: POST") == 0) {
                EXPECT_NE(line.find("document=********"), std::string::npos);
            }
        if (c.result != kSuccess) {
            EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0xeC400kDovaroRegisterPDFFailedStringKey"}) << c.server;
        } else {
            EXPECT_TRUE(std::filesystem::file_size(pdf) > 0);
        }
    }
    // Two registrations, two runs of three entries in the document's list,
    // as the document's short-address metadata gives it.
    InterfacePtr<IDocument> doc(
        static_cast<IDocument*>(document.GetDataBase()->Instantiate(document.GetUID(), IID_IDOCUMENT)));
    InterfacePtr<IDovaroShortURLMetaData> urls(doc.get(), IID_IDOVAROSHORTURLMETADATA);
    ASSERT_TRUE(urls);
    const std::map<WideString, WideString>& list = urls->GetMetaData();
    // 2 successes x 3 entries = 6. The four failures add nothing, not even the one that reached
    // the service.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list.at(WideString("00012_kShortURL_Address")), WideString("https://dov.example/s/Ab3"));
    EXPECT_EQ(list.at(WideString("00021_kShortURL_Title")), WideString("Spring"));
}

}  // namespace
