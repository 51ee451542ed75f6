// Implementation IDs of the host's own implementations (stand-in numbers).
#pragma once

#include "HostTypes.h"

// Class tables name an implementation by its ID alone, as ImageImport.cpp does when it pairs an
// interface ID with kImageReaderImpl, so two implementations with one number could not be told
// apart. A new ID must also stay clear of 0x100730 to 0x100733, which ImageImport.cpp declares for
// itself.
constexpr ImplementationID kSessionImpl{0x100001};
constexpr ImplementationID kApplicationImpl{0x100002};
constexpr ImplementationID kActiveContextImpl{0x100003};
constexpr ImplementationID kDialogMgrImpl{0x100004};
constexpr ImplementationID kDialogImpl{0x100005};
constexpr ImplementationID kWindowImpl{0x100006};
constexpr ImplementationID kControlViewImpl{0x100010};
constexpr ImplementationID kSubjectImpl{0x100011};
constexpr ImplementationID kPanelControlDataImpl{0x100012};
// Out of sequence: the run goes on at 0x100013 on the next line, so the next free number cannot be
// read off the line above.
constexpr ImplementationID kPanelViewImpl{0x1000F1};
constexpr ImplementationID kWidgetParentImpl{0x100013};
constexpr ImplementationID kTextControlDataImpl{0x100014};
constexpr ImplementationID kBooleanControlDataImpl{0x100015};
constexpr ImplementationID kTriStateControlDataImpl{0x100016};
constexpr ImplementationID kStringListControlDataImpl{0x100017};
constexpr ImplementationID kDropDownListControllerImpl{0x100018};
constexpr ImplementationID kTextValueImpl{0x100019};
constexpr ImplementationID kDefaultDialogObserverImpl{0x10001A};
constexpr ImplementationID kDefaultDialogControllerImpl{0x10001B};
constexpr ImplementationID kDropDownTextControlDataImpl{0x10001C};
constexpr ImplementationID kFontMgrImpl{0x100020};
// A second run starts here, well clear of the first, which ends at 0x100020.
constexpr ImplementationID kListStringDataImpl{0x100400};
constexpr ImplementationID kListBoxControllerImpl{0x100401};
constexpr ImplementationID kCounterControlDataImpl{0x100402};
constexpr ImplementationID kPictureControlDataImpl{0x100403};
constexpr ImplementationID kColorListControlDataImpl{0x100404};
constexpr ImplementationID kColorDropDownControllerImpl{0x100405};
constexpr ImplementationID kEventHandlerImpl{0x100406};
