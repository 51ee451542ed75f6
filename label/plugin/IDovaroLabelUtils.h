// The label plug-in's typed parameter prompt (on the utilities object): asks
// for one value at a time, from a string of answers given beforehand or in
// its modal dialog, and records every answer. Callers test IsCancelled right
// after each prompt.
#pragma once

#include "DovaroLabelID.h"
#include "IPMUnknown.h"
#include "K2Vector.h"
#include "PMString.h"

class IDialog;

class IDovaroLabelUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROLABELUTILS;

    virtual PMString PromptString(const PMString& label, const PMString& value) = 0;
    // A range of 0 to 0 takes any number.
    virtual int32 PromptInt32(const PMString& label, int32 value, int32 minimum, int32 maximum) = 0;
    virtual PMReal PromptReal(const PMString& label, PMReal value, PMReal minimum, PMReal maximum) = 0;
    // The index of the choice taken.
    virtual int32 PromptChoice(const PMString& label, const K2Vector<PMString>& choices, int32 index) = 0;
    virtual bool16 IsCancelled() = 0;
    virtual void SetPromptEnabled(bool16 enabled) = 0;
    virtual bool16 IsPromptEnabled() = 0;
    virtual void SetTranslateTexts(bool16 translate) = 0;
    virtual bool16 GetTranslateTexts() = 0;
    // The answers to replay, separated by ',' and quoted with '"' where a
    // value holds a ',' or blanks at its ends; clears the recorded answers.
    virtual void SetAnswers(const PMString& answers) = 0;
    // The answers recorded since SetAnswers, joined the same way; without
    // any, the answers as given.
    virtual PMString GetAnswers() = 0;
    virtual ~IDovaroLabelUtils() {}
    virtual IDialog* CreateDialog() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
};

// The value types of the prompt's dialog.
enum DovaroLabelUtilValueType : int32 {
    kLabelUtilText = 0,
    kLabelUtilInt32 = 1,
    kLabelUtilReal = 3,
    kLabelUtilChoice = 4
};

// The prompt dialog's data (on the dialog).
class IDovaroLabelUtilDialogData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROLABELUTILDIALOGDATA;

    // 0 stores the label, the type text and the choices untranslatable.
    virtual void SetTranslateTexts(bool16 translate) = 0;
    virtual void SetValueType(int32 type) = 0;
    virtual int32 GetValueType() = 0;
    virtual void SetLabel(const PMString& label) = 0;
    virtual PMString GetLabel() = 0;
    virtual void SetTypeText(const PMString& text) = 0;
    virtual PMString GetTypeText() = 0;
    virtual void SetTextValue(const PMString& value) = 0;
    virtual PMString GetTextValue() = 0;
    virtual void SetWholeValue(int32 value) = 0;
    virtual int32 GetWholeValue() = 0;
    virtual void SetRealValue(double value) = 0;
    virtual double GetRealValue() = 0;
    virtual void SetChoiceIndex(int32 index) = 0;
    virtual int32 GetChoiceIndex() = 0;
    virtual void SetChoices(const K2Vector<PMString>& choices) = 0;
    virtual K2Vector<PMString> GetChoices() = 0;
    virtual void SetMinimum(double minimum) = 0;
    virtual double GetMinimum() = 0;
    virtual void SetMaximum(double maximum) = 0;
    virtual double GetMaximum() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
    virtual bool16 GetCancelled() = 0;
    virtual ~IDovaroLabelUtilDialogData() {}
};

// The dialog's widgets.
constexpr WidgetID kLabelUtilLabelWidgetID{0x1BFB38};
constexpr WidgetID kLabelUtilTypeWidgetID{0x1BFB39};
constexpr WidgetID kLabelUtilTextPanelWidgetID{0x1BFB3A};
constexpr WidgetID kLabelUtilInt32PanelWidgetID{0x1BFB3B};
constexpr WidgetID kLabelUtilRealPanelWidgetID{0x1BFB3C};
constexpr WidgetID kLabelUtilChoicePanelWidgetID{0x1BFB3D};
