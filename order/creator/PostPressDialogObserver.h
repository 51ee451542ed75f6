// The post-press dialog's observer and the rules it follows. The dialog
// shows the group's name, two option pop-ups filled from the product's
// post-press item of that group and at most one extra group of widgets,
// chosen by the group's name: two number fields for foil and embossing,
// four corner boxes for corner rounding.
#pragma once

#include <set>

#include "Dialogs.h"
#include "PostPressInfo.h"

// Which extra widgets a post-press group shows, decided by its name: a
// name containing "박" (foil) or "형압" (embossing) shows the numbers, else
// one containing "귀도리" (corner rounding) shows the corners.
enum class PostPressExtraWidgets { kNone, kNumbers, kCorners };
PostPressExtraWidgets PostPressExtraWidgetsFor(const PMString& groupName);

// The corners (bits 0 to 3) that a rounding option's text asks for: the
// first of the 4-, 3-, 2- and 1-corner texts (in that order) that it
// contains decides; 0 when it contains none.
int32 RoundingCornerMask(const PMString& optionText);

// The numbers are kept only when both read as numbers above 0; else the
// choice keeps the numbers it had.
void StorePostPressNumbers(PostPressInfo& info, const PMString& number1, const PMString& number2);

class PostPressDialogObserver : public CDialogObserver {
public:
    explicit PostPressDialogObserver(IPMUnknown* boss);

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

private:
    void FillDialog();
    void UpdateCorners(const WidgetID& changed);
    void StoreChoice();
    // Hides both extra groups, then shows the one the group's name asks for.
    void ShowExtraWidgets(IPanelControlData* panel, const PMString& groupName);
    bool HasNameWidget() const;

    std::set<WidgetID> NameWidgets;
    std::set<WidgetID> Option1Widgets;
    std::set<WidgetID> Option2Widgets;
    PMString RoundingText;
};
