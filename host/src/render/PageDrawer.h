// Host-internal: draws one page of a document onto a cairo context whose
// user space is in points with the page's top left corner at the origin.
#pragma once

#include <cairo.h>

#include "DocRender.h"

namespace hostdoc {

// The pages to draw, as page UIDs, checked against the document.
ErrorCode SelectPages(const Document& doc, const RenderOptions& options, std::vector<UID>& pages, std::string* error);

// Draws the page (white paper, then the spread's items layer by layer,
// clipped to the page). Returns false when cairo reports an error.
bool DrawPage(cairo_t* cr, const Document& doc, UID page, const RenderOptions& options);

}  // namespace hostdoc
