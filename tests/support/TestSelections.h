// Selections the tests make in a document: page items, or a range of the
// text in a frame's story.
#pragma once

#include <vector>

#include "DocHarness.h"

inline void SelectPageItems(const IPMUnknown* doc, const std::vector<UID>& items) {
    DocHarness::SelectionSpec s;
    s.kind = DocHarness::SelectionSpec::Kind::kPageItems;
    s.items = items;
    DocHarness::SetSelection(doc, s);
}

inline void SelectTextRange(const IPMUnknown* doc, UID frame, int32 start, int32 end) {
    DocHarness::SelectionSpec s;
    s.kind = DocHarness::SelectionSpec::Kind::kTextRange;
    s.story = DocHarness::Model(doc)->items[frame].story;
    s.start = start;
    s.end = end;
    DocHarness::SetSelection(doc, s);
}
