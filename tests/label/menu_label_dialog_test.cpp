// The menu-board label dialog as a user meets it: how the proposed kind opens
// it, the group menus and menus the document already has, and the label it
// gives back.
#include <gtest/gtest.h>

#include "LabelBaseSession.h"
#include "MenuPanLabelDialog.h"
#include "PageItemLabelWriters.h"
#include "HostSwitches.h"
#include "LabelTemplateUpload.h"
#include "LoginDialog.h"
#include "MenuPanStore.h"
#include "PageItems.h"
#include "Widgets.h"

namespace {

const WidgetID kName = kMenuPanLabelNameWidgetID, kContent = kMenuPanLabelContentWidgetID,
               kPosition = kMenuPanLabelPositionWidgetID, kSize = kMenuPanLabelSizeWidgetID,
               kGroupList = kMenuPanLabelGroupListWidgetID, kMenuList = kMenuPanLabelMenuListWidgetID;
const WidgetID kKinds[] = {kMenuPanLabelGroupMenuKindWidgetID, kMenuPanLabelMenuKindWidgetID,
                           kMenuPanLabelPriceKindWidgetID, kMenuPanLabelIntroKindWidgetID,
                           kMenuPanLabelImageKindWidgetID};

std::vector<std::string> Names(const DialogScript& d, const WidgetID& list) {
    std::vector<std::string> names;
    for (const PMString& e : d.Entries(list))
        names.push_back(e.GetUTF8String());
    return names;
}

class MenuLabelDialogTest : public LabelBaseSession {
protected:
    void SetUp() override {
        LabelBaseSession::SetUp();
        Start();
    }
    // A board with two group menus, "Coffee" and "Tea", the menus "Latte"
    // and "Mocha" of the first and "Green" of the second.
    void MakeBoard() {
        IDocument* doc = DocHarness::MakeDocument();
        fDB = DocHarness::DataBase(doc);
        fCoffee = AddMenuLabel(doc, "groupmenu", "Coffee", kInvalidUID);
        fTea = AddMenuLabel(doc, "groupmenu", "Tea", kInvalidUID);
        fLatte = AddMenuLabel(doc, "menu", "Latte", fCoffee);
        AddMenuLabel(doc, "menu", "Mocha", fCoffee);
        fGreen = AddMenuLabel(doc, "menu", "Green", fTea);
        AddMenuLabel(doc, "price", "4500", fLatte);  // neither a group nor a menu
    }
    static UID AddMenuLabel(IDocument* doc, const char* kind, const char* content, UID parent) {
        DocHarness::ItemSpec spec;
        spec.labels = {{"DovaroLabel", "true"},
                       {"MenuLabel_ParentOrgUID", std::to_string(int32(parent))},
                       {"MenuLabel_Content", content},
                       {"MenuLabel_Property", kind}};
        return DocHarness::AddItem(doc, spec);
    }
    static DovaroMenuPanLabelInfo Proposal(const char* menuType) {
        DovaroMenuPanLabelInfo info;
        info.labelText = PMString("Label-Menu");
        info.menuType = PMString(menuType);
        info.userDefined = 1;
        info.multiline = 1;
        info.csvUsage = 1;
        return info;
    }
    // Runs the dialog on the proposal; false when it was cancelled.
    static bool Run(const DovaroMenuPanLabelInfo& proposal, ScriptedUser::DialogAction script,
                    DovaroMenuPanLabelInfo* edited = nullptr) {
        InterfacePtr<IMenuPanLabelDialogRunUtils> run(Utils<IMenuPanLabelDialogRunUtils>());
        EXPECT_TRUE(run);
        if (!run) return false;
        Queue(kMenuPanLabelDialogRsrcID, std::move(script));
        run->SetInfo(proposal);
        run->RunDialog();
        if (run->IsCancelled()) return false;
        if (edited) *edited = run->GetInfo();
        return true;
    }
    IDataBase* fDB = nil;
    UID fCoffee, fTea, fLatte, fGreen;
};

// The proposed kind decides which kind is chosen, which kinds the user may
// still pick and whether the parent lists can be used.
TEST_F(MenuLabelDialogTest, ProposedKindSetsUpTheKindsAndLists) {
    MakeBoard();
    struct Case {
        const char* menuType;
        int selected;             // index into kKinds, -1: none
        bool lists;               // both lists enabled
        std::vector<int> usable;  // the kind buttons left enabled
    };
    const Case cases[] = {
        {"groupmenu", 0, false, {0}},        {"menu", 1, false, {1}},
        {"price", 2, true, {0, 1, 2}},       {"intro", 3, true, {0, 1, 2, 3}},
        {"image", 4, true, {0, 1, 2, 3, 4}}, {"Price", -1, false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Run(Proposal(c.menuType), [&c](DialogScript& d) {
            for (int i = 0; i < 5; ++i) {
                EXPECT_TRUE(d.IsVisible(kKinds[i]));
                EXPECT_EQ(d.IsChecked(kKinds[i]), i == c.selected) << c.menuType << " " << i;
                const bool usable = std::find(c.usable.begin(), c.usable.end(), i) != c.usable.end();
                EXPECT_EQ(d.IsEnabled(kKinds[i]), usable) << c.menuType << " " << i;
            }
            EXPECT_TRUE(d.IsVisible(kGroupList));
            EXPECT_EQ(d.IsEnabled(kGroupList), c.lists) << c.menuType;
            EXPECT_EQ(d.IsEnabled(kMenuList), c.lists) << c.menuType;
            d.Cancel();
        }));
    }
}

// The lists show the document's group menus and the first group's menus;
// another group replaces the menus with its own, and the label's parent is
// the menu chosen. The controller's fields come back too, with both flags 0.
TEST_F(MenuLabelDialogTest, PriceTakesTheMenuChosenInTheListsAsParent) {
    MakeBoard();
    DovaroMenuPanLabelInfo proposal = Proposal("price");
    proposal.labelSize = 20;  // not in the list: the first size is shown
    DovaroMenuPanLabelInfo edited;
    ASSERT_TRUE(Run(
        proposal,
        [](DialogScript& d) {
            EXPECT_EQ(d.Text(kName), PMString("Menu"));
            EXPECT_EQ(Names(d, kGroupList), (std::vector<std::string>{"Coffee", "Tea"}));
            EXPECT_EQ(Names(d, kMenuList), (std::vector<std::string>{"Latte", "Mocha"}));
            EXPECT_EQ(d.Selected(kMenuList), 0);
            EXPECT_EQ(d.Entries(kSize).front(), PMString("3"));
            EXPECT_EQ(d.Selected(kSize), 0);
            EXPECT_EQ(d.Entries(kPosition).size(), 4u);
            d.Pick(kGroupList, 1);
            EXPECT_EQ(Names(d, kMenuList), (std::vector<std::string>{"Green"}));
            EXPECT_EQ(d.Selected(kMenuList), 0);
            d.Type(kName, PMString("Price"));
            d.Type(kContent, PMString("5000"));
            d.Pick(kPosition, 3);
            d.Pick(kSize, 5);
            d.OK();
        },
        &edited));
    EXPECT_EQ(edited.labelText, PMString("Label-Price"));
    EXPECT_EQ(edited.menuContent, PMString("5000"));
    EXPECT_EQ(edited.menuProperty, PMString("price"));
    EXPECT_EQ(edited.parentRef, UIDRef(fDB, fGreen));
    EXPECT_EQ(edited.position, 3);
    EXPECT_EQ(edited.labelSize, 8);
    EXPECT_EQ(edited.multiline, 0);
    EXPECT_EQ(edited.csvUsage, 0);
}

// A group menu has no parent; a menu takes the group chosen; with no kind
// chosen the property is "no" and the parent stays as it came.
TEST_F(MenuLabelDialogTest, PropertyAndParentFollowTheChosenKind) {
    MakeBoard();
    struct Case {
        const char* menuType;
        int uncheck;  // a kind button the user turns off first, -1: none
        const char* property;
        UIDRef parent;
    };
    const UIDRef latte(fDB, fLatte);
    const Case cases[] = {
        {"groupmenu", -1, "groupmenu", UIDRef::gNull},
        {"menu", -1, "menu", UIDRef(fDB, fCoffee)},
        {"image", 4, "no", latte},
    };
    for (const Case& c : cases) {
        DovaroMenuPanLabelInfo proposal = Proposal(c.menuType);
        proposal.menuContent = PMString("Espresso");
        proposal.parentRef = c.uncheck >= 0 ? latte : UIDRef::gNull;
        DovaroMenuPanLabelInfo edited;
        ASSERT_TRUE(Run(
            proposal,
            [&c](DialogScript& d) {
                EXPECT_EQ(d.Text(kContent), PMString("Espresso"));
                if (c.uncheck >= 0) {
                    d.Check(kKinds[c.uncheck], false);
                    for (const WidgetID& k : kKinds)
                        EXPECT_TRUE(d.IsEnabled(k));
                } else if (std::string(c.menuType) == "menu") {
                    // Turning the kind off and on again: the group list is
                    // the one a menu needs.
                    d.Check(kKinds[1], false);
                    d.Check(kKinds[1], true);
                    EXPECT_TRUE(d.IsEnabled(kGroupList));
                    EXPECT_FALSE(d.IsEnabled(kMenuList));
                    EXPECT_FALSE(d.IsEnabled(kKinds[0]));
                }
                d.OK();
            },
            &edited));
        EXPECT_EQ(edited.menuProperty, PMString(c.property)) << c.menuType;
        EXPECT_EQ(edited.parentRef, c.parent) << c.menuType;
    }
}

// Name and content are required; a name the caller fixed is shown but
// cannot be edited; without a position the record keeps its own, never -1.
TEST_F(MenuLabelDialogTest, RequiredFieldsAndAMissingPosition) {
    DovaroMenuPanLabelInfo proposal = Proposal("groupmenu");
    proposal.userDefined = 0;
    proposal.labelText = PMString("Drinks");  // without the prefix: shown whole
    proposal.position = 2;
    DovaroMenuPanLabelInfo edited;
    ASSERT_TRUE(Run(
        proposal,
        [](DialogScript& d) {
            EXPECT_TRUE(d.IsVisible(kName));
            EXPECT_FALSE(d.IsEnabled(kName));
            EXPECT_EQ(d.Text(kName), PMString("Drinks"));
            EXPECT_EQ(d.Selected(kPosition), 2);
            d.OK();
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.LastValidationFailure(), kContent);
            d.Type(kContent, PMString("Cold drinks"));
            InterfacePtr<IDropDownListController> position(d.Widget(kPosition), IID_IDROPDOWNLISTCONTROLLER);
            position->Deselect(kTrue, kFalse);
            d.OK();
        },
        &edited));
    EXPECT_EQ(AlertTexts(), (std::vector<std::string>{"Type the label's content."}));
    EXPECT_EQ(edited.position, 2);
    EXPECT_EQ(edited.labelText, PMString("Drinks"));
    EXPECT_EQ(edited.menuContent, PMString("Cold drinks"));

