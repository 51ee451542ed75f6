/*
 * Turns a product's standard sizes, or an order description's own size, into the template items
 * behind the size grid. RebuildSizeItems and RestoreSizeItems empty the global list, append one
 * item per standard size and, if the description has a size that none of them matches, replace the
 * result with a single own-size item. Items enter the list through AppendTemplateItem, which gives
 * each an unused id. The returned SizeListChoice tells the caller which kind of list was built and
 * which cell to choose.
 */
#include "CreatorSizeLists.h"

#include <cstdlib>
#include <vector>

namespace {

const PMString kUnit("mm");

// Sizes are compared as whole numbers, as the service and the user give them.
int32 SizeNumber(const PMString& text) { return text.GetAsNumber(); }

// The record carries a size when both its width and height are positive.
bool HasSize(const DovaroMetaData& record) {
    // One positive side isn't enough: a width of 210 with a height of 0 counts as no size.
    return SizeNumber(record.PaperWidth) > 0 && SizeNumber(record.PaperHeight) > 0;
}

bool EqualsRecordSize(const ProductSizeItem& size, const DovaroMetaData& record) {
    // Width is compared with width and height with height, so 210 x 297 and 297 x 210 are
    // different sizes.
    return SizeNumber(size.Width) == SizeNumber(record.PaperWidth) &&
           SizeNumber(size.Height) == SizeNumber(record.PaperHeight);
}

std::array<PMString, 4> RecordBleeds(const DovaroMetaData& record) {
    // The order top, bottom, inside, outside is a fixed rule here: SetBleeds reads the array by
    // the same positions.
    return {record.BleedTop, record.BleedBottom, record.BleedInside, record.BleedOutside};
}

std::array<PMString, 4> WithUnits(std::array<PMString, 4> bleeds) {
    for (PMString& b : bleeds)
        b = WithMillimetres(b);
    return bleeds;
}

void SetBleeds(TemplateItem& item, const std::array<PMString, 4>& bleeds) {
    item.BleedTop = bleeds[0];
    item.BleedBottom = bleeds[1];
    item.BleedInside = bleeds[2];
    item.BleedOutside = bleeds[3];
    for (PMString* s : {&item.BleedTop, &item.BleedBottom, &item.BleedInside, &item.BleedOutside})
        s->SetTranslatable(kFalse);
}

SizeListChoice OwnSizeOnly(GlobalOrder& global, const DovaroMetaData& record, const std::array<PMString, 4>& bleeds) {
    // The callers have already appended the standard sizes while looking for a match, so these
    // have to go first.
    global.ClearTemplateItems();
    AppendTemplateItem(global, MakeOwnSizeItem(record, global.GridSource, bleeds));
    SizeListChoice choice;
    choice.built = true;
    choice.ownSize = true;
    return choice;
}

}  // namespace

PMString WithMillimetres(const PMString& text) {
    const int32 n = text.CharCount();
    // The length check keeps the start position from going negative. "3MM" has three characters,
    // its last two match, and it comes back unchanged; "3" becomes "3mm", and an empty text
    // becomes "mm".
    if (n >= 2 && text.Substring(n - 2).Compare(kFalse, kUnit) == 0) return text;
    PMString out(text);
    out.Append(kUnit);
    return out;
}

// The remainder runs from 0 to 32766, so adding 1 gives 1 to 32767 and never 0, which means "no
// id".
int32 RandomTemplateItemId() { return std::rand() % kTemplateItemIdLimit + 1; }

int32 DrawTemplateItemId(const K2Vector<std::unique_ptr<TemplateItem>>& items, const TemplateItemIdDraw& draw) {
    // One slot more than the limit lets an id be its own index; slot 0 stays unused.
    std::vector<bool> used(size_t(kTemplateItemIdLimit) + 1, false);
    for (const auto& item : items)
        if (item && item->Id >= 1 && item->Id <= kTemplateItemIdLimit) used[size_t(item->Id)] = true;
    for (int32 i = 0; i < kTemplateItemIdDraws; ++i) {
        const int32 id = draw ? draw() : RandomTemplateItemId();
        // A used id or one out of range costs a try, so a draw function that keeps returning the
        // same id can't loop forever.
        if (id >= 1 && id <= kTemplateItemIdLimit && !used[size_t(id)]) return id;
    }
    // With 1, 2 and 4 taken, this gives 3.
    for (int32 id = 1; id <= kTemplateItemIdLimit; ++id)
        if (!used[size_t(id)]) return id;
    return 0;
}

bool AppendTemplateItem(GlobalOrder& global, std::unique_ptr<TemplateItem> item, const TemplateItemIdDraw& draw) {
    if (!item) return false;
    const int32 id = DrawTemplateItemId(global.TemplateItems, draw);
    if (id == 0) return false;
    // The id must be set before the move, which leaves item empty and the list as owner.
    item->Id = id;
    global.TemplateItems.push_back(std::move(item));
    return true;
}

