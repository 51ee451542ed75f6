// The merge of the loaded data file's records into the labelled frames of
// the front document, or into one PDF file the user names. Both check the
// document, ask for the records in the data-merge dialog and hand the merge
// to the base plug-in.
#pragma once

// Menu action 0x1BFB06.
void MergeIntoDocument();
// Menu action 0x1BFB03.
void MergeToPDF();
