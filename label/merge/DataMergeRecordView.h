// What the label panel shows of the loaded data file's records: the record
// position with the record preview, and the record list's rows.
#pragma once

#include "PMString.h"

class IControlView;

// Shows record position (from 0) in the label panel: the position text
// ("3 of 20") and, while the preview check box is on, the record's values in
// the labelled frames (through the base plug-in). A position outside the
// loaded records changes nothing.
void ShowDataMergeRecord(int32 position);

// The record list: one row per column of the current record (GlobalLabel's
// record index); no rows without a data file or when that record does not
// exist.
int32 RecordListItemCount();
// Row's column name and cell of the current record; false when there is no
// such record or column.
bool RecordListRow(int32 row, PMString& name, PMString& cell);

// Empties a tree view without redrawing, then builds it again from its
// model's root and redraws it.
void RefreshTreeView(IControlView* tree);
