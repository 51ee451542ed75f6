// The menu-board label dialog ('VIEW' 5907): the label's name, content,
// position, size and colours, its kind and its parent, chosen among the group
// menus and menus that the document already has.
#pragma once

#include "IMenuPanLabelDialogRunUtils.h"

constexpr WidgetID kMenuPanLabelNameWidgetID{0x1BFB7A};
constexpr WidgetID kMenuPanLabelContentWidgetID{0x1BFB7C};
constexpr WidgetID kMenuPanLabelPositionWidgetID{0x1BFB7E};
constexpr WidgetID kMenuPanLabelSizeWidgetID{0x1BFB80};
constexpr WidgetID kMenuPanLabelColor1WidgetID{0x1BFB82};
constexpr WidgetID kMenuPanLabelColor2WidgetID{0x1BFB84};
constexpr WidgetID kMenuPanLabelGroupMenuKindWidgetID{0x1BFB8C};
constexpr WidgetID kMenuPanLabelMenuKindWidgetID{0x1BFB8D};
constexpr WidgetID kMenuPanLabelPriceKindWidgetID{0x1BFB8F};
constexpr WidgetID kMenuPanLabelIntroKindWidgetID{0x1BFB92};
constexpr WidgetID kMenuPanLabelImageKindWidgetID{0x1BFB94};
constexpr WidgetID kMenuPanLabelGroupListWidgetID{0x1BFB8E};
constexpr WidgetID kMenuPanLabelMenuListWidgetID{0x1BFB90};
