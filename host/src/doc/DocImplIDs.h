// Implementation IDs of the host's document implementations (stand-in
// numbers, 0x100100-0x1001FF).
#pragma once

#include "HostTypes.h"

// HOST_IMPLEMENTATION pairs one of these constants with a C++ class, and a class's interface table
// names the same constant beside an interface ID. Two implementations under one number could not
// be told apart, so a new entry needs a number that no other line uses.
constexpr ImplementationID kDocumentImpl{0x100100};
constexpr ImplementationID kLayerListImpl{0x100101};
constexpr ImplementationID kPageListImpl{0x100102};
constexpr ImplementationID kSpreadListImpl{0x100103};
constexpr ImplementationID kSpreadImpl{0x100104};
constexpr ImplementationID kMarginsImpl{0x100105};
constexpr ImplementationID kHierarchyImpl{0x100106};
constexpr ImplementationID kGeometryImpl{0x100107};
constexpr ImplementationID kGraphicFrameDataImpl{0x100108};
constexpr ImplementationID kContentItemImpl{0x100109};
constexpr ImplementationID kTextFrameItemImpl{0x10010A};
constexpr ImplementationID kFrameLinkUIDImpl{0x10010B};
constexpr ImplementationID kPageItemTagImpl{0x10010C};
constexpr ImplementationID kLabelStoreImpl{0x10010D};
constexpr ImplementationID kPageSetupPrefsImpl{0x10010E};
constexpr ImplementationID kPageSetupFlagPrefsImpl{0x10010F};
constexpr ImplementationID kDocumentListImpl{0x100110};
constexpr ImplementationID kContextUtilsImpl{0x100111};
constexpr ImplementationID kDocRefreshUtilsImpl{0x100112};
constexpr ImplementationID kPageItemTypeUtilsImpl{0x100113};
constexpr ImplementationID kGeometryFacadeImpl{0x100114};
constexpr ImplementationID kFrameContentUtilsImpl{0x100115};
constexpr ImplementationID kScriptUtilsImpl{0x100116};
constexpr ImplementationID kScriptRequestImpl{0x100117};
constexpr ImplementationID kScriptEngineImpl{0x100118};
constexpr ImplementationID kMeasurementSystemImpl{0x100119};
constexpr ImplementationID kMillimetersUnitImpl{0x10011A};
constexpr ImplementationID kSelectionManagerImpl{0x10011B};
constexpr ImplementationID kSuiteIntegratorImpl{0x10011C};
constexpr ImplementationID kLayoutTargetImpl{0x10011D};
// This number lies out of sequence: 0x10011E and 0x10011F, which would follow 0x10011D, belong to
// the two command implementations below. Look through the whole list before taking a number that
// seems free.
constexpr ImplementationID kTextTargetImpl{0x10012F};
constexpr ImplementationID kCommandImpl{0x10011E};
constexpr ImplementationID kCommandSequenceImpl{0x10011F};
// Command data, for every command class that lists them.
constexpr ImplementationID kIntDataImpl{0x100120};
constexpr ImplementationID kBoolDataImpl{0x100121};
// The command that moves items to another layer lists this one for IID_IUIDDATA and reads its
// target layer from it.
constexpr ImplementationID kUIDDataImpl{0x100122};
constexpr ImplementationID kStringDataImpl{0x100123};
constexpr ImplementationID kLayerCmdDataImpl{0x100124};
constexpr ImplementationID kNewPageCmdDataImpl{0x100125};
constexpr ImplementationID kPlugInDocumentDataImpl{0x100126};
// The numbering jumps here from 0x100126 to 0x100420, so the last value in the list does not mark
// the end of the run above.
constexpr ImplementationID kDocumentUtilsImpl{0x100420};
constexpr ImplementationID kDocFileHandlerImpl{0x100421};
