// The login as the user meets it: the dialog starts with the maker's id,
// keeps the password masked (bullets in its pictures) and demands both texts; the login goes to the
// service's https address only, and no copy of the password outlives it.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "LoginRequest.h"
#include "TemplateSession.h"
#include "PictureChecks.h"
#include "Widgets.h"

namespace {

class LoginTest : public TemplateSession {};

TEST_F(LoginTest, TheDialogAsksForBothTextsWithThePasswordMaskedAndForgetsIt) {
    Start();
    SelectMaker();
    bool masked = false;
    std::string startID;
    std::vector<std::string> shownTexts;
    ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroAuthenticateDialogRsrcID, [&](DialogScript& d) {
        startID = d.Text(kDovaroLoginUserIDWidgetID).GetUTF8String();
        masked = ::GetClass(d.Widget(kDovaroLoginPasswordWidgetID)) == kPasswordEditBoxWidgetBoss;
        d.Type(kDovaroLoginUserIDWidgetID, PMString(""));
        d.Type(kDovaroLoginPasswordWidgetID, PMString("s3cret-Pw"));
        d.OK();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.LastValidationFailure(), kDovaroLoginUserIDWidgetID);
        d.Type(kDovaroLoginUserIDWidgetID, PMString("kim"));
        d.Type(kDovaroLoginPasswordWidgetID, PMString(""));
        d.OK();
        EXPECT_EQ(d.LastValidationFailure(), kDovaroLoginPasswordWidgetID);
        d.Type(kDovaroLoginPasswordWidgetID, PMString("s3cret-Pw"));
        // A picture of the dialog shows one bullet per character.
        std::vector<PortOp> ops;
        ViewPicture::Picture picture;
        ASSERT_TRUE(ViewPicture::Draw(d.Panel(), picture, 1, &ops));
        for (const PortOp& op : ops)
            if (op.kind == PortOp::kText) shownTexts.push_back(op.text.GetUTF8String());
        d.OK();
    });
    EXPECT_EQ(LoginRequest(), 0);
    EXPECT_EQ(startID, "M01");
    EXPECT_TRUE(masked);
    EXPECT_NE(std::find(shownTexts.begin(), shownTexts.end(), "•••••••••"), shownTexts.end());
    for (const std::string& text : shownTexts)
        EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
    EXPECT_TRUE(AlertKeys().empty());
    const auto sent = Requests("/v1/setting");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], "POST https://print.dovaro.example/v1/setting userID=kim password=********");

    // Neither the transcript nor the settings file holds the password, and
    // the run utility gives back an empty record.
    EXPECT_EQ(Transcript().find("s3cret-Pw"), std::string::npos);
    std::ifstream settings(fHome.Path() + "settings.json");
    const std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("s3cret-Pw"), std::string::npos);
    InterfacePtr<IDovaroAuthenticateDialogRunUtil> run(UtilsBoss::QueryUtils<IDovaroAuthenticateDialogRunUtil>());
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->GetInfo().Password.IsEmpty());
    EXPECT_TRUE(run->GetInfo().UserID.IsEmpty());
}

TEST_F(LoginTest, CancelRefusalAndPlainAddressesEndTheLogin) {
    Start(R"("serverURL": "https://refuse.dovaro.example")");
    SelectMaker();
    QueueLoginCancel();
    EXPECT_EQ(LoginRequest(), 1);
    EXPECT_TRUE(AlertKeys().empty());
    EXPECT_TRUE(Requests("/v1/setting").empty());

    QueueLogin("kim", "wrong");
    const int32 refused = LoginRequest();
    EXPECT_NE(refused, 0);
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0xeC400kAuthenticateFailedKey"});

    TheGlobalOrder().SelectedMaker.reset();
    EXPECT_EQ(LoginRequest(), 1);  // no maker: no dialog (none is queued)
}

TEST_F(LoginTest, APlainHttpServiceIsNeverSentAPassword) {
    Start(R"("serverURL": "http://print.dovaro.example")");
    SelectMaker();
    EXPECT_NE(LoginRequest(), 0);  // no dialog is queued: the user is not asked
    EXPECT_EQ(AlertKeys(), std::vector<std::string>{"0xeC400kAuthenticateFailedKey"});
    EXPECT_TRUE(Requests("/v1/setting").empty());
    EXPECT_TRUE(IsHttpsAddress(PMString("HTTPS://x.example/")));
    EXPECT_FALSE(IsHttpsAddress(PMString("https:/x")));
}

// The dialog shows the selected maker's logo, fitted into its logo view.
TEST_F(LoginTest, PictureShowsTheSelectedMakersLogo) {
    Start();
    SelectMaker();
    TheGlobalOrder().SelectedMaker->LogoFile = IDFile(FixtureFolder() + "/logos/M01.png");
    ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroAuthenticateDialogRsrcID, [&](DialogScript& d) {
        ViewPicture::Picture picture;
        std::vector<PortOp> ops;
        ASSERT_TRUE(ViewPicture::Draw(d.Panel(), picture, 1, &ops));
        const PMRect view = d.Widget(kDovaroLoginLogoWidgetID)->GetBBox();
        const std::vector<PMRect> logos = PictureChecks::BitmapBoxes(ops, "M01.png");
        ASSERT_EQ(1u, logos.size());
        const PMRect& logo = logos[0];
        EXPECT_TRUE(logo.Left() >= view.Left() && logo.Right() <= view.Right() + 1 && logo.Top() >= view.Top() &&
                    logo.Bottom() <= view.Bottom() + 1);
        // 64 x 32, twice as wide as high, in a view 320 x 50: 80 x 40.
        EXPECT_NEAR(80, logo.Width(), 1);
        EXPECT_GT(PictureChecks::PixelsNear(picture, logo, 200, 40, 40), int32(logo.Width() * logo.Height() * 0.9));
        d.Cancel();
    });
    EXPECT_EQ(LoginRequest(), 1);
}

}  // namespace
