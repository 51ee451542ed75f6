// What tests see of the clipboard: the text scrap's text, and a switch that
// makes the clipboard impossible to take.
#pragma once

#include <string>

namespace ClipboardHarness {
// The text scrap's text (UTF-8), without the story's final character.
std::string Text();
// Puts text on the scrap as an earlier copy would have.
void SetText(const std::string& utf8);
void SetUnavailable(bool unavailable);
// How often the clipboard was taken and released.
int Acquired();
int Released();
}  // namespace ClipboardHarness
