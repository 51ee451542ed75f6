/*
 * Keeps a product's description inside its document, together with lists derived from it, and
 * makes or sets up documents from such a description. Both are stored as JSON texts in the root
 * object's plug-in data. Setting up a document goes through SetUp to StoreDescription, which
 * derives the lists anew; LoadDescription and LoadLists read the texts back. The short addresses
 * are the one list that is not derived, so they must be carried over at each store. Tables of
 * member pointers drive the JSON text fields.
 */
#include "ProductDocumentStandIn.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "DocModel.h"
#include "Documents.h"
#include "HostTrace.h"
#include "IDataBase.h"
#include "InterfacePtr.h"
#include "ObjectModel.h"
#include "PlugInDocumentData.h"
#include "SDKLayoutHelper.h"
#include "StandInDocuments.h"
#include "StandInServing.h"

namespace ProductDocuments {

namespace {

// The two names under which the JSON texts lie in a document. With a changed name, data in
// documents already saved would no longer be found.
const char* const kDescriptionOwner = "DovaroMetaData";
const char* const kListsOwner = "DovaroMetaDataLists";
// Where documents saved before kept their short addresses: read into the
// short-address list, and dropped once the lists are stored again.
const char* const kEarlierShortURLOwner = "DovaroShortURLMetaData";
const int32 kMostPages = 9999;  // a page count beyond this is not a product

// A pointer to a text member, so that a table row can name a field: d.*f.second reads or sets that
// field in the description d.
typedef PMString DovaroMetaData::*TextMember;

// Every text of the description, in member order, with the name it is
// stored under.
const auto& kTexts = kDovaroMetaDataTexts;

// The CIP4 list: its field names and the texts they show. Text 35 is never
// written by the product creator; the NCR rows show text 36 (whether the
// form uses NCR sheets) and text 37 (whether the sheets differ).
const std::pair<const char*, TextMember> kCIP4Fields[] = {
    {"Category1", &DovaroMetaData::Category1},
    {"Category2", &DovaroMetaData::Category2},
    {"Category3", &DovaroMetaData::Category3},
    {"Product Code", &DovaroMetaData::ProductCode},
    {"Product Name", &DovaroMetaData::ProductName},
    {"Product Description", &DovaroMetaData::ProductDescription},
    {"Paper Width", &DovaroMetaData::PaperWidth},
    {"Paper Height", &DovaroMetaData::PaperHeight},
    {"Bleed Top", &DovaroMetaData::BleedTop},
    {"Bleed Bottom", &DovaroMetaData::BleedBottom},
    {"Bleed Inside", &DovaroMetaData::BleedInside},
    {"Bleed Outside", &DovaroMetaData::BleedOutside},
    {"Printing Type", &DovaroMetaData::PrintingType},
    {"Printing Type Code", &DovaroMetaData::PrintingTypeCode},
    {"Printing Colors", &DovaroMetaData::PrintingColors},
    {"Printing Colors Code", &DovaroMetaData::PrintingColorsCode},
    {"Printing Spot", &DovaroMetaData::PrintingSpot},
    {"Printing Spot Code", &DovaroMetaData::PrintingSpotCode},
    {"Printing Unit", &DovaroMetaData::PrintingUnit},
    {"Printing Unit Code", &DovaroMetaData::PrintingUnitCode},
    {"PerVolume", &DovaroMetaData::OrderVolumePerUnit},
    {"Paper", &DovaroMetaData::Paper},
    {"Paper Code", &DovaroMetaData::PaperCode},
    {"Paper Color", &DovaroMetaData::PaperColor},
    {"Paper Color Code", &DovaroMetaData::PaperColorCode},
    {"Paper Weight", &DovaroMetaData::PaperWeight},
    {"Document Pages", &DovaroMetaData::DocumentPageNum},
    {"Document Print", &DovaroMetaData::DocumentPrint},
    {"Document CreateDate", &DovaroMetaData::DocumentCreateDate},
    {"Document ModifiedDate", &DovaroMetaData::DocumentModifiedDate},
    {"Job Count", &DovaroMetaData::JobCount},
    {"IU Pages", &DovaroMetaData::JobIUPages},
    {"Paper NCR Used", &DovaroMetaData::NCRPaperDifferOption},
    {"Paper NCR DifferOption", &DovaroMetaData::NCRSummary},
};

// The same device for the sheets of an NCR form. The names in kSheetTexts are JSON keys used for
// writing and reading, so changing one loses that text in stored documents; kSheetFields holds the
// names used in the CIP4 list instead.
typedef PMString NCRPaperMetaData::*SheetMember;
const std::pair<const char*, SheetMember> kSheetTexts[] = {
    {"Use", &NCRPaperMetaData::Use},
    {"Sheet", &NCRPaperMetaData::Sheet},
    {"Paper", &NCRPaperMetaData::Paper},
    {"PaperCode", &NCRPaperMetaData::PaperCode},
    {"PaperColor", &NCRPaperMetaData::PaperColor},
    {"PaperColorCode", &NCRPaperMetaData::PaperColorCode},
    {"PaperWeight", &NCRPaperMetaData::PaperWeight},
    {"PrintingColors", &NCRPaperMetaData::PrintingColors},
    {"PrintingColorsCode", &NCRPaperMetaData::PrintingColorsCode},
    {"PrintingSpot", &NCRPaperMetaData::PrintingSpot},
    {"PrintingSpotCode", &NCRPaperMetaData::PrintingSpotCode},
    {"Reserved12", &NCRPaperMetaData::Reserved12},
};
// The sheet fields the CIP4 list shows, after the sheet word.
const std::pair<const char*, SheetMember> kSheetFields[] = {
    {"Use", &NCRPaperMetaData::Use},
    {"Paper", &NCRPaperMetaData::Paper},
    {"Paper Code", &NCRPaperMetaData::PaperCode},
    {"Paper Color", &NCRPaperMetaData::PaperColor},
    {"Paper Color Code", &NCRPaperMetaData::PaperColorCode},
    {"Paper Weight", &NCRPaperMetaData::PaperWeight},
    {"Printing Colors", &NCRPaperMetaData::PrintingColors},
    {"Printing Colors Code", &NCRPaperMetaData::PrintingColorsCode},
    {"Printing Spot", &NCRPaperMetaData::PrintingSpot},
    {"Printing Spot Code", &NCRPaperMetaData::PrintingSpotCode},
};
// A sheet appears in the CIP4 list if its Sheet text equals one of these words; a sheet with
// another text is stored with the description but adds no rows.
const char* const kSheetWords[] = {"Upper", "Lower", "Middle1", "Middle2", "Middle3"};

// One table serves FormatDescription and ParseDescription, so a new text needs a single row here
// to be both written and read.
typedef PMString PostPressMetaData::*PostPressText;
const std::pair<const char*, PostPressText> kPostPressTexts[] = {
    {"PostPressKey", &PostPressMetaData::PostPressKey},
    {"PostPressColumn1", &PostPressMetaData::PostPressColumn1},
    {"PostPressColumn2", &PostPressMetaData::PostPressColumn2},
    {"PostPressColumn3", &PostPressMetaData::PostPressColumn3},
    {"PostPressColorText", &PostPressMetaData::PostPressColorText},
    {"PostPressText5", &PostPressMetaData::PostPressText5},
    {"PostPressText6", &PostPressMetaData::PostPressText6},
};

void Note(const std::string& line) { HostTrace::Note("base: " + line); }

// The type is checked before get is called, which would throw on a number or a null. A missing or
// wrongly typed member thus gives the fallback.
std::string Text(const nlohmann::json& j, const char* name, const std::string& fallback) {
    const auto it = j.find(name);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Gives 0 for a member that is missing or not a whole number: 2.5 and "3" both read as 0.
int64 Number(const nlohmann::json& j, const char* name) {
    const auto it = j.find(name);
    return it != j.end() && it->is_number_integer() ? it->get<int64>() : 0;
}

// Tolerant reading: a missing member or one that is not an object gives an empty list, and entries
// that are not strings are left out while the others are kept.
MetaDataList ReadList(const nlohmann::json& j, const char* name) {
    MetaDataList list;
    const auto it = j.find(name);
    if (it == j.end() || !it->is_object()) return list;
    for (auto e = it->begin(); e != it->end(); ++e)
        if (e.value().is_string()) list[WideString(e.key().c_str())] = WideString(e.value().get<std::string>().c_str());
    return list;
}

nlohmann::json WriteList(const MetaDataList& list) {
    // Starting from an object makes an empty list come out as {} and not as null.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& e : list)
        j[e.first.GetUTF8String()] = e.second.GetUTF8String();
    return j;
}

// A key that is already in the list gets the new value, so of two entries with the same key the
// later one counts.
void Put(MetaDataList& list, const std::string& key, const PMString& value) {
    list[WideString(key.c_str())] = WideString(value);
}

// The data hangs on the database's root object, so there is one set per document. The result is
// nil without a database, and callers hold it in an InterfacePtr, which releases the reference.
IPlugInDocumentData* QueryData(IDataBase* db) {
    if (!db) return nil;
    return static_cast<IPlugInDocumentData*>(db->Instantiate(db->GetRootUID(), IID_IPLUGINDOCUMENTDATA));
}

// A length in millimetres as the description writes it: three decimals at
// most, no trailing zeros.
PMString Millimetres(PMReal points) {
    PMString text;
    // An inch is 25.4 millimetres or 72 points, so 595.276 points come out as "210". No unit is
    // appended; Points reads a length with or without one.
    text.AppendNumber(PMReal(points * 25.4 / 72.0), 3, kTrue, kTrue);
    return text;
}

// A non-negative length of the description in points; false when the text
// is not such a number. The creator writes its lengths with their unit
// ("3mm"), which is taken as it stands.
bool Points(const PMString& millimetres, PMReal& points) {
    // For "3 mm" the last two letters are cut off, then the space, and "3" becomes 3 * 72 / 25.4,
    // about 8.504 points. The unit may be in capitals.
    std::string text = millimetres.GetUTF8String();
    if (text.size() >= 2 && (text[text.size() - 2] == 'm' || text[text.size() - 2] == 'M') &&
        (text.back() == 'm' || text.back() == 'M'))
        text.resize(text.size() - 2);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text.empty()) return false;
    int32 error = 0;
    const PMReal value = PMString(text.c_str()).GetAsDouble(&error);
    // Written as !(value >= 0) so that a NaN is refused too, which value < 0 would let through.
    // Zero is accepted here; a caller that needs a real extent has to test for it. On refusal
    // points keeps its old value.
    if (error || !(value >= 0) || value > 100000) return false;
    points = value * 72.0 / 25.4;  // as the host's millimetre unit converts
    return true;
}

// The bleeds of the description (left = inside, top, right = outside,
// bottom); an empty bleed counts as none.
bool Bleeds(const DovaroMetaData& d, PMRect& bleed) {
    PMReal inside = 0, top = 0, outside = 0, bottom = 0;
    // An empty text is accepted and leaves the value at the 0 it started with, without asking
    // Points, which refuses empty texts.
    const auto read = [](const PMString& text, PMReal& value) { return text.IsEmpty() || Points(text, value); };
    if (!read(d.BleedInside, inside) || !read(d.BleedTop, top) || !read(d.BleedOutside, outside) ||
        !read(d.BleedBottom, bottom))
        return false;
    // Set after the four texts have been read, so bleed is unchanged if one of them is not a
    // length.
    bleed = PMRect(inside, top, outside, bottom);
    return true;
}

// Sets the document's bleeds from the description and keeps the
// description with it.
int32 SetUp(IDataBase* db, DovaroMetaData& description, const char* operation) {
    hostdoc::Document* model = StandInDocuments::Model(db);
    PMRect bleed;
    if (!model) {
        Note(std::string(operation) + ": no document");
        return kFailure;
    }
    // The bleeds are converted before the model is touched, so a bad description leaves both the
    // document and its stored data as they were. The paper size is not applied here.
    if (!Bleeds(description, bleed)) {
        Note(std::string(operation) + ": the bleeds are not lengths");
        return kFailure;
    }
    model->bleed = bleed;
    model->modified = true;
    StoreDescription(db, description);
    return kSuccess;
}

}  // namespace

// Writes the counterpart of what ParseDescription reads; the member names of both have to agree.
// The two lists are written even when empty, as [].
std::string FormatDescription(const DovaroMetaData& d) {
    nlohmann::json j = nlohmann::json::object();
    // The flag is stored as a whole number because Number, which reads it back, accepts nothing
    // else.
    j["IsModifyMode"] = int32(d.IsModifyMode);
    j["ReservedNumber1"] = int32(d.ReservedNumber1);
    j["ReservedNumber2"] = int32(d.ReservedNumber2);
    for (const auto& t : kTexts)
        j[t.first] = (d.*t.second).GetUTF8String();
    j["PostPressList"] = nlohmann::json::array();
    for (const PostPressMetaData& p : d.PostPressList) {
        nlohmann::json e = {{"PostPressNumber", p.PostPressNumber}};
        for (const auto& t : kPostPressTexts)
            e[t.first] = (p.*t.second).GetUTF8String();
        j["PostPressList"].push_back(e);
    }
    j["NCRPaperList"] = nlohmann::json::array();
    for (const NCRPaperMetaData& s : d.NCRPaperList) {
        nlohmann::json e = nlohmann::json::object();
        for (const auto& t : kSheetTexts)
            e[t.first] = (s.*t.second).GetUTF8String();
        j["NCRPaperList"].push_back(e);
    }
    return j.dump();
}

// Everything is read into a local description that is copied out at the end. Text that is not
// JSON, or JSON that is not an object, gives false and leaves the caller's description alone.
bool ParseDescription(const std::string& text, DovaroMetaData& description) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const std::exception&) {
        return false;
    }
    if (!j.is_object()) return false;
    DovaroMetaData d;
    // Any whole number but 0 counts as set; a missing member counts as not set.
    d.IsModifyMode = Number(j, "IsModifyMode") ? kTrue : kFalse;
    d.ReservedNumber1 = int16(Number(j, "ReservedNumber1"));
    d.ReservedNumber2 = int16(Number(j, "ReservedNumber2"));
    // The fallback is the value a new DovaroMetaData starts with, so a text missing from the
    // stored JSON keeps its default and is not blanked.
    for (const auto& t : kTexts)
        d.*t.second = PMString(Text(j, t.first, (d.*t.second).GetUTF8String()));
    const auto posts = j.find("PostPressList");
    if (posts != j.end() && posts->is_array())
        for (const nlohmann::json& e : *posts) {
            // An entry that is not an object is passed over; the others keep their order, which
            // matters because DeriveLists numbers the runs by position.
            if (!e.is_object()) continue;
            PostPressMetaData p;
            p.PostPressNumber = int32(Number(e, "PostPressNumber"));
            for (const auto& t : kPostPressTexts)
                p.*t.second = PMString(Text(e, t.first, ""));
            d.PostPressList.push_back(p);
        }
    const auto sheets = j.find("NCRPaperList");
    if (sheets != j.end() && sheets->is_array())
        for (const nlohmann::json& e : *sheets) {
            if (!e.is_object()) continue;
            NCRPaperMetaData s;
            for (const auto& t : kSheetTexts)
                s.*t.second = PMString(Text(e, t.first, ""));
            d.NCRPaperList.push_back(s);
        }
    description = d;
    return true;
}

