// The label panel's element tree on the host's tree view: node IDs of the
// model's elements, the rows' texts and icons.
#pragma once

#include "DovaroLabelID.h"
#include "LabelElementNodeID.h"
#include "PMString.h"

constexpr NodeType kLabelElementNodeType = 0x1BFB03;
typedef LabelElementNodeID<kLabelElementNodeType> LabelElementTreeNodeID;

// The row resource and its widgets.
constexpr RsrcID kLabelElementRowRsrcID = 5875;
constexpr WidgetID kLabelElementRowWidgetID{0x1BFB02};
constexpr WidgetID kLabelElementIconWidgetID{0x1BFB03};
constexpr WidgetID kLabelElementTextWidgetID{0x1BFB04};
// The leaf icons by element type.
constexpr RsrcID kLabelElementTextIconRsrcID = 5892;
constexpr RsrcID kLabelElementImageIconRsrcID = 5893;
constexpr RsrcID kLabelElementQRCodeIconRsrcID = 5894;

// A row's text: "label(n)" for an element with n > 0 children; else the
// label, followed by " : " and the tag when there is a tag.
PMString LabelElementRowText(const PMString& label, const PMString& tag, int32 childCount);
// A leaf's icon: text, else image, else QR code by what the type contains;
// 0 for any other type.
RsrcID LabelElementIconRsrcID(const PMString& type);