    ASSERT_FALSE(Run(Proposal("menu"), [](DialogScript& d) {
        d.Type(kName, PMString(""));
        d.Type(kContent, PMString("x"));
        d.OK();
        EXPECT_EQ(d.LastValidationFailure(), kName);
        d.Cancel();
    }));
    EXPECT_EQ(AlertTexts().back(), "Type a label name.");
}

// A frame labelled through the dialog and the menu-board writer becomes a
// menu of the group chosen: the next label's lists show it there.
TEST_F(MenuLabelDialogTest, ALabelledMenuJoinsItsGroupInTheNextDialog) {
    MakeBoard();
    const UID frame = DocHarness::AddItem(DocHarness::FrontDocument(), DocHarness::ItemSpec());
    DovaroMenuPanLabelInfo edited;
    ASSERT_TRUE(Run(
        Proposal("menu"),
        [](DialogScript& d) {
            // A menu opens with its group list closed; turning the kind off
            // and on opens it.
            d.Check(kKinds[1], false);
            d.Check(kKinds[1], true);
            d.Pick(kGroupList, 1);
            d.Type(kContent, PMString("Jasmine"));
            d.OK();
        },
        &edited));
    const UIDRef item(fDB, frame);
    WriteMenuLabelKeys(InterfacePtr<IHierarchy>(item, UseDefaultIID()).forget(), item, edited.labelText,
                       edited.menuType, PMString("menu"), PMString("text"), edited.multiline, edited.csvUsage,
                       edited.parentRef, edited.menuContent, edited.menuProperty);
    ASSERT_FALSE(Run(Proposal("price"), [](DialogScript& d) {
        d.Pick(kGroupList, 1);
        EXPECT_EQ(Names(d, kMenuList), (std::vector<std::string>{"Green", "Jasmine"}));
        d.Cancel();
    }));
}

