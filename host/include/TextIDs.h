// Interface, class and implementation IDs of the host's text, tables,
// swatches and document fonts. The numbers the plug-ins use are the host's;
// the 0xF40-0xF5F interface range and the 0x100200-0x1002FF class and
// implementation ranges are the stand-in's own.
#pragma once

#include "HostTypes.h"

// Interfaces: text
constexpr PMIID IID_ITEXTMODEL{0x202};
constexpr PMIID IID_IATTRREPORT{0x232};
constexpr PMIID IID_ITEXTATTRIBUTERUNS{0x233};
constexpr PMIID IID_IFRAMELISTCOMPOSER{0x241};
constexpr PMIID IID_ITEXTSTORYTHREADDICT{0x26C};
constexpr PMIID IID_ITEXTMODELCMDS{0x2FE};
constexpr PMIID IID_ITEXTSTORYTHREADDICTHIER{0x2FF};
constexpr PMIID IID_IRANGEDATA{0x1015};
constexpr PMIID IID_ITEXTATTRUID{0x1B01};
constexpr PMIID IID_ITEXTATTRREALNUMBER{0x1B06};
constexpr PMIID IID_ITEXTATTRENUM{0x1B09};
constexpr PMIID IID_ITEXTATTRSTRING{0x1B0D};
constexpr PMIID IID_IFRAMELIST{0xF40};        // stand-in's own
constexpr PMIID IID_ITEXTSTORYTHREAD{0xF41};  // stand-in's own
constexpr PMIID IID_ITEXTTARGET{0xF42};       // stand-in's own
// Interfaces: tables
constexpr PMIID IID_ITABLEATTRINT32{0xB602};
constexpr PMIID IID_ITABLEMODEL{0xB606};
constexpr PMIID IID_ITABLEATTRREALNUMBER{0xB614};
constexpr PMIID IID_ITABLETARGET{0xB617};
constexpr PMIID IID_ITABLEGEOMETRY{0xB61E};
constexpr PMIID IID_ITABLEUTILS{0xB624};
constexpr PMIID IID_ITABLECOMMANDS{0xB63B};
constexpr PMIID IID_ITABLETEXTCONTAINER{0xB64F};
// Interfaces: swatches and colours
constexpr PMIID IID_IRENDERINGOBJECT{0x14C};
constexpr PMIID IID_ICOLORDATA{0x1F01};
constexpr PMIID IID_ISWATCHLIST{0x1F02};
constexpr PMIID IID_ICOLOROVERRIDES{0x1F04};
constexpr PMIID IID_ISWATCHUTILS{0x16106};
// Interfaces: document fonts
constexpr PMIID IID_IFONTFAMILY{0x3E03};
constexpr PMIID IID_IDOCFONTMGR{0x3E04};

// Text attribute classes (each carries its value interface and IAttrReport)
constexpr ClassID kTextAttrColorBoss{0x1B01};      // fill colour, UID
constexpr ClassID kTextAttrFontStyleBoss{0x1B02};  // face name, string
constexpr ClassID kTextAttrPointSizeBoss{0x1B03};  // point size, real
constexpr ClassID kTextAttrXScaleBoss{0x1B06};     // horizontal scale, real (percent)
constexpr ClassID kTextAttrYScaleBoss{0x1B15};     // vertical scale, real (percent)
constexpr ClassID kTextAttrFontUIDBoss{0x1B2B};    // font family, UID
constexpr ClassID kTextAttrAlignmentBoss{0x1B7E};  // paragraph alignment, enumerated
// Strands of a story's attributes
constexpr ClassID kCharAttrStrandBoss{0x235};
constexpr ClassID kParaAttrStrandBoss{0x236};

// Cell attribute classes: the four insets (real, points) and text placement
// (integer). The insets are, in class order, left, top, right and bottom.
constexpr ClassID kCellAttrLeftInsetBoss{0xB62B};
constexpr ClassID kCellAttrTopInsetBoss{0xB62C};
constexpr ClassID kCellAttrRightInsetBoss{0xB62D};
constexpr ClassID kCellAttrBottomInsetBoss{0xB62E};
constexpr ClassID kCellAttrTextPlacementBoss{0xB677};
// Table attribute classes (real, points)
constexpr ClassID kTableAttrB653Boss{0xB653};
constexpr ClassID kTableAttrB656Boss{0xB656};
constexpr ClassID kTableAttrB659Boss{0xB659};
constexpr ClassID kTableAttrB65CBoss{0xB65C};
// The table class that the table utilities' insert takes, and the stroke type.
constexpr ClassID kTableClassB665{0xB665};
constexpr ClassID kSolidStrokeTypeBoss{0x5A29};

// Command classes
constexpr ClassID kInlineAnchorCmdBoss{0x20A};         // anchors a frame at a U+FFFC
constexpr ClassID kNewColorCmdBoss{0x1F03};            // a new process colour
constexpr ClassID kAddSwatchCmdBoss{0x1F1A};           // "Add Swatch"
constexpr ClassID kConvertToTextFrameCmdBoss{0x2C37};  // a frame becomes a text frame
constexpr ClassID kInsertTextCmdBoss{0x100210};        // the text model commands' insert (stand-in number)

// Persistent and helper objects of the text model (stand-in numbers)
constexpr ClassID kTextStoryBoss{0x100200};
constexpr ClassID kTableModelBoss{0x100201};
constexpr ClassID kFontFamilyBoss{0x100202};
constexpr ClassID kSwatchBoss{0x100203};
constexpr ClassID kTextStoryThreadBoss{0x100204};

// The character the host puts where a frame is anchored inline.
constexpr char16_t kTextChar_ObjectReplacementCharacter = 0xFFFC;
