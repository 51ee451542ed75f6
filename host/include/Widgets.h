// Interfaces of the widgets in dialogs and panels.
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMRect.h"
#include "PMString.h"

class IControlView : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICONTROLVIEW;
    virtual WidgetID GetWidgetID() const = 0;
    // In an open dialog (or a shown panel), showing runs the AutoAttach of the
    // widget's observer and its visible descendants', hiding their AutoDetach.
    virtual void Show(bool16 doShow = kTrue) = 0;
    virtual void Hide() = 0;
    virtual void SetRsrcID(RsrcID id) = 0;  // the picture shown
    virtual RsrcID GetRsrcID() const = 0;
    virtual bool16 IsVisible() const = 0;
    virtual void Enable(bool16 enable = kTrue, bool16 invalidate = kTrue) = 0;
    virtual void Disable(bool16 invalidate = kTrue) = 0;
    virtual bool16 IsEnabled() const = 0;
    virtual PMRect GetFrame() const = 0;
    virtual void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) = 0;
    virtual void Invalidate() = 0;
    virtual int32 InvalidateCount() const = 0;
    virtual void SetRsrcPluginID(PluginID id) = 0;
    virtual PluginID GetRsrcPluginID() const = 0;
    virtual void SetWidgetID(const WidgetID& id) = 0;
};

class IPanelControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPANELCONTROLDATA;
    // Searches the children, and their children down to depth levels; no
    // reference is added.
    virtual IControlView* FindWidget(const WidgetID& id, int32 depth = 9999) const = 0;
    virtual void AddWidget(IControlView* view, int32 at = -1, bool16 invalidate = kTrue) = 0;
    virtual void RemoveWidget(IControlView* view, bool16 invalidate = kTrue) = 0;
    virtual void ReleaseAll(bool16 deleteChildren = kTrue, bool16 invalidate = kTrue) = 0;
    virtual int32 Length() const = 0;
    virtual IControlView* GetWidget(int32 index) const = 0;
    virtual int32 GetIndex(const IControlView* view) const = 0;
};

class IWidgetParent : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IWIDGETPARENT;
    // The first parent (upwards) that carries the interface, with a reference.
    virtual IPMUnknown* QueryParentFor(const PMIID& iid) const = 0;
    virtual IPMUnknown* GetParent() const = 0;  // no reference
    virtual void SetParent(IPMUnknown* parent) = 0;
};

class ITextControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTCONTROLDATA;
    // A translatable text is shown translated; GetString gives the text as
    // shown. notify broadcasts kTextChangedMessage on this interface's ID.
    virtual void SetString(const PMString& text, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual PMString GetString() const = 0;
};

class IBooleanControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IBOOLEANCONTROLDATA;
    virtual void Select(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void Set(bool16 selected, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual bool16 IsSelected() const = 0;
};

class ITriStateControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITRISTATECONTROLDATA;
    enum TriState { kUnselected = 0, kUnknown = 1, kSelected = 2 };
    virtual void Select(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void SetState(TriState state, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual TriState GetState() const = 0;
    virtual bool16 IsSelected() const = 0;
};

class IStringListControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISTRINGLISTCONTROLDATA;
    enum { kEnd = -2 };
    virtual void Clear(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    // Entries keep their text's translatable flag; they are shown translated.
    virtual void AddString(const PMString& text, int32 position = kEnd, bool16 invalidate = kTrue,
                           bool16 notify = kTrue) = 0;
    virtual void RemoveString(int32 position, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual int32 Length() const = 0;
    virtual PMString GetString(int32 index) const = 0;  // as added
    virtual int32 GetIndex(const PMString& text) const = 0;
};

class IDropDownListController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDROPDOWNLISTCONTROLLER;
    // An index outside the list leaves no selection. notify broadcasts
    // kPopupChangeStateMessage on the string list's interface ID.
    virtual void Select(int32 index, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual int32 GetSelected() const = 0;  // -1: none
    virtual void Deselect(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
};

// The real value of a number edit box.
class ITextValue : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ITEXTVALUE;
    virtual void SetTextValue(PMReal value, bool16 invalidate = kTrue, bool16 notify = kFalse) = 0;
    virtual PMReal GetTextValue(bool16* valid = nil) const = 0;
    virtual void SetRange(PMReal minimum, PMReal maximum, bool16 check) = 0;
    virtual bool16 IsInRange() const = 0;
};