// Works from the description alone and needs no document. The shortURL list stays empty here, and
// StoreDescription fills it before storing.
MetaDataLists DeriveLists(const DovaroMetaData& d) {
    MetaDataLists lists;
    // CIP4 rows are written even for empty texts, so these keys are present for every description.
    // The order rows further down are left out when their text is empty.
    for (const auto& f : kCIP4Fields)
        Put(lists.cip4, std::string("kDoc_") + f.first, d.*f.second);
    // Sheet rows put the word in front of the field name, such as "kDoc_Upper Paper Code". If two
    // sheets carry the same word, the later one overwrites the rows of the earlier.
    for (const NCRPaperMetaData& sheet : d.NCRPaperList)
        for (const char* word : kSheetWords)
            if (sheet.Sheet == PMString(word))
                for (const auto& f : kSheetFields)
                    Put(lists.cip4, std::string("kDoc_") + word + " " + f.first, sheet.*f.second);

    if (!d.Category3.IsEmpty()) Put(lists.order, "kOrder_Category Name", d.Category3);
    if (!d.ProductName.IsEmpty()) Put(lists.order, "kOrder_Product Name", d.ProductName);
    if (!d.OrderVolumePerUnit.IsEmpty()) Put(lists.order, "kOrder_Count", d.OrderVolumePerUnit);

    // Runs of six entries, the item's title first; the run and entry
    // numbers in front keep the runs in order when the keys are sorted.
    int32 run = 0;
    for (const PostPressMetaData& p : d.PostPressList) {
        ++run;
        char prefix[32];
        const auto key = [&](int entry, const char* name) {
            // Run 2, entry 3 gives "0002_3_kPostPress_Column2". The padding to four digits makes
            // run 10 sort behind run 9, which holds up to run 9999. The shared buffer is copied
            // into a string before the next call reuses it.
            std::snprintf(prefix, sizeof prefix, "%04d_%d_kPostPress_", int(run), entry);
            return std::string(prefix) + name;
        };
        // The lists hold texts alone, so the number is turned into one first.
        PMString number;
        number.AppendNumber(p.PostPressNumber);
        Put(lists.postPress, key(1, "Title"), p.PostPressKey);
        Put(lists.postPress, key(2, "Column1"), p.PostPressColumn1);
        Put(lists.postPress, key(3, "Column2"), p.PostPressColumn2);
        Put(lists.postPress, key(4, "Column3"), p.PostPressColumn3);
        Put(lists.postPress, key(5, "Color"), p.PostPressColorText);
        Put(lists.postPress, key(6, "Number"), number);
    }

    // The key is the colour's name and the value its code. The printing spot goes in first, so a
    // post-press item with the same name replaces its code.
    if (!d.PrintingSpot.IsEmpty()) Put(lists.spotColor, d.PrintingSpot.GetUTF8String(), d.PrintingSpotCode);
    for (const PostPressMetaData& p : d.PostPressList) {
        if (p.PostPressColorText.IsEmpty()) continue;
        // The name comes from the first column, or from the second if the first is empty: an item
        // with columns "" and "Foil" is filed under "Foil". With both empty there is no key, and
        // the item is left out.
        const PMString& name = p.PostPressColumn1.IsEmpty() ? p.PostPressColumn2 : p.PostPressColumn1;
        if (!name.IsEmpty()) Put(lists.spotColor, name.GetUTF8String(), p.PostPressColorText);
    }
    return lists;
}

