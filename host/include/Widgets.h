// Interfaces of the widgets in dialogs and panels.
#pragma once

#include "GraphicsPort.h"
#include "HostIDs.h"
#include "IPMUnknown.h"
#include "K2Vector.h"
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
    // The frame in window coordinates. Frames are in window coordinates,
    // except those of a panel view's children, which are relative to the
    // panel view's top-left corner (HasLocalChildFrames).
    virtual PMRect GetBBox() const = 0;
    virtual bool16 HasLocalChildFrames() const = 0;
    // A widget made by code: its ID, frame and picture resource.
    virtual void Init(const WidgetID& id, const PMRect& frame, RsrcID rsrcID) = 0;
    // Draws the view (and, for a panel, its visible children that meet the
    // region) into the viewport.
    virtual void Draw(IViewPort* viewPort, SysRgn updateRgn) = 0;
    // Asks for a redraw of a part of the view (view coordinates); counted
    // and kept, like Invalidate.
    virtual void InvalidateRect(const PMRect& rect) = 0;
    virtual std::vector<PMRect> InvalidatedRects() const = 0;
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
    // The deepest visible widget whose window bounding box holds the window
    // point, searching depth levels below the children; no reference.
    virtual IControlView* FindWidgetAt(const PMPoint& windowPoint, int32 depth = 9999) const = 0;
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

// The entries a list widget keeps beside its rows (IID 0x102B): the lists of
// the record editors hold one text per row here and take a copy to edit.
class IListStringData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILISTSTRINGDATA;
    virtual K2Vector<PMString> GetStringList() const = 0;
    virtual void SetStringList(const K2Vector<PMString>& list) = 0;
};

// The row selection of a list box: one row, or several when the resource
// allows it. Rows are the list's string list entries. notify broadcasts
// kListSelectionChangedMessage on the tree-view controller protocol (0x66A),
// as for trees.
class IListBoxController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILISTBOXCONTROLLER;
    // Selects the row alone; a row outside the list clears the selection.
    virtual void Select(int32 row, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    // Rows outside the list and repeats are dropped; a single-selection list
    // keeps the first row only.
    virtual void SelectRows(const K2Vector<int32>& rows, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual void DeselectAll(bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
    virtual int32 GetSelected() const = 0;                      // the first selected row, -1: none
    virtual void GetSelected(K2Vector<int32>& rows) const = 0;  // in the order selected
    virtual bool16 IsMultipleSelection() const = 0;
    virtual void SetMultipleSelection(bool16 multiple) = 0;
};

// A counter's or scroll bar's value (IID 0x60E). Values are clamped to
// [minimum, maximum]; notify broadcasts kCounterChangedMessage on 0x60E.
class ICounterControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOUNTERCONTROLDATA;
    virtual void SetMaximum(int32 maximum, bool16 invalidate = kTrue, bool16 notify = kFalse) = 0;  // op 3
    virtual int32 GetMaximum() const = 0;                                                           // op 4
    virtual void SetValue(int32 value, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;       // op 5
    virtual int32 GetMinimum() const = 0;                                                           // op 6
    virtual int32 GetValue() const = 0;                                                             // op 7
    virtual void SetPageStep(int32 step) = 0;                                                       // op 8
    virtual int32 GetPageStep() const = 0;                                                          // op 9
    virtual void SetMinimum(int32 minimum, bool16 invalidate = kTrue, bool16 notify = kFalse) = 0;  // op 10
};

// The pictures of a picture widget (IID 0x656): the one shown when it is
// off (unselected) and when it is on (selected); 0: none.
class IPictureControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPICTURECONTROLDATA;
    virtual void SetUnselectedPicture(RsrcID id) = 0;  // op 3
    virtual RsrcID GetUnselectedPicture() const = 0;   // op 4
    virtual void SetSelectedPicture(RsrcID id) = 0;    // op 5
    virtual RsrcID GetSelectedPicture() const = 0;     // op 6
};

// A colour drop-down: the swatches of the front document (names as entries,
// in swatch-list order), selected by UID.
class IColorListControlData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICOLORLISTCONTROLDATA;
    // Refills the entries from the front document's swatch list (none when
    // no document is open); the selection is cleared.
    virtual void Refill(bool16 invalidate = kTrue) = 0;
    // Selects the swatch; an unknown UID selects the first entry. notify
    // broadcasts kPopupChangeStateMessage on 0x637.
    virtual void SelectUID(UID uid, bool16 invalidate = kTrue, bool16 notify = kFalse) = 0;
    virtual UID GetSelectedUID() const = 0;  // kInvalidUID: none
    virtual int32 Length() const = 0;
    virtual UID GetNthUID(int32 index) const = 0;
};
