// The classes of document objects, selections, commands and the document
// utilities, and the class of every UID of a loaded model. The text area
// adds its implementations to the story, table, swatch and font classes
// here.
#include "DocIDs.h"
#include "DocImplIDs.h"
#include "DocItems.h"
#include "HostImplIDs.h"
#include "PlugInDocumentData.h"
#include "Registry.h"
#include "TextIDs.h"
#include "TextInternal.h"

namespace {

typedef std::vector<std::pair<PMIID, ImplementationID>> Interfaces;

// Documents.
HostClassNode gDoc(kDocBoss, "kDocBoss", kInvalidClass,
                   {{IID_IDOCUMENT, kDocumentImpl},
                    {IID_ILAYERLIST, kLayerListImpl},
                    {IID_IPAGELIST, kPageListImpl},
                    {IID_ISPREADLIST, kSpreadListImpl},
                    {IID_ISUBJECT, kSubjectImpl},
                    {IID_IPLUGINDOCUMENTDATA, kPlugInDocumentDataImpl}});
// A document has one of these. Its UID is held in the model's workspace field, and
// RegisterModelClasses makes one up when a loaded model has none.
HostClassNode gWorkSpace(kDocWorkSpaceBoss, "kDocWorkSpaceBoss", kInvalidClass,
                         {{IID_IPAGESETUPPREFS, kPageSetupPrefsImpl},
                          {IID_IPAGESETUPFLAGPREFS, kPageSetupFlagPrefsImpl},
                          {IID_ISWATCHLIST, kSwatchListImpl},
                          {IID_IDOCFONTMGR, kDocFontMgrImpl}});
HostClassNode gLayer(kDocumentLayerBoss, "kDocumentLayerBoss", kInvalidClass, {});
// Takes part in the hierarchy but lists no geometry, unlike pages and spreads, so a query for
// IID_IGEOMETRY cannot be met from this list.
HostClassNode gSpreadLayer(kSpreadLayerBoss, "kSpreadLayerBoss", kInvalidClass, {{IID_IHIERARCHY, kHierarchyImpl}});
HostClassNode gPage(kPageBoss, "kPageBoss", kInvalidClass,
                    {{IID_IHIERARCHY, kHierarchyImpl}, {IID_IGEOMETRY, kGeometryImpl}, {IID_IMARGINS, kMarginsImpl}});
HostClassNode gSpread(kSpreadBoss, "kSpreadBoss", kInvalidClass,
                      {{IID_ISPREAD, kSpreadImpl}, {IID_IHIERARCHY, kHierarchyImpl}, {IID_IGEOMETRY, kGeometryImpl}});

// Page items: every class has what kPageItemBoss has.
HostClassNode gPageItem(kPageItemBoss, "kPageItemBoss", kInvalidClass,
                        {{IID_IHIERARCHY, kHierarchyImpl},
                         {IID_IGEOMETRY, kGeometryImpl},
                         {IID_IGRAPHICFRAMEDATA, kGraphicFrameDataImpl},
                         {IID_ILABELSTORE, kLabelStoreImpl},
                         {IID_IFRAMELINKUID, kFrameLinkUIDImpl},
                         {IID_IPAGEITEMTAG, kPageItemTagImpl}});
// The empty list is enough because the interfaces come through the parent class.
// RegisterModelClasses also falls back on this class for an item whose own class is unusable and
// whose kind is neither kGroup nor kOther.
HostClassNode gSplineItem(kSplineItemBoss, "kSplineItemBoss", kPageItemBoss, {});
HostClassNode gGroupItem(kGroupItemBoss, "kGroupItemBoss", kPageItemBoss, {});
HostClassNode gOtherItem(kOtherItemBoss, "kOtherItemBoss", kPageItemBoss, {});
HostClassNode gItem401(kPageItemClass401, "kPageItemClass401", kPageItemBoss, {});
HostClassNode gItem1702(kPageItemClass1702, "kPageItemClass1702", kPageItemBoss, {});
HostClassNode gItem2501(kPageItemClass2501, "kPageItemClass2501", kPageItemBoss, {});
HostClassNode gItem6601(kPageItemClass6601, "kPageItemClass6601", kPageItemBoss, {});
// Not a child of kPageItemBoss, so it has no geometry, label or tag interface; those belong to the
// page item whose textFrame field holds this object's UID.
HostClassNode gTextFrameColumn(kTextFrameColumnBoss, "kTextFrameColumnBoss", kInvalidClass,
                               {{IID_IHIERARCHY, kHierarchyImpl},
                                {IID_ICONTENTITEM, kContentItemImpl},
                                {IID_ITEXTFRAMEITEM, kTextFrameItemImpl}});

// Text, tables, swatches and fonts (their interfaces are the text area's).
HostClassNode gStory(kTextStoryBoss, "kTextStoryBoss", kInvalidClass,
                     {{IID_ITEXTMODEL, kTextModelImpl},
                      {IID_IFRAMELIST, kFrameListImpl},
                      {IID_IFRAMELISTCOMPOSER, kFrameListComposerImpl},
                      {IID_ITEXTSTORYTHREADDICT, kStoryThreadDictImpl},
                      {IID_ITEXTSTORYTHREADDICTHIER, kStoryThreadDictHierImpl},
                      {IID_ITEXTATTRIBUTERUNS, kTextAttributeRunsImpl},
                      {IID_ITEXTMODELCMDS, kTextModelCmdsImpl}});
// Shares the hierarchy implementation of the thread dictionary with stories but has its own
// dictionary implementation, so a change to kStoryThreadDictHierImpl affects both classes.
HostClassNode gTable(kTableModelBoss, "kTableModelBoss", kInvalidClass,
                     {{IID_ITABLEMODEL, kTableModelImpl},
                      {IID_ITABLECOMMANDS, kTableCommandsImpl},
                      {IID_ITABLEGEOMETRY, kTableGeometryImpl},
                      {IID_ITABLETEXTCONTAINER, kTableTextContainerImpl},
                      {IID_ITEXTSTORYTHREADDICT, kTableThreadDictImpl},
                      {IID_ITEXTSTORYTHREADDICTHIER, kStoryThreadDictHierImpl}});
HostClassNode gFontFamily(kFontFamilyBoss, "kFontFamilyBoss", kInvalidClass, {{IID_IFONTFAMILY, kFontFamilyImpl}});
HostClassNode gSwatch(kSwatchBoss, "kSwatchBoss", kInvalidClass, {});

// Selections.
HostClassNode gAbstractSelection(kAbstractSelectionBoss, "kAbstractSelectionBoss", kInvalidClass,
                                 {{IID_ISELECTIONMANAGER, kSelectionManagerImpl},
                                  {IID_ISUITEINTEGRATOR, kSuiteIntegratorImpl},
                                  {IID_ISUBJECT, kSubjectImpl}});
HostClassNode gDefaultSelection(kDefaultSelectionBoss, "kDefaultSelectionBoss", kInvalidClass, {});
HostClassNode gLayoutSelection(kLayoutSelectionBoss, "kLayoutSelectionBoss", kInvalidClass,
                               {{IID_ILAYOUTTARGET, kLayoutTargetImpl}});
HostClassNode gTextSelection(kTextSelectionBoss, "kTextSelectionBoss", kInvalidClass,
                             {{IID_ITABLETARGET, kTableTargetImpl}, {IID_ITEXTTARGET, kTextTargetImpl}});

// Units and scripting.
HostClassNode gMillimeters(kMillimetersBoss, "kMillimetersBoss", kInvalidClass,
                           {{IID_IUNITOFMEASURE, kMillimetersUnitImpl}});
HostClassNode gScriptRequest(kScriptRequestBoss, "kScriptRequestBoss", kInvalidClass,
                             {{IID_ISCRIPTREQUEST, kScriptRequestImpl}, {IID_ISCRIPTENGINE, kScriptEngineImpl}});

// Commands.
HostClassNode gCommand(kCommandBoss, "kCommandBoss", kInvalidClass, {{IID_ICOMMAND, kCommandImpl}});
HostClassNode gCommandSequence(kCommandSequenceBoss, "kCommandSequenceBoss", kInvalidClass,
                               {{IID_ICOMMANDSEQUENCE, kCommandSequenceImpl}});
// ICommand comes from kCommandBoss, and only the data interface is added here. DoNewLayer queries
// that interface on the command and fails if it is absent, so the list and the handler must change
// together.
HostClassNode gNewLayerCmd(kNewLayerCmdBoss, "kNewLayerCmdBoss", kCommandBoss,
                           {{IID_ILAYERCMDDATA, kLayerCmdDataImpl}});
HostClassNode gSetLayerNameCmd(kSetLayerNameCmdBoss, "kSetLayerNameCmdBoss", kCommandBoss,
                               {{IID_ISTRINGDATA, kStringDataImpl}});
HostClassNode gNewPageCmd(kNewPageCmdBoss, "kNewPageCmdBoss", kCommandBoss,
                          {{IID_INEWPAGECMDDATA, kNewPageCmdDataImpl}, {IID_IBOOLDATA, kBoolDataImpl}});
// Needs no data interface, since the item list alone says what is to be deleted.
HostClassNode gDeleteCmd(kDeleteCmdBoss, "kDeleteCmdBoss", kCommandBoss, {});
// This class and the three after it carry only what kCommandBoss has. They must still be
// registered, because CreateCommand makes the command object from its class.
HostClassNode gCmd505(kPageCmdBoss505, "kPageCmdBoss505", kCommandBoss, {});
HostClassNode gCmd506(kPageCmdBoss506, "kPageCmdBoss506", kCommandBoss, {});
HostClassNode gCmd509(kPageCmdBoss509, "kPageCmdBoss509", kCommandBoss, {});
HostClassNode gCmd512(kPageCmdBoss512, "kPageCmdBoss512", kCommandBoss, {});

// The host's document utilities, the measurement system and the document list.
HostAddInNode gUtilities(kUtilsBoss, {{IID_IDOCUMENTUTILS, kDocumentUtilsImpl},
                                      {IID_IDOCFILEHANDLER, kDocFileHandlerImpl},
                                      {IID_ICONTEXTUTILS, kContextUtilsImpl},
                                      {IID_IDOCREFRESHUTILS, kDocRefreshUtilsImpl},
                                      {IID_IPAGEITEMTYPEUTILS, kPageItemTypeUtilsImpl},
                                      {IID_IGEOMETRYFACADE, kGeometryFacadeImpl},
                                      {IID_IFRAMECONTENTUTILS, kFrameContentUtilsImpl},
                                      {IID_ISCRIPTUTILS, kScriptUtilsImpl}});
// An add-in node names a class that is defined elsewhere and gives it more interfaces, so it takes
// neither a class name nor a parent.
HostAddInNode gSessionAddIns(kSessionBoss, {{IID_IMEASUREMENTSYSTEM, kMeasurementSystemImpl}});
HostAddInNode gApplicationAddIns(kApplicationBoss, {{IID_IDOCUMENTLIST, kDocumentListImpl}});

}  // namespace