std::string FormatLists(const MetaDataLists& lists) {
    // ParseLists reads these five member names; a name changed on one side alone would make that
    // list read back empty.
    nlohmann::json j = {{"cip4", WriteList(lists.cip4)},
                        {"order", WriteList(lists.order)},
                        {"postPress", WriteList(lists.postPress)},
                        {"shortURL", WriteList(lists.shortURL)},
                        {"spotColor", WriteList(lists.spotColor)}};
    return j.dump();
}

// Never reports failure: empty text, broken JSON and a JSON value that is not an object give five
// empty lists, so a caller cannot tell them from lists that hold nothing.
MetaDataLists ParseLists(const std::string& text) {
    MetaDataLists lists;
    if (text.empty()) return lists;
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const std::exception&) {
        return lists;
    }
    if (!j.is_object()) return lists;
    lists.cip4 = ReadList(j, "cip4");
    lists.order = ReadList(j, "order");
    lists.postPress = ReadList(j, "postPress");
    lists.shortURL = ReadList(j, "shortURL");
    lists.spotColor = ReadList(j, "spotColor");
    return lists;
}

bool LoadDescription(IDataBase* db, DovaroMetaData& description) {
    InterfacePtr<IPlugInDocumentData> data(QueryData(db));
    if (!data) return false;
    const std::string text = data->Get(kDescriptionOwner);
    // Empty text means that no description was stored. That, a missing data interface and
    // unreadable JSON all give false, with description unchanged.
    return !text.empty() && ParseDescription(text, description);
}

