// The active context and the selection: the context utility, the selection
// of the front document (abstract selection with the plug-ins' abstract
// suites), the integrator that lists the concrete suites of the current
// selection, and the layout target.
#pragma once

#include "DocIDs.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "UIDList.h"

// Utility 0x16422.
class IContextUtils : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ICONTEXTUTILS;
    // Operation 3: the active context object (one reference; ask it for
    // IID 0x122), or nil while no document is open.
    virtual IPMUnknown* QueryActiveContext() const = 0;
};

// The front document's selection (the abstract selection object). The
// plug-ins' abstract suites are queried on it; when it changes it
// broadcasts kSelectionChangedMessage on protocol IID_ISELECTIONMANAGER.
class ISelectionManager : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISELECTIONMANAGER;
    // The document the selection belongs to (no reference added).
    virtual IDataBase* GetDataBase() const = 0;
};

// On the abstract selection: the concrete suites of the current selection.
class ISuiteIntegrator : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISUITEINTEGRATOR;
    // Appends, in the selection's order of concrete parts, the interface
    // suiteIID of every part that has it (one reference each; the caller
    // releases them).
    virtual void GetConcreteSuites(PMIID suiteIID, K2Vector<IPMUnknown*>& suites) const = 0;
};

// On the layout part of a selection: the selected page items.
class ILayoutTarget : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ILAYOUTTARGET;
    // Operation 3. The options are taken as the callers pass them (1, 0).
    virtual UIDList GetUIDList(int32 option1, int32 option2) const = 0;
    // True when the items were picked with the direct-selection tool (the
    // item itself, not the frame around it).
    virtual bool16 IsDirectSelection() const = 0;
};
