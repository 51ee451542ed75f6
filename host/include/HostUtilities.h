// Host utilities that widgets and event handlers call: the widget utilities,
// the drag-and-drop path and the active context's utilities.
#pragma once

#include "EventHandler.h"
#include "ObjectModel.h"
#include "Widgets.h"

constexpr PMIID IID_IWIDGETUTILS{0x680};
constexpr PMIID IID_IDRAGDROPCONTROLLER{0x7501};
constexpr PMIID IID_IDRAGDROPSOURCE{0x7502};
constexpr PMIID IID_IDOCUMENTPRESENTATIONSTATE{0x7302};
constexpr PMIID IID_IDOCUMENTPRESENTATIONUTILS{0x7316};

// Utility 0x680 on the utilities object.
class IWidgetUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IWIDGETUTILS;
    // The widget with the ID related to the view: the view itself, one below
    // it, or one below one of its parents (nearest parent first); with a
    // reference, or nil.
    virtual IControlView* QueryRelatedWidget(IControlView* view, const WidgetID& id) const = 0;  // op 3
};

// A widget's drag source (IID 0x7502); the host's widgets offer none.
class IDragDropSource : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDRAGDROPSOURCE;
    virtual bool16 WillDrag(IEvent* e) const = 0;  // op 3
};

// The drag-and-drop controller of the session (IID 0x7501).
class IDragDropController : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDRAGDROPCONTROLLER;
    // Starts a drag from the source; headless nothing is dragged and the
    // answer is 0. Counted.
    virtual bool16 StartDrag(IDragDropSource* source, IEvent* e, void* data) = 0;  // op 3
    virtual int32 StartCount() const = 0;
};

// Whether the platform event starts a drag; headless 0 unless a test says so.
bool16 IsUserStartingDrag(void* sysEvent);
namespace HostDrag {
void SetUserStartsDrag(bool16 starts);  // tests
}

// The active context object comes from the context utility 0x16422 (Selection.h).

// A document's presentation state (IID 0x7302, on the document).
class IDocumentPresentationState : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENTPRESENTATIONSTATE;
};

// Utility 0x7316: refreshes a document's presentation. Headless it changes
// nothing; each call is recorded (HostDrawing's utility log).
class IDocumentPresentationUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOCUMENTPRESENTATIONUTILS;
    virtual ErrorCode Refresh(IDocumentPresentationState* state, bool16 flag) = 0;  // op 3
};

namespace HostUtilityLog {
// "Refresh <flag>" for each refresh; emptied when a session starts.
std::vector<std::string>& Calls();
}  // namespace HostUtilityLog
