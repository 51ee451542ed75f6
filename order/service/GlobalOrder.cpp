#include "GlobalOrder.h"

#include <string>

GlobalOrder::GlobalOrder() {
    for (int32 id = 0xEC487; id <= 0xEC4A4; ++id)
        PostPressCheckBoxIDs.insert(id);
}

GlobalOrder::~GlobalOrder() { CurrentProductTemplate = nullptr; }

TemplateItem* GlobalOrder::FindTemplateItemById(int32 id) const {
    for (const auto& item : TemplateItems)
        if (item && item->Id == id) return item.get();
    return nullptr;
}

ProductTemplateItem* GlobalOrder::FindProductTemplateByNumber(int32 number) const {
    if (!CurrentProduct) return nullptr;
    for (const auto& entry : CurrentProduct->Templates)
        if (entry.second && entry.second->Number.GetAsNumber() == number) return entry.second.get();
    return nullptr;
}

void GlobalOrder::ClearTemplateItems() { TemplateItems.clear(); }

PMString GlobalOrder::GetLastPathSegment(PMString url) {
    const std::u16string& text = url.Utf16();
    const size_t slash = text.find_last_of(u'/');
    if (slash == std::u16string::npos) return PMString();
    PMString last;
    last.SetTranslatable(kFalse);
    if (slash + 1 < text.size()) last = PMString(WideString(text.substr(slash + 1)));
    last.SetTranslatable(kFalse);
    return last;
}

PMString GlobalOrder::FormatWithThousandsSeparators(const PMString& number) {
    const int32 value = number.GetAsNumber();
    std::string digits = std::to_string(value < 0 ? -int64_t(value) : int64_t(value));
    for (int32 at = int32(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(size_t(at), ",");
    if (value < 0) digits.insert(0, "-");
    return PMString(digits.c_str(), PMString::kDontTranslateDuringCall);
}

GlobalOrder& TheGlobalOrder() {
    static GlobalOrder global;
    return global;
}

PMString PMStringConcat(const PMString& a, const PMString& b) {
    PMString joined(a);
    joined.Append(b);
    return joined;
}
