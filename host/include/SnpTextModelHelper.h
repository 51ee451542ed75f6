// The SDK's text helper: inserts and deletes text in a story and applies
// attribute overrides to a range on the character or the paragraph strand.
// Edits keep the story's threads right: a cell's start shifts when text
// before it changes, and text inserted into a cell widens that cell.
#pragma once

#include <boost/shared_ptr.hpp>

#include "TextAttributes.h"
#include "TextModel.h"

class SnpTextModelHelper {
public:
    // Inserts text at position (0 to the final character's index). Returns
    // kFailure for a missing model or text, or a position outside the story.
    ErrorCode InsertText(ITextModel* textModel, TextIndex position, const boost::shared_ptr<WideString>& text);
    // Deletes range (clipped to the story; the final character stays).
    ErrorCode DeleteText(ITextModel* textModel, const RangeData& range);
    // Applies the list's attributes over [start, start + length). strand is
    // kCharAttrStrandBoss (0x235) or kParaAttrStrandBoss (0x236); paragraph
    // attributes are given to every character of the range. An empty list
    // or range changes nothing.
    ErrorCode ApplyOverrides(ITextModel* textModel, TextIndex start, int32 length,
                             const boost::shared_ptr<AttributeBossList>& overrides, ClassID strand);
};
