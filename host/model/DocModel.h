// The document model of the host, as plain data: what a document holds,
// independent of the objects and interfaces that the plug-ins see. The
// document's database (host/src/doc) keeps one of these; the interfaces the
// plug-ins call read and change it; saving, loading and rendering work on it
// directly, and tests can build one by hand.
//
// Units are points. Bounds are in one pasteboard space: pages of a spread lie
// side by side, spreads one below the other.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HostTypes.h"
#include "PMRect.h"
#include "StoryModel.h"

namespace hostdoc {

struct Margins {
    PMReal left = 36, top = 36, right = 36, bottom = 36;
};

struct Page {
    UID uid = kInvalidUID;
    UID spread = kInvalidUID;
    PMRect bounds;  // in the pasteboard
    Margins margins;
    // The page's text as the page list gives it; empty: its number from 1.
    std::string pageText;  // UTF-8
};

struct Layer {
    UID uid = kInvalidUID;
    std::string name;  // UTF-8
    bool visible = true;
    bool locked = false;
};

// The items of one document layer on one spread (the spread's children).
struct SpreadLayer {
    UID uid = kInvalidUID;
    UID spread = kInvalidUID;
    UID layer = kInvalidUID;
    bool pagesLayer = false;  // the spread's pages layer: no page items (its children are the spread's pages)
    std::vector<UID> items;   // in stacking order, the backmost first
};

struct Spread {
    UID uid = kInvalidUID;
    std::vector<UID> pages;
    std::vector<UID> spreadLayers;  // the pages layer first, then one per document layer in layer order
};

// The small visible tag of a page item (the base plug-in's page-item label):
// its text and the record's numbers as given. Drawn only when a rendering
// asks for tags.
struct ItemTag {
    bool present = false;
    std::string text;  // UTF-8
    int32 size = 5;
    int32 flag = 0;
    UID colour = kInvalidUID;
    int32 position = 0;
    int32 index = 1;
    UID secondColour = kInvalidUID;
};

enum class ItemKind : int32 {
    kTextFrame = 0,     // a frame with a story
    kGraphicFrame = 1,  // a frame that may hold content (an image); not a text frame
    kRectangle = 2,     // a plain rectangle
    kGroup = 3,
    kOther = 4,
};

struct PageItem {
    UID uid = kInvalidUID;
    ItemKind kind = ItemKind::kRectangle;
    ClassID cls;  // the object class the item is made of
    PMRect bounds;
    UID parent = kInvalidUID;     // a spread layer or a group
    std::vector<UID> children;    // a group's items
    UID story = kInvalidUID;      // text frames
    UID content = kInvalidUID;    // graphic frames: their content, kInvalidUID when empty
    UID textFrame = kInvalidUID;  // the frame's text-frame child object (text frames)
    // Key/value labels of the item, in the order they were first written.
    std::vector<std::pair<std::string, std::string>> labels;  // UTF-8
    // Flags that tests set to steer the type tests of the item.
    std::map<std::string, bool> flags;
    ItemTag tag;
    UID frameLink = kInvalidUID;  // what IID 0xB301 gives; set by tests
    // An image placed in the frame: the file's absolute path (UTF-8), drawn
    // fitted into the frame; "" = none.
    std::string image;
    // A QR code in the frame: the text it encodes (UTF-8), drawn as black
    // modules fitted into the frame; "" = none.
    std::string qrCode;
};

class Document {
public:
    std::string name;  // UTF-8
    std::string file;  // where it was saved or loaded from; "" when never saved
    bool modified = false;
    PMReal pageWidth = 595.276, pageHeight = 841.89;

    std::vector<UID> spreads;  // in order
    std::vector<UID> layers;   // in order; index 1 is the default content layer
    UID activeLayer = kInvalidUID;
    std::vector<UID> swatches;
    UID workspace = kInvalidUID;  // swatch list, document fonts, preferences
    // Page setup preferences beyond the page size.
    PMRect bleed;  // left = inside, top, right = outside, bottom
    int16 setupNumber = 0;
    int16 pageSetupFlag = 0;

    std::map<UID, Page> pages;
    std::map<UID, Spread> spreadData;
    std::map<UID, Layer> layerData;
    std::map<UID, SpreadLayer> spreadLayers;
    std::map<UID, PageItem> items;
    std::map<UID, Story> stories;
    std::map<UID, Table> tables;
    std::map<UID, Swatch> swatchData;
    // Font families the document refers to (text attributes hold these UIDs),
    // by the family name of the font catalogue.
    std::map<UID, std::string> fontFamilies;
    // What plug-ins keep with the document, by owner name (UTF-8 texts).
    std::map<std::string, std::string> pluginData;

    UID NewUID() { return fNextUID++; }
    UID PeekNextUID() const { return fNextUID; }
    void SetNextUID(UID uid) { fNextUID = uid; }

    // The pages in document order (spread by spread).
    std::vector<UID> PagesInOrder() const {
        std::vector<UID> all;
        for (UID s : spreads) {
            auto it = spreadData.find(s);
            if (it != spreadData.end()) all.insert(all.end(), it->second.pages.begin(), it->second.pages.end());
        }
        return all;
    }

private:
    UID fNextUID = 2;  // 1 is the document object itself
};

}  // namespace hostdoc
