// The order plug-in's requests to the print service, all through the base
// plug-in: base address, path segments, a GET, and one parse into a record
// the caller made. A failed request or parse ends the operation quietly.
#pragma once

#include <memory>

#include "DovaroMetaData.h"
#include "DovaroProductRegistry.h"
#include "DovaroSwatchQXList.h"
#include "PMString.h"
#include "ProductItemQX.h"

// Fetches the makers, downloads their logos and runs the maker list dialog,
// unless the saved settings say to skip it and a maker is already chosen
// (force 0). The maker list lives only while this runs.
void FetchMakerList(int16 force);

// One product of the selected maker; nil without a selected maker or when
// the request or its reading fails. The current product (and the template
// chosen from it) is dropped first; the caller owns what comes back.
ProductItemQX* FetchProductItem(PMString productCode);

// The taxonomy of a maker and the swatch list; nil on failure.
std::unique_ptr<DovaroProductRegistry> FetchProductRegistry(const PMString& makerId);
std::unique_ptr<DovaroSwatchQXList> FetchSwatchList();

// Hand swatches of GlobalOrder's swatch list to the front document: those
// that the order's post-press entries name, or all of them. 0 when swatches
// were handed over, 1 when there was nothing to hand over.
int32 ApplyPostPressSwatches(DovaroMetaData& order);
int32 ApplySwatches();

// Where a maker's logo goes: the logo folder and the maker id as a file
// name (a derived name when the id is not a plain file name) plus ".png";
// "" when the result would not lie inside the folder.
PMString MakerLogoPath(const PMString& logoFolder, const PMString& makerId);
