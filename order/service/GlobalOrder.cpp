#include "GlobalOrder.h"

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "FileUtils.h"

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

namespace {

// Each cell of the template grid looks its template up at every draw, so a
// walk of every template per cell would make a draw cost grow with the
// product's templates. The index keeps, per number, the map key of the first
// template in key order with that number; a hit is checked against the live
// map (the entry is there and still has that number) and anything else
// builds the index again, so a changed or replaced template map is never
// read through a stale entry.
struct TemplateNumberIndex {
    const ProductItemQX* product = nullptr;
    size_t size = 0;
    std::map<int32, PMString> keys;

    void Build(const ProductItemQX& p) {
        product = &p;
        size = p.Templates.size();
        keys.clear();
        for (const auto& entry : p.Templates)
            if (entry.second) keys.emplace(entry.second->Number.GetAsNumber(), entry.first);
    }
    void Forget() {
        product = nullptr;
        keys.clear();
    }
    ProductTemplateItem* Find(const ProductItemQX& p, int32 number) const {
        if (product != &p || p.Templates.size() != size) return nullptr;
        const auto key = keys.find(number);
        if (key == keys.end()) return nullptr;
        const auto entry = p.Templates.find(key->second);
        if (entry == p.Templates.end() || !entry->second || entry->second->Number.GetAsNumber() != number)
            return nullptr;
        return entry->second.get();
    }
};

TemplateNumberIndex& NumberIndex() {
    static TemplateNumberIndex index;
    return index;
}

}  // namespace

ProductTemplateItem* GlobalOrder::FindProductTemplateByNumber(int32 number) const {
    if (!CurrentProduct) return nullptr;
    TemplateNumberIndex& index = NumberIndex();
    if (ProductTemplateItem* found = index.Find(*CurrentProduct, number)) return found;
    index.Build(*CurrentProduct);
    return index.Find(*CurrentProduct, number);
}

void GlobalOrder::ForgetTemplateNumbers() const { NumberIndex().Forget(); }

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

namespace {

namespace fs = std::filesystem;

bool IsRealFolder(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

// The folder to clean, or "" when it may not be touched.
fs::path CleanableFolder(const PMString& folderPath) {
    if (folderPath.IsEmpty()) return fs::path();
    const fs::path given(FileUtils::PMStringToSysFile(folderPath).GetPath());
    for (const fs::path& step : given)
        if (step == "..") return fs::path();
    fs::path folder = given.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    const fs::path base = folder.parent_path();
    if (!folder.is_absolute() || base.empty() || base == folder.root_path()) return fs::path();
    if (!IsRealFolder(base) || !IsRealFolder(folder)) return fs::path();
    return folder;
}

// The entries of a real folder; a folder that cannot be read has none.
std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    return entries;
}

// Removes a file, a link (not what it points to) or an empty folder.
void RemoveOne(const fs::path& entry) {
    std::error_code error;
    fs::remove(entry, error);
}

}  // namespace

void GlobalOrder::DeleteFolderFiles(PMString folderPath) {
    const fs::path folder = CleanableFolder(folderPath);
    if (folder.empty()) return;
    for (const fs::path& entry : Entries(folder))
        RemoveOne(entry);
    RemoveOne(folder);
}

void GlobalOrder::DeleteFolderTwoLevels(PMString folderPath) {
    const fs::path folder = CleanableFolder(folderPath);
    if (folder.empty()) return;
    for (const fs::path& entry : Entries(folder)) {
        if (IsRealFolder(entry))
            for (const fs::path& inner : Entries(entry))
                RemoveOne(inner);
        RemoveOne(entry);
    }
    RemoveOne(folder);
}

GlobalOrder& TheGlobalOrder() {
    static GlobalOrder global;
    return global;
}

const WideString& EmptyGridCellText() {
    static const WideString empty;
    return empty;
}

PMString PMStringConcat(const PMString& a, const PMString& b) {
    PMString joined(a);
    joined.Append(b);
    return joined;
}
