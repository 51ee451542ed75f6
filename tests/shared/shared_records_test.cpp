// The records the plug-ins hand to the base plug-in: their defaults, which
// the base plug-in reads as meaningful values, and whole copies.
#include <gtest/gtest.h>

#include "DovaroTemplateRegInfo.h"
#include "DovaroUserLabelInfo.h"

namespace {

// Pins the default values of the two records and checks that copies carry their members, both by
// assignment to an existing object and by copy construction. Some defaults are not zero, such as 6
// for secondNumber and 1 for secondShort and fourthNumber, so a change of the initial values fails
// here.
TEST(DovaroUserLabelInfo, DefaultsAndCopies) {
    DovaroUserLabelInfo info;
    EXPECT_TRUE(info.labelText.IsEmpty() && info.secondText.IsEmpty() && info.thirdText.IsEmpty());
    EXPECT_EQ(0, info.firstShort);
    EXPECT_EQ(0, info.firstNumber);
    EXPECT_EQ(kInvalidUID, info.firstUID);
    EXPECT_EQ(kInvalidUID, info.secondUID);
    EXPECT_EQ(6, info.secondNumber);
    EXPECT_EQ(1, info.secondShort);
    EXPECT_EQ(0, info.thirdNumber);
    EXPECT_EQ(1, info.fourthNumber);

    info.labelText = "Label-T";
    info.thirdText = "3";
    info.firstUID = 9;
    info.fourthNumber = 4;
    DovaroUserLabelInfo copy;
    copy = info;
    EXPECT_EQ(PMString("Label-T"), copy.labelText);
    EXPECT_EQ(PMString("3"), copy.thirdText);
    EXPECT_EQ(UID(9), copy.firstUID);
    EXPECT_EQ(4, DovaroUserLabelInfo(info).fourthNumber);
}

TEST(DovaroTemplateRegInfo, CopiesEveryMemberAndTheCategories) {
    DovaroTemplateRegInfo info;
    EXPECT_EQ(0, info.optionFlag);
    EXPECT_EQ(0, info.reservedFlag);
    EXPECT_TRUE(info.categories.empty() && info.dealerID.IsEmpty() && info.secondAccountText.IsEmpty());

    info.dealerID = "dealer";
    info.serverAddress = "https://upload.example";
    info.categoryKey = "B";
    info.firstName = "Cal";
    info.secondName = "Cal2";
    info.optionFlag = 1;
    info.reservedFlag = 2;
    info.firstAccountText = "a1";
    info.secondAccountText = "a2";
    info.categories = {{"A", "Desk"}, {"B", "Wall"}};

    DovaroTemplateRegInfo target;
    // The target starts with a category of its own, so an assignment that appended instead of
    // replacing would leave three entries rather than two.
    target.categories = {{"Z", "Old"}};
    target = info;
    // The loop puts the assigned object and a copy-constructed one through the same checks. The
    // values set above differ from member to member, so two members swapped in a copy would show.
    for (const DovaroTemplateRegInfo& copy : {target, DovaroTemplateRegInfo(info)}) {
        EXPECT_EQ(PMString("dealer"), copy.dealerID);
        EXPECT_EQ(PMString("https://upload.example"), copy.serverAddress);
        EXPECT_EQ(PMString("B"), copy.categoryKey);
        EXPECT_EQ(PMString("Cal"), copy.firstName);
        EXPECT_EQ(PMString("Cal2"), copy.secondName);
        EXPECT_EQ(1, copy.optionFlag);
        EXPECT_EQ(2, copy.reservedFlag);
        EXPECT_EQ(PMString("a1"), copy.firstAccountText);
        EXPECT_EQ(PMString("a2"), copy.secondAccountText);
        EXPECT_EQ(info.categories, copy.categories);
    }
    DovaroTemplateRegInfo& self = target;
    // Self-assignment through a reference: an operator that cleared the categories before copying
    // would leave none, so both must still be there.
    target = self;
    EXPECT_EQ(2u, target.categories.size());
}

}  // namespace
