// The base plug-in's label suite (on the selection). One declaration for
// the plug-ins and for the base plug-in; operations keep their slot order
// (slot 3 is the first after the reference counting).
#pragma once

#include "IPMUnknown.h"
#include "K2Vector.h"
#include "PMString.h"
#include "UIDRef.h"

class DovaroUserLabelInfo;
class DovaroGroupLabelInfo;
class NumberingLabelData;

constexpr PMIID IID_IDOVAROLABELSUITE{0x1BF401};

class IDovaroLabelSuite : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROLABELSUITE;

    // slot 3: no caller uses it
    virtual int32 Reserved3() = 0;
    // slot 4: groups the labelled frames of the selection under the label; 0 = failure
    virtual bool16 GroupFrameLabels(const DovaroGroupLabelInfo& info) = 0;
    // slot 5: removes the selection's labels
    virtual void ClearLabels() = 0;
    // slot 6: labels the selection; 1 = applied, item = the labelled item
    virtual bool16 ApplyUserLabel(const DovaroUserLabelInfo& info, UIDRef& item) = 0;
    // slot 7: the present label of the selected text or item
    virtual void GetUserLabel(DovaroUserLabelInfo& info) = 0;
    // slot 8: applies a numbering label; 1 = success
    virtual bool16 ApplyNumberingLabel(NumberingLabelData& data, const UIDRef& item = UIDRef::gNull) = 0;
    // slot 9: the present numbering label of the selected text
    virtual void GetNumberingLabel(NumberingLabelData& data) = 0;
    // slot 10: 0 nothing, 1 a text selection, 2 a layout selection
    virtual int32 GetSelectionKind() = 0;
    // slot 11: the one selected frame, or the frame of a text selection; UIDRef::gNull otherwise
    virtual void GetSelectedItem(UIDRef& item) = 0;
    // slot 12: the selected item and its position in its group (from 1; 0 outside a group)
    virtual void GetSelectedItemAndIndex(UIDRef& item, int32& index) = 0;
    // slot 13
    virtual bool16 HasLabelTexts() = 0;
    // slot 14
    virtual void GetLabelTexts(K2Vector<WideString>& texts) = 0;
    // slot 15: 0 refuses a label
    virtual bool16 CanInsertLabel() = 0;
    // slot 16: 1 = frame (layout) selection, 0 = text selection
    virtual bool16 IsFrameSelection() = 0;
    // slot 17
    virtual int32 CountFrameLabels() = 0;
    // slot 18
    virtual int32 CountTextLabels() = 0;
    // slots 19 and 20: no caller uses them
    virtual int32 Reserved19() = 0;
    virtual int32 Reserved20() = 0;
    // slot 21: 0 scale/shrink, 1 all-scale
    virtual void FitTextAutomatically(int32 choice) = 0;
};
