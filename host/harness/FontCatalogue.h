// The fonts the stand-in host knows: the Nanum families of Debian's
// fonts-nanum, which page rendering uses. Tests may replace the list.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace FontCatalogue {
// A face has its style name in two forms: the font's own ("ExtraBold") and
// the form a font menu shows ("Extra Bold"); displayStyle "" is the same as
// style.
struct Face {
    Face() = default;
    Face(std::string f, std::string s, std::string d = std::string())
        : family(std::move(f)), style(std::move(s)), displayStyle(std::move(d)) {}
    std::string family;
    std::string style;
    std::string displayStyle;
    const std::string& DisplayStyle() const { return displayStyle.empty() ? style : displayStyle; }
};
const std::vector<Face>& Faces();
std::vector<Face> FacesOf(const std::string& family);  // in catalogue order
void SetFaces(const std::vector<Face>& faces);         // the first face is the default font
void Reset();
}  // namespace FontCatalogue
