// Fuzz target of the label catalogue model.
//
// The input is a catalogue file's content. It is loaded twice: read as UTF-8
// and brought to the platform code page, as a catalogue file is loaded, and
// taken as it stands as text in the code page. The tree is then walked as
// the tree view walks it, a bounded number of nodes deep and wide (a label
// that repeats an ancestor's makes the tree endless). Besides what the
// sanitizers see, the target stops on a text longer than 99 bytes, a child
// without its node, or answers that disagree with each other.
#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "FuzzCheck.h"
#include "LabelElementDataModelCore.h"

namespace {

constexpr int kMaxVisits = 200;
constexpr int kMaxDepth = 12;

void CheckText(const PMString& text) {
    CHECK(int32(text.GetPlatformString().size()) <= LabelElementDataModelCore::kMaxValueBytes);
}

void Walk(LabelElementDataModelCore& model) {
    const PMString root = model.GetRootLabel();
    CheckText(root);
    CheckText(model.GetRootTag());
    CheckText(model.GetRootReserved1());
    if (model.GetNode(root) == nil) {
        CHECK(model.GetChildCount(root) == 0);
        return;
    }
    CHECK(model.GetParentLabel(root).IsEmpty());

    std::deque<std::pair<PMString, int>> keys{{root, 0}};
    for (int visits = 0; !keys.empty() && visits < kMaxVisits; ++visits) {
        const PMString key = keys.front().first;
        const int depth = keys.front().second;
        keys.pop_front();
        const int32 count = model.GetChildCount(key);
        CHECK(count >= 0);
        const LabelElementDataNode* node = model.GetNode(key);
        CHECK(node != nil && node->GetChildCount() == count);
        for (int32 i = 0; i < count && i < 16; ++i) {
            const PMString label = model.GetChildLabel(key, i);
            CHECK(!label.IsEmpty());
            CheckText(label);
            CheckText(model.GetChildTag(key, i));
            CheckText(model.GetChildDb(key, i));
            CheckText(model.GetChildType(key, i));
            CheckText(model.GetChildReserved1(key, i));
            const int32 found = model.FindChildIndex(key, label);
            CHECK(found >= 0 && found <= i);
            CHECK(model.GetNode(label) != nil);
            CheckText(model.GetParentLabel(label));
            if (depth < kMaxDepth) keys.emplace_back(label, depth + 1);
        }
        CHECK(model.GetChildLabel(key, count).IsEmpty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    LabelElementDataModelCore model;

    PMString text;
    text.SetUTF8String(input);
    model.LoadCatalogueText(text.GetPlatformString());
    Walk(model);

    // A NUL inside the text ends it, as it ends the kept copy.
    model.LoadCatalogueText(input.substr(0, input.find('\0')));
    Walk(model);
    model.Clear();
    CHECK(model.GetRootLabel().IsEmpty());
    return 0;
}