// Returns nothing, even if there is no place to store; callers that must report this check for the
// document's model first.
void StoreDescription(IDataBase* db, const DovaroMetaData& description) {
    InterfacePtr<IPlugInDocumentData> data(QueryData(db));
    if (!data) return;
    data->Set(kDescriptionOwner, FormatDescription(description));
    MetaDataLists lists = DeriveLists(description);
    // StoreLists replaces the whole stored text, so the short addresses must be fetched before it
    // runs or they would be lost. LoadLists also brings in those from the earlier place.
    lists.shortURL = LoadLists(db).shortURL;
    StoreLists(db, lists);
}

MetaDataLists LoadLists(IDataBase* db) {
    InterfacePtr<IPlugInDocumentData> data(QueryData(db));
    if (!data) return MetaDataLists();
    MetaDataLists lists = ParseLists(data->Get(kListsOwner));
    const std::string earlier = data->Get(kEarlierShortURLOwner);
    if (!earlier.empty()) {
        // Parsing without exceptions gives a discarded value for broken text, which fails the
        // object test, so the earlier addresses are then ignored. The emplace below does not
        // replace an existing key: an address in the current list wins over an earlier one with
        // the same key.
        const nlohmann::json j = nlohmann::json::parse(earlier, nullptr, false);
        if (j.is_object())
            for (auto e = j.begin(); e != j.end(); ++e)
                if (e.value().is_string())
                    lists.shortURL.emplace(WideString(e.key().c_str()),
                                           WideString(e.value().get<std::string>().c_str()));
    }
    return lists;
}

