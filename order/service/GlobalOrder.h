// The order plug-in's one global state: what the service requests filled
// (taxonomy, current product, swatches, makers, the chosen maker), the
// template cells the product creator's grid shows, and the creator's grid
// and tab settings that live between its handlers. Every record it holds is
// its own: replacing one frees the one before.
#pragma once

#include <memory>
#include <set>

#include "DovaroMaker.h"
#include "DovaroMakerList.h"
#include "DovaroProductRegistry.h"
#include "DovaroSwatchQXList.h"
#include "IDFile.h"
#include "K2Vector.h"
#include "PMString.h"
#include "ProductItemQX.h"
#include "ProductTemplateItem.h"

// One cell of the creator's template grid.
class TemplateItem {
public:
    int32 Id = 0;
    // The grid source the item was made for (GlobalOrder::GridSource).
    int32 Source = 0;
    PMString Width, Height, BleedTop, BleedBottom, BleedInside, BleedOutside, Label, Name, Reserved;
    IDFile File1, File2, File3;
    PMString Text1, Text2;
};

class GlobalOrder {
public:
    GlobalOrder();
    virtual ~GlobalOrder();
    GlobalOrder(const GlobalOrder&) = delete;
    GlobalOrder& operator=(const GlobalOrder&) = delete;

    // The first item with this id, in list order; nil when none.
    TemplateItem* FindTemplateItemById(int32 id) const;
    // The first template of the current product, in key order, whose number
    // reads as this one; nil without a current product or a match.
    ProductTemplateItem* FindProductTemplateByNumber(int32 number) const;
    // The current product or its template map is replaced or refilled: the
    // next look-up by number reads the map afresh. Whoever replaces the
    // product or refills its templates calls it (the product fetch and the
    // template list do).
    void ForgetTemplateNumbers() const;
    // Frees every template item and empties the list.
    void ClearTemplateItems();

    // The characters after the last "/"; "" when there is none or nothing follows it.
    static PMString GetLastPathSegment(PMString url);
    // The number in decimal with "," before every group of three digits from the right.
    static PMString FormatWithThousandsSeparators(const PMString& number);

    // Clean-ups of the plug-in's own scratch folders. The folder must be a
    // real folder (not a link) inside an existing base folder that is not the
    // file system's root, so an unset base folder can never turn the path
    // into a folder at the root; anything else is left alone. Entries that
    // are links are removed as links: nothing outside the folder is touched.
    // A failed deletion is skipped, so a non-empty entry stays.
    // Deletes the folder's entries, then the folder.
    static void DeleteFolderFiles(PMString folderPath);
    // Deletes each entry's own entries and the entry, then the folder.
    static void DeleteFolderTwoLevels(PMString folderPath);

    std::unique_ptr<DovaroProductRegistry> ProductRegistry;
    std::unique_ptr<ProductItemQX> CurrentProduct;
    // A template of CurrentProduct's template map, or nil; not owned, so it is
    // cleared before that map's entries go.
    ProductTemplateItem* CurrentProductTemplate = nullptr;
    std::unique_ptr<DovaroSwatchQXList> SwatchList;
    K2Vector<std::unique_ptr<TemplateItem>> TemplateItems;
    std::unique_ptr<DovaroMakerList> MakerList;
    std::unique_ptr<DovaroMaker> SelectedMaker;
    // The creator's post-press check boxes, 0xEC487 to 0xEC4A4.
    std::set<int32> PostPressCheckBoxIDs;
    int32 FirstTabTitleWidgetID = 0xEC554;
    int32 TabTitleCount = 4;
    // 1: cells of 180 x 180, 2: 270 x 270, 3: 270 wide and 180 high.
    int32 GridCellLayout = 1;
    // What the template grid shows: 0 the print sizes (TemplateItems), 1 the
    // product's templates, 2 the cover's print sizes, 3 the cover's
    // templates. Readers treat anything but 0 and 1 as neither.
    int32 GridSource = 0;
};

// The instance, built when the plug-in loads.
GlobalOrder& TheGlobalOrder();

// The text the template grid gives for a cell that has none.
const WideString& EmptyGridCellText();

// a followed by b.
PMString PMStringConcat(const PMString& a, const PMString& b);
