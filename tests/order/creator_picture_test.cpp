// A picture of the product creator as the user sees it on opening a business
// card: the header banner drawn from its PNG, each standard size's icon
// centred in its cell, the product code and a caption beside every field of
// the panes, and the bleed link drawn from the picture of its state.
#include "CreatorSession.h"
#include "PictureChecks.h"

namespace {

using namespace PictureChecks;

class CreatorPictureTest : public CreatorSession {};

TEST_F(CreatorPictureTest, BannerIconsCaptionsAndTheBleedLinkShowWhereTheyBelong) {
    ASSERT_TRUE(Open(NewProduct(), [](DialogScript& d) {
                    ViewPicture::Picture picture;
                    std::vector<PortOp> ops;
                    ASSERT_TRUE(ViewPicture::Draw(d.Panel(), picture, 1, &ops));
                    ASSERT_EQ(0, d.Panel()->GetBBox().Left());
                    ASSERT_EQ(0, d.Panel()->GetBBox().Top());

                    // The banner's dark blue fills the header picture.
                    const PMRect header = d.Widget(kCreatorHeaderPictureWidgetID)->GetBBox();
                    EXPECT_GT(PixelsNear(picture, header, 30, 55, 95, 40),
                              int32(header.Width() * header.Height() * 0.8));

                    // Each cell's size icon lies in the middle of the cell's picture
                    // area: its white page shows there and nowhere else in the cell.
                    const std::vector<PMRect> icons = BitmapBoxes(ops, "5750.png");
                    ASSERT_EQ(2u, icons.size());
                    for (int32 i = 0; i < 2; ++i) {
                        const PMRect cell = d.Widget(WidgetID(kGridCellFirstWidgetID + uint32(i)))->GetBBox();
                        const PMRect& icon = icons[size_t(i)];
                        EXPECT_NEAR((cell.Left() + cell.Right()) / 2, (icon.Left() + icon.Right()) / 2, 3) << i;
                        EXPECT_NEAR(cell.Top() + (cell.Height() - 60) / 2, (icon.Top() + icon.Bottom()) / 2, 4) << i;
                        auto white = [](int r, int g, int b) { return r > 245 && g > 245 && b > 245; };
                        EXPECT_GT(CountPixels(picture, icon, white), 600) << i;
                        EXPECT_LT(CountPixels(picture, cell, white) - CountPixels(picture, icon, white), 20) << i;
                    }

                    // The product code, and the caption of every field.
                    EXPECT_TRUE(TextShows(picture, ops, PMString("BC01")));
                    for (const char* key : {"0xeC400kCreatorCategory1CaptionKey", "0xeC400kCreatorCategory2CaptionKey",
                                            "0xeC400kCreatorProductCaptionKey", "0xeC400kCreatorTitleCaptionKey",
                                            "0xeC400kCreatorDescriptionCaptionKey",
                                            "0xeC400kCreatorProductCodeCaptionKey", "0xeC400kCreatorSizeCaptionKey",
                                            "0xeC400kCreatorBleedCaptionKey", "0xeC400kCreatorPrintingTypeCaptionKey",
                                            "0xeC400kCreatorPrintingColorsCaptionKey", "0xeC400kCreatorSpotCaptionKey",
                                            "0xeC400kCreatorPaperCaptionKey", "0xeC400kCreatorPaperColorCaptionKey",
                                            "0xeC400kCreatorWeightCaptionKey", "0xeC400kCreatorPostPressCaptionKey"})
                        EXPECT_TRUE(TextShows(picture, ops, Translated(key))) << key;

                    // The bleed link shows the picture of its state, in its box.
                    const PMRect link = d.Widget(kBleedPictureWidgetID)->GetBBox();
                    const RsrcID shown = d.Picture(kBleedPictureWidgetID);
                    EXPECT_TRUE(shown == 5813 || shown == 5814) << shown;
                    const std::vector<PMRect> drawn = BitmapBoxes(ops, std::to_string(shown) + ".png");
                    ASSERT_EQ(1u, drawn.size());
                    EXPECT_EQ(link, drawn[0]);
                    EXPECT_GT(PixelsNear(picture, link, 40, 70, 140), 20);
                    d.Cancel();
                }) == false);
}

// For an NCR form the printing and paper choices give way to the NCR button
// and summary: their captions go with them, and the summary shows line by
// line, down to the papers' answer.
TEST_F(CreatorPictureTest, NCRFormShowsItsSummaryWithoutThePaperCaptions) {
    ASSERT_TRUE(Open(NewProduct(), [](DialogScript& d) {
                    d.Pick(kCreatorCategory1WidgetID, 2);
                    ASSERT_TRUE(d.IsVisible(kCreatorNCRSummaryWidgetID));
                    ScriptedUser::QueueDialog(kDovaroOrderPluginID, kDovaroNCRDialogRsrcID,
                                              [](DialogScript& ncr) { ncr.OK(); });
                    d.Press(kCreatorNCRButtonWidgetID);
                    ViewPicture::Picture picture;
                    std::vector<PortOp> ops;
                    ASSERT_TRUE(ViewPicture::Draw(d.Panel(), picture, 1, &ops));
                    for (const char* key : {"0xeC400kCreatorPrintingColorsCaptionKey", "0xeC400kCreatorSpotCaptionKey",
                                            "0xeC400kCreatorPaperCaptionKey", "0xeC400kCreatorPaperColorCaptionKey",
                                            "0xeC400kCreatorWeightCaptionKey"})
                        EXPECT_TRUE(TextBoxes(ops, Translated(key)).empty()) << key;
                    EXPECT_TRUE(TextShows(picture, ops, Translated("0xeC400kCreatorPrintingTypeCaptionKey")));
                    EXPECT_TRUE(TextShows(picture, ops, Translated("0xeC400kNCRPaperSampeOptionCheckStaticKey")));
                    d.Cancel();
                }) == false);
}

}  // namespace
