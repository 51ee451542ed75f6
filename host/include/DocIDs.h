// Interface, class, message and implementation IDs of the host's documents:
// commands, documents, spreads, pages, layers, page items, geometry,
// measurement, preferences, labels and selections. The numbers the plug-ins
// use are the host's; the 0xF05 and 0xF20-0xF3F interface numbers and the
// 0x100100-0x1001FF class and implementation numbers are the stand-in's own.
#pragma once

#include "HostIDs.h"

// Interfaces: context and selection
constexpr PMIID IID_IDOCUMENTLIST{0xF05};  // the application's open documents, stand-in only
constexpr PMIID IID_ILAYOUTTARGET{0x17F};
constexpr PMIID IID_ISUITEINTEGRATOR{0x19E};
constexpr PMIID IID_ICONTEXTUTILS{0x16422};
// Interfaces: documents
constexpr PMIID IID_ILAYERLIST{0x301};
constexpr PMIID IID_ISPREADLIST{0x501};
constexpr PMIID IID_ISPREAD{0x502};
constexpr PMIID IID_IMARGINS{0x513};
constexpr PMIID IID_IPAGESETUPPREFS{0x515};
constexpr PMIID IID_IPAGELIST{0x52C};
constexpr PMIID IID_IPAGESETUPFLAGPREFS{0x53A};
constexpr PMIID IID_IHIERARCHY{0x2C04};
constexpr PMIID IID_IGEOMETRY{0x16C8};
constexpr PMIID IID_IGRAPHICFRAMEDATA{0x16CD};
constexpr PMIID IID_ICONTENTITEM{0x256};
constexpr PMIID IID_ITEXTFRAMEITEM{0xCA12};
constexpr PMIID IID_IFRAMELINKUID{0xB301};
constexpr PMIID IID_ILABELSTORE{0x7703};
constexpr PMIID IID_IPAGEITEMTAG{0xF21};  // the visible tag of a page item, stand-in only
// Interfaces: utilities (on the utilities object)
constexpr PMIID IID_IDOCREFRESHUTILS{0x1D03E};
constexpr PMIID IID_IDOCUMENTUTILS{0x15F};
constexpr PMIID IID_IDOCFILEHANDLER{0xF64};  // stand-in only
constexpr PMIID IID_IPAGEITEMTYPEUTILS{0x2C38};
constexpr PMIID IID_IGEOMETRYFACADE{0x2C5A};
constexpr PMIID IID_IFRAMECONTENTUTILS{0x3734};
constexpr PMIID IID_ISCRIPTUTILS{0x7715};
// Interfaces: measurement
constexpr PMIID IID_IUNITOFMEASURE{0xF20};  // stand-in only
// Interfaces: commands and their data
constexpr PMIID IID_ICOMMAND{0xF24};          // stand-in only
constexpr PMIID IID_ICOMMANDSEQUENCE{0xF25};  // stand-in only
constexpr PMIID IID_ILAYERCMDDATA{0x304};
constexpr PMIID IID_INEWPAGECMDDATA{0x504};
constexpr PMIID IID_IINTDATA{0x1002};
constexpr PMIID IID_IBOOLDATA{0x1003};
constexpr PMIID IID_IUIDDATA{0x1004};
constexpr PMIID IID_ISTRINGDATA{0x1007};
// Interfaces: scripting (the engine context behind label writes)
constexpr PMIID IID_ISCRIPTREQUEST{0xF22};  // stand-in only
constexpr PMIID IID_ISCRIPTENGINE{0xF23};   // stand-in only

// Messages and protocols
constexpr ClassID kCommandDoneMessage{0x1006};
constexpr PMIID IID_ICOMMANDMGR_PROTOCOL{0x1012};
constexpr ClassID kSelectionChangedMessage{0xF13};  // stand-in's own; protocol IID_ISELECTIONMANAGER

// Command classes
constexpr ClassID kNewLayerCmdBoss{0x304};
constexpr ClassID kSetLayerNameCmdBoss{0x309};
constexpr ClassID kMoveToLayerCmdBoss{0x30A};  // stand-in's number; its IUIDData names the document layer
constexpr ClassID kPageCmdBoss505{0x505};  // bare commands whose completion is watched
constexpr ClassID kPageCmdBoss506{0x506};
constexpr ClassID kNewPageCmdBoss{0x508};
constexpr ClassID kPageCmdBoss509{0x509};
constexpr ClassID kPageCmdBoss512{0x512};
constexpr ClassID kDeleteCmdBoss{0xF02};
constexpr ClassID kGroupCmdBoss{0x100132};  // stand-in number: groups the items of its item list

// Persistent document objects (stand-in numbers unless the plug-ins test them)
constexpr ClassID kDocBoss{0x100100};
constexpr ClassID kDocWorkSpaceBoss{0x100101};
constexpr ClassID kDocumentLayerBoss{0x100102};
constexpr ClassID kSpreadLayerBoss{0x100103};
constexpr ClassID kPageBoss{0x100104};
constexpr ClassID kSpreadBoss{0x501};
// Page items. Frames (text frames, graphic frames, rectangles) are made of
// kSplineItemBoss, groups of kGroupItemBoss, other items of kOtherItemBoss.
// The further classes are for tests that need an item of that class; they
// carry the same interfaces.
constexpr ClassID kPageItemBoss{0x100110};  // the interfaces every page item class has
constexpr ClassID kSplineItemBoss{0x100111};
constexpr ClassID kGroupItemBoss{0x100112};
constexpr ClassID kOtherItemBoss{0x100113};
constexpr ClassID kPageItemClass401{0x401};
constexpr ClassID kPageItemClass1702{0x1702};
constexpr ClassID kPageItemClass2501{0x2501};
constexpr ClassID kPageItemClass6601{0x6601};
// The text-frame object that is a text frame's child 0 (content item and
// text frame interfaces).
constexpr ClassID kTextFrameColumnBoss{0x100114};

// Selections: the abstract selection of a document and its concrete parts.
constexpr ClassID kAbstractSelectionBoss{0x100120};
constexpr ClassID kDefaultSelectionBoss{0x100121};
constexpr ClassID kLayoutSelectionBoss{0x100122};
constexpr ClassID kTextSelectionBoss{0x100123};

// Measurement units and scripting
constexpr ClassID kMillimetersBoss{0x1205};
constexpr ClassID kScriptRequestBoss{0x13407};
constexpr ClassID kCommandBoss{0x100130};  // what every command class derives from
constexpr ClassID kCommandSequenceBoss{0x100131};