// Drops the earlier short addresses, so the lists passed in must already contain them, as those
// built on LoadLists do.
void StoreLists(IDataBase* db, const MetaDataLists& lists) {
    InterfacePtr<IPlugInDocumentData> data(QueryData(db));
    if (!data) return;
    data->Set(kListsOwner, FormatLists(lists));
    // Cleared after the new lists have been set, and written just when there is something to
    // clear.
    if (!data->Get(kEarlierShortURLOwner).empty()) data->Set(kEarlierShortURLOwner, std::string());
}

int32 ApplyMetaData(int32 phase) {
    int32 result = kSuccess;
    if (Scripted("ApplyMetaData", result)) return result;
    // The phase is recorded and nothing in a document is changed.
    Note("ApplyMetaData " + std::to_string(phase));
    return kSuccess;
}

// The numbers are checked before the host is asked for a document, so a bad description does not
// leave a document behind.
int32 CreateProductDocument(DovaroMetaData& description) {
    int32 result = kFailure;
    if (Scripted("CreateProductDocument", result)) return result;
    PMReal width = 0, height = 0;
    PMRect bleed;
    int32 error = 0;
    const int32 pages = description.DocumentPageNum.GetAsNumber(&error);
    // Points accepts 0, which is fine for a bleed but not for a page, hence the extra tests on
    // width and height. The paper size must be given, while empty bleeds count as none.
    if (!Points(description.PaperWidth, width) || !Points(description.PaperHeight, height) || width <= 0 ||
        height <= 0 || !Bleeds(description, bleed)) {
        Note("CreateProductDocument: the trim size or the bleeds are not lengths");
        return kFailure;
    }
    // The conversion error from above is looked at here, after the lengths, so a description with
    // both faults is reported for its lengths. Accepted counts run from 1 to 9999.
    if (error || pages < 1 || pages > kMostPages) {
        Note("CreateProductDocument: the page count is not a count of pages");
        return kFailure;
    }
    SDKLayoutHelper helper;
    InterfacePtr<IDocument> document(helper.CreateDocument(0, width, height, pages, 1));
    if (!document) {
        Note("CreateProductDocument: the host made no document");
        return kFailure;
    }
    document->SetName(description.ProductName);
    IDataBase* db = ::GetDataBase(document);
    // SetUp converts the bleeds a second time; they have passed above, so what can still fail here
    // is finding the document's model.
    result = SetUp(db, description, "CreateProductDocument");
    Note("CreateProductDocument " + description.ProductName.GetUTF8String() + " " + std::to_string(pages) +
         " pages: " + std::to_string(result));
    return result;
}

