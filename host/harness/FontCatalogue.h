// The fonts the stand-in host knows: the Nanum families of Debian's
// fonts-nanum, which page rendering uses. Tests may replace the list.
#pragma once

#include <string>
#include <vector>

namespace FontCatalogue {
struct Face {
    std::string family;
    std::string style;
};
const std::vector<Face>& Faces();
void SetFaces(const std::vector<Face>& faces);  // the first face is the default font
void Reset();
}  // namespace FontCatalogue