std::unique_ptr<TemplateItem> MakeStandardSizeItem(const ProductSizeItem& size, int32 source,
                                                   const std::array<PMString, 4>& bleeds) {
    auto item = std::make_unique<TemplateItem>();
    item->Source = source;
    item->Width = WithMillimetres(size.Width);
    item->Height = WithMillimetres(size.Height);
    SetBleeds(*item, bleeds);
    item->Label = size.Label;
    // The name is built from the texts with their unit: 210 and 297 give "210mm X 297mm".
    item->Name = item->Width + PMString(" X ") + item->Height;
    item->Name.SetTranslatable(kFalse);
    return item;
}

std::unique_ptr<TemplateItem> MakeOwnSizeItem(const DovaroMetaData& record, int32 source,
                                              const std::array<PMString, 4>& bleeds) {
    auto item = std::make_unique<TemplateItem>();
    item->Source = source;
    item->Width = WithMillimetres(record.PaperWidth);
    item->Height = WithMillimetres(record.PaperHeight);
    SetBleeds(*item, bleeds);
    item->Label = PMString("0xeC400kUserDefineSizeStaticTextKey");
    // The label starts as a string key, and Translate replaces it with the text for the user's
    // language.
    item->Label.Translate();
    item->Name = record.PaperWidth + PMString(" X ") + record.PaperHeight;
    item->Name.SetTranslatable(kFalse);
    return item;
}

SizeListChoice RebuildSizeItems(GlobalOrder& global, const ProductItemQX& product, const DovaroMetaData& record) {
    // Only the first four characters count, in either letter case, so "g1012" belongs to this
    // group too.
    const bool oneMillimetre = product.ProductCode.Left(4).Compare(kFalse, PMString("G101")) == 0;
    // Assumed to be an own size until a standard size equals it; a record without a size never is
    // one.
    bool ownSize = HasSize(record);
    global.ClearTemplateItems();
    for (const auto& entry : product.Sizes) {
        const ProductSizeItem* size = entry.second.get();
        if (!size) continue;
        if (EqualsRecordSize(*size, record)) ownSize = false;
        const PMString one("1mm");
        const std::array<PMString, 4> bleeds =
            oneMillimetre ? std::array<PMString, 4>{one, one, one, one}
                          : WithUnits({size->BleedTop, size->BleedBottom, size->BleedInside, size->BleedOutside});
        AppendTemplateItem(global, MakeStandardSizeItem(*size, global.GridSource, bleeds));
    }
    if (ownSize) return OwnSizeOnly(global, record, WithUnits(RecordBleeds(record)));
    SizeListChoice choice;
    choice.built = true;
    return choice;
}

SizeListChoice RestoreSizeItems(GlobalOrder& global, const ProductItemQX& product, const DovaroMetaData& record) {
    // Returns before the list is emptied, so the global list stays as it was and built is false.
    if (!HasSize(record)) return SizeListChoice();
    global.ClearTemplateItems();
    int32 equal = -1;
    for (const auto& entry : product.Sizes) {
        const ProductSizeItem* size = entry.second.get();
        if (!size) continue;
        if (!AppendTemplateItem(global, MakeStandardSizeItem(*size, global.GridSource, RecordBleeds(record)))) continue;
        // The index comes from the global list, not from product.Sizes, as empty entries are
        // skipped. If the sizes are an empty entry, A and B, and B is equal, the index is 1.
        if (EqualsRecordSize(*size, record)) equal = int32(global.TemplateItems.size()) - 1;
    }
    if (equal < 0) return OwnSizeOnly(global, record, RecordBleeds(record));
    SizeListChoice choice;
    choice.built = true;
    choice.choose = equal;
    return choice;
}

bool IsStandardSizeOfProduct(const ProductItemQX& product, const TemplateItem& item) {
    for (const auto& entry : product.Sizes) {
        const ProductSizeItem* size = entry.second.get();
        // Texts are compared here, not numbers, so the item's width and height must carry their
        // unit, as both Make functions ensure.
        if (size && WithMillimetres(size->Width).Compare(kFalse, item.Width) == 0 &&
            WithMillimetres(size->Height).Compare(kFalse, item.Height) == 0)
            return true;
    }
    return false;
}

std::array<int32, 3> LinkedBleedTargets(int32 changed) {
    switch (changed) {
        case 0:
            return {1, 2, 3};
        case 1:
            return {0, 2, 3};
        case 2:
            return {1, 0, 3};
        // Meant for position 3, but any other value lands here too, so callers must rule out an
        // unknown field first.
        default:
            return {2, 1, 0};
    }
}
