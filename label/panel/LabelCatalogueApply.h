// Labelling page items from the label panel's element tree: what a
// double-click on a catalogue element or a CSV column does to the
// selection, and the reload of the tree's elements.
#pragma once

#include "DovaroLabelID.h"
#include "LabelElementDataModelTreeView.h"
#include "PMString.h"

class IPMUnknown;

// The label panel's tree and label-name field.
constexpr WidgetID kLabelElementTreeWidgetID{0x1BFB01};
constexpr WidgetID kLabelNameFieldWidgetID{0x1BFB4D};

// The root of the tree of a CSV data source's columns.
extern const char* const kDataMergeColumnsRootLabel;

// Labels the selection with the element of the row (the double-click's
// work). Root and group rows do nothing; refusals are told with an alert.
void ApplyLabelElement(const LabelElementTreeNodeID& node);

// The user label of a frame selection: the user-label dialog proposes the
// name, and the base plug-in's label suite labels the selected frames.
void ApplyFrameLabel(const PMString& name, const PMString& tag, const PMString& db, const PMString& type);

// Fills the tree's model on treeObject (the tree widget) with the columns of
// the loaded CSV data source, or else with the base plug-in's catalogue, and
// rebuilds the rows.
void ReloadLabelCatalogue(IPMUnknown* treeObject);

// The texts a QR code element hands to the base plug-in's QR code insertion:
// a CSV column's empty tag becomes "plaintext" and its empty reserved text
// "insert data"; a catalogue element with neither has nothing to insert
// (false).
bool QRCodeTexts(bool csvColumn, PMString& tag, PMString& reserved1);