// Changes the bleeds and the stored description of the given document; its page size and page
// count stay as they are, even if the description says otherwise.
int32 ApplyProductToDocument(const UIDRef& document, DovaroMetaData& description) {
    int32 result = kFailure;
    if (Scripted("ApplyProductToDocument", result)) return result;
    result = SetUp(document.GetDataBase(), description, "ApplyProductToDocument");
    Note("ApplyProductToDocument " + std::to_string(result));
    return result;
}

int32 ApplyProductToTemplateDocument(DovaroMetaData& description) {
    int32 result = kFailure;
    if (Scripted("ApplyProductToTemplateDocument", result)) return result;
    // Takes the front document because the caller passes none, so the template has to be in front
    // when this is called.
    result = SetUp(FrontDataBase(), description, "ApplyProductToTemplateDocument");
    Note("ApplyProductToTemplateDocument " + std::to_string(result));
    return result;
}

// The product document is made: the description takes the document's own
// page size, bleeds and page setup value, and is kept with it once more.
int32 CompleteProductDocument(DovaroMetaData& description) {
    int32 result = kFailure;
    if (Scripted("CompleteProductDocument", result)) return result;
    IDataBase* db = FrontDataBase();
    hostdoc::Document* model = StandInDocuments::Model(db);
    if (!model) {
        Note("CompleteProductDocument: no document");
        return kFailure;
    }
    // From here on the caller's description is overwritten with measured values: a "3mm" typed for
    // the product becomes plain "3" if the document has that bleed.
    description.PaperWidth = Millimetres(model->pageWidth);
    description.PaperHeight = Millimetres(model->pageHeight);
    const PMRect& b = model->bleed;
    description.BleedTop = Millimetres(b.Top());
    description.BleedBottom = Millimetres(b.Bottom());
    // Left is inside and right is outside, the same pairing Bleeds uses when it sets them.
    description.BleedInside = Millimetres(b.Left());
    description.BleedOutside = Millimetres(b.Right());
    if (description.BleedTop == description.BleedInside || description.BleedBottom == description.BleedOutside)
        description.Reserved10 = description.BleedTop;
    description.ReservedNumber1 = model->setupNumber;
    // Stored after the measured values are in, so that the derived CIP4 rows show the document's
    // real size and bleeds.
    StoreDescription(db, description);
    Note("CompleteProductDocument " + description.ProductName.GetUTF8String());
    return kSuccess;
}

