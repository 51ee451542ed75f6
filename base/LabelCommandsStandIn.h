// The base plug-in's label commands as this stand-in serves them: the label
// layer, the text fitting choice and the label panel's two command buttons.
// Each is recorded in the session's transcript and answers a result a test
// scripted for it (by its operation's name) without doing its work.
#pragma once

#include "PMString.h"

// Moves the labelled page items of the front document's selection to the
// document layer named by the word, made on top when the document has none
// of that name. 0 when items were moved; 1 without a document, a selection
// or a labelled item, or when a command failed.
int32 AssignLabelLayerStandIn(const PMString& word);
void RecordTextFitting(int32 choice);
int32 RunLabelCommandStandIn(const char* operation);