namespace docitems {

// Gives the UIDs of a loaded model their classes, without which DocDataBase::Instantiate returns
// nil for them. It stops at the first inconsistency and returns false with the reason. Classes set
// before that point stay set, so a database that failed here is only partly registered. The
// document's own UID gets no class here and must have it from elsewhere.
bool RegisterModelClasses(DocDataBase& db, std::string* error) {
    hostdoc::Document& doc = db.Model();
    // Stores the reason only if the caller passed a string and yields false, so each check can
    // report and leave in one statement.
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // Checked before anything is changed, so this failure leaves both the model and the database
    // as they were.
    if (doc.layers.empty()) return fail("the document has no layers");
    // Runs before the first SetClass call, which can raise the model's next UID, so the new number
    // comes from the counter as it was loaded.
    if (doc.workspace == kInvalidUID) doc.workspace = doc.NewUID();
    db.SetClass(doc.workspace, kDocWorkSpaceBoss);
    // The spreads list gives the order and spreadData holds the records. The test uses count
    // because operator[] would add an empty record for a missing spread and hide the error.
    for (UID s : doc.spreads)
        if (!doc.spreadData.count(s)) return fail("spread " + std::to_string(s) + " is missing");
    // Walks the records, not the ordered list, so a spread record that the list does not mention
    // gets its class too. Every page a spread names must have a record of its own.
    for (const auto& p : doc.spreadData) {
        db.SetClass(p.first, kSpreadBoss);
        for (UID page : p.second.pages)
            if (!doc.pages.count(page)) return fail("page " + std::to_string(page) + " is missing");
    }
    // Goes through the page map itself, so a page that no spread names is also given its class.
    for (const auto& p : doc.pages)
        db.SetClass(p.first, kPageBoss);
    for (const auto& p : doc.layerData)
        db.SetClass(p.first, kDocumentLayerBoss);
    for (const auto& p : doc.spreadLayers)
        db.SetClass(p.first, kSpreadLayerBoss);
    for (const auto& p : doc.items) {
        // A class stored with the item is kept if the registry knows it; otherwise the kind
        // decides. For example, a kGroup item with kInvalidClass becomes kGroupItemBoss, while a
        // kGraphicFrame item with an unregistered class becomes kSplineItemBoss.
        ClassID cls = p.second.cls;
        if (cls == kInvalidClass || !Registry::FindClass(cls))
            cls = p.second.kind == hostdoc::ItemKind::kGroup   ? kGroupItemBoss
                  : p.second.kind == hostdoc::ItemKind::kOther ? kOtherItemBoss
                                                               : kSplineItemBoss;
        // Writes the chosen class back so that the model and the database agree. The key is
        // already in the map, so operator[] inserts nothing and the running iteration stays valid.
        doc.items[p.first].cls = cls;
        db.SetClass(p.first, cls);
        // The column is known only through this field of its item and has no map of its own among
        // those walked here, so it has to be registered along with the item.
        if (p.second.textFrame != kInvalidUID) db.SetClass(p.second.textFrame, kTextFrameColumnBoss);
    }
    for (const auto& p : doc.stories)
        db.SetClass(p.first, kTextStoryBoss);
    for (const auto& p : doc.tables)
        db.SetClass(p.first, kTableModelBoss);
    for (const auto& p : doc.swatchData)
        db.SetClass(p.first, kSwatchBoss);
    for (const auto& p : doc.fontFamilies)
        db.SetClass(p.first, kFontFamilyBoss);
    return true;
}

}  // namespace docitems