// A dialog that cannot be made (here: its data interface is missing) counts
// as cancelled, so no caller goes on as if the user had confirmed; a
// disabled utility runs nothing and is not cancelled.
TEST_F(MenuLabelDialogTest, RunUtilitiesReportADialogThatCannotRunAsCancelled) {
    struct Case {
        const char* name;
        ClassID dialog;
        PMIID data;
        std::function<bool(bool enabled)> run;  // gives IsCancelled
    };
    const auto runRecord = [](auto run) {
        return [run](bool enabled) {
            auto utils = run();
            utils->SetEnabled(enabled);
            utils->RunDialog();
            return utils->IsCancelled() != 0;
        };
    };
    const Case cases[] = {
        {"menu-board label", ClassID(0x1BFC01), IID_IMENUPANLABELDIALOGDATA,
         runRecord([] { return Utils<IMenuPanLabelDialogRunUtils>(); })},
        {"menu-board store", ClassID(0x1BFC02), IID_IDOVAROMAKEMENUPANDIALOGDATA,
         runRecord([] { return Utils<IDovaroMakeMenuPanDialogRunUtils>(); })},
        {"template upload", ClassID(0x1BFC03), IID_ILABELTEMPLATEUPLOADDIALOGDATA,
         runRecord([] { return Utils<ILabelTemplateUploadDialogRunUtils>(); })},
        {"login", ClassID(0x1BFC04), IID_ILOGINDIALOGDATA, runRecord([] { return Utils<ILoginDialogRunUtils>(); })},
    };
    for (const Case& c : cases) {
        HostSwitches::HideInterface(c.dialog, c.data);
        EXPECT_TRUE(c.run(true)) << c.name;
        EXPECT_FALSE(c.run(false)) << c.name;
    }
    HostSwitches::ClearHiddenInterfaces();
}

}  // namespace