int32 UpdateDocMetaData(const UIDRef& document) {
    int32 result = kFailure;
    if (Scripted("UpdateDocMetaData", result)) return result;
    DovaroMetaData description;
    if (!LoadDescription(document.GetDataBase(), description)) {
        Note("UpdateDocMetaData: the document holds no order description");
        return kFailure;
    }
    // Storing what was just loaded is the purpose: it derives the lists again from the description
    // and moves short addresses from the earlier place into the current list.
    StoreDescription(document.GetDataBase(), description);
    Note("UpdateDocMetaData");
    return kSuccess;
}

int32 PutDocMetaData(const UIDRef& document, const DovaroMetaData& description) {
    int32 result = kFailure;
    if (Scripted("PutDocMetaData", result)) return result;
    // StoreDescription has no result, so the missing document is caught here. Unlike
    // ApplyProductToDocument, this leaves the document's bleeds alone.
    if (!StandInDocuments::Model(document.GetDataBase())) {
        Note("PutDocMetaData: no document");
        return kFailure;
    }
    StoreDescription(document.GetDataBase(), description);
    Note("PutDocMetaData");
    return kSuccess;
}

int32 GetDocMetaData(const UIDRef& document, DovaroMetaData& description) {
    int32 result = kFailure;
    if (Scripted("GetDocMetaData", result)) return result;
    // On failure the caller's description keeps its content, because LoadDescription writes to it
    // only after a complete read.
    result = LoadDescription(document.GetDataBase(), description) ? kSuccess : kFailure;
    Note("GetDocMetaData " + std::to_string(result));
    return result;
}

}  // namespace ProductDocuments
