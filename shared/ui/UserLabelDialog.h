// The user-label dialog's run utility, its data and its observer, for every
// plug-in that offers the dialog. A plug-in names its own interface IDs
// through the interface templates, its plug-in ID and 'VIEW' resource through
// the run utility, and registers the three classes under its own
// implementation IDs.
#pragma once

#include "Dialogs.h"
#include "DovaroUserLabelInfo.h"
#include "RunDialogUtils.h"

template <uint32 kIID>
class IUserLabelDialogRunUtilsT : public IRunDialogUtilsT<DovaroUserLabelInfo> {
public:
    static constexpr PMIID kDefaultIID{kIID};
};

template <uint32 kIID>
class IUserLabelDialogDataT : public IRunDialogDataT<DovaroUserLabelInfo> {
public:
    static constexpr PMIID kDefaultIID{kIID};
};

// A dialog that cannot be made leaves the record as it was set.
template <class IUtils, class IData, uint32 kPlugin, RsrcID kResource>
class UserLabelDialogRunUtilsT : public RunDialogUtils<IUtils, IData, DovaroUserLabelInfo, kPlugin, kResource> {
public:
    using RunDialogUtils<IUtils, IData, DovaroUserLabelInfo, kPlugin, kResource>::RunDialogUtils;
};

// One record, the dialog flag (set at creation) and the cancelled flag.
template <class IData>
using UserLabelDialogDataT = RunDialogData<IData, DovaroUserLabelInfo>;

// The dialog's observer does what the host's dialog observer does (OK and
// Cancel) and nothing of its own: the controller reads the text box.
class DovaroLabelDialogObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;
};
