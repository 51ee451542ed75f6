// Documents, commands, page items, labels, selection and the document
// utilities of the host, through the interfaces the plug-ins use.
#include <gtest/gtest.h>

#include <cmath>

#include "Commands.h"
#include "DocHarness.h"
#include "Documents.h"
#include "HostSwitches.h"
#include "ISubject.h"
#include "LabelStore.h"
#include "Measurement.h"
#include "MemoryStream.h"
#include "ObjectModel.h"
#include "PageItems.h"
#include "Preferences.h"
#include "SDKLayoutHelper.h"
#include "Selection.h"
#include "TestHost.h"
#include "TextIDs.h"

namespace {

using hostdoc::ItemKind;

// The front document the way the plug-ins reach it.
IDocument* QueryFrontThroughContext() {
    // Each step of the chain can come back empty: no utilities object gives nil at once, and
    // without an active context the last line returns nil instead of asking for the document. The
    // test that has a document open keeps the result in an InterfacePtr, which gives the queried
    // reference back when it goes out of scope.
    InterfacePtr<IContextUtils> utils(UtilsBoss::QueryUtils<IContextUtils>());
    if (!utils) return nil;
    InterfacePtr<IPMUnknown> object(utils->QueryActiveContext());
    InterfacePtr<IActiveContext> context(object, IID_IACTIVECONTEXT);
    return context ? static_cast<IDocument*>(context->QueryContextInterface(IID_IDOCUMENT)) : nil;
}

// A UID only identifies an object within its own database, so the pair is what interface pointers
// and commands need.
UIDRef Ref(IDocument* doc, UID uid) { return UIDRef(GetDataBase(doc), uid); }

// The new layer's UID is read from the command's item list after processing, at index 0. That read
// happens only when the caller passes made, so a caller that expects the command to fail leaves it
// out and the list is not touched.
ErrorCode NewLayer(IDocument* doc, const char* name, UID* made = nil) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewLayerCmdBoss));
    InterfacePtr<ILayerCmdData> data(cmd, UseDefaultIID());
    data->Set(GetUIDRef(doc), PMString(name), kTrue, kFalse, kTrue, kFalse, kInvalidUID, kTrue, kTrue);
    data->SetFirstOption(kTrue);
    data->SetSecondOption(kFalse);
    ErrorCode result = CmdUtils::ProcessCommand(cmd);
    if (made) *made = cmd->GetItemList()->At(0);
    return result;
}

// GoogleTest builds a new fixture object for each test, so every body starts with its own TestHost
// and that host is torn down when the test ends. Documents, logs and switches set up in one body
// are not meant to be relied on in another.
class Documents : public ::testing::Test {
protected:
    TestHost host;
};

TEST_F(Documents, NewDocumentHasPagesLayersAndIsInFront) {
    SDKLayoutHelper helper;
    EXPECT_EQ(QueryFrontThroughContext(), nil) << "no context while no document is open";
    // The fourth argument is the page count: 3 here gives three pages, while the 0 at the end of
    // this test gives no document. The three pages land on three spreads, one page each, which is
    // why page index 1 is later expected on spread index 1.
    InterfacePtr<IDocument> doc(helper.CreateDocument(2, 500, 700, 3, 1, 0));
    ASSERT_TRUE(doc);
    EXPECT_EQ(helper.OpenLayoutWindow(GetUIDRef(doc)), kSuccess);
    InterfacePtr<IDocument> front(QueryFrontThroughContext());
    EXPECT_EQ(front.get(), doc.get());

    InterfacePtr<IPageList> pages(doc, UseDefaultIID());
    InterfacePtr<ISpreadList> spreads(doc, UseDefaultIID());
    ASSERT_EQ(pages->GetPageCount(), 3);
    ASSERT_EQ(spreads->GetSpreadCount(), 3);
    PMString text;
    // Page indexes start at 0 while the default page strings count from 1, so index 2 reads as
    // "3". Text set in the model's pageText takes precedence over that computed number.
    pages->GetPageString(pages->GetNthPageUID(2), text);
    EXPECT_EQ(text, PMString("3"));
    DocHarness::Model(doc)->pages[pages->GetNthPageUID(2)].pageText = "iii";
    pages->GetPageString(pages->GetNthPageUID(2), text);
    EXPECT_EQ(text, PMString("iii"));

    // page -> pages layer -> spread (class 0x501); page size in points
    InterfacePtr<IHierarchy> page(Ref(doc, pages->GetNthPageUID(1)), UseDefaultIID());
    InterfacePtr<IHierarchy> layer(page->QueryParent());
    InterfacePtr<IHierarchy> spread(layer->QueryParent());
    ASSERT_TRUE(spread);
    EXPECT_EQ(GetClass(spread), kSpreadBoss);
    EXPECT_EQ(GetUID(spread), spreads->GetNthSpreadUID(1));
    InterfacePtr<IGeometry> geometry(page, UseDefaultIID());
    EXPECT_EQ(geometry->GetBounds().Width(), 500);
    EXPECT_EQ(geometry->GetBounds().Height(), 700);
    InterfacePtr<IMargins> margins(page, UseDefaultIID());
    PMReal l = 0, t = 0, r = 0, b = 0;
    margins->GetMargins(&l, &t, &r, &b);
    // Only the total of the four sides is compared, 144 points, which is what a 36 point margin on
    // each side adds up to.
    EXPECT_EQ(l + t + r + b, 4 * 36);

    InterfacePtr<ILayerList> layers(doc, UseDefaultIID());
    // This has to be an assertion that stops the test, because the next line takes the layer at
    // index 1.
    ASSERT_GE(layers->GetCount(), 2);
    EXPECT_EQ(layers->GetActiveLayerUID(), layers->GetNthLayerUID(1));

    InterfacePtr<IApplication> app(GetExecutionContextSession()->QueryApplication());
    InterfacePtr<IDocumentList> list(app, UseDefaultIID());
    EXPECT_EQ(list->GetDocCount(), 1);
    EXPECT_EQ(helper.CreateDocument(2, 500, 700, 0, 1, 0), nil) << "no pages, no document";
}

TEST_F(Documents, NewLayersGoOnTopWithoutChangingTheActiveLayerAndRenameWorks) {
    IDocument* doc = DocHarness::MakeDocument();
    InterfacePtr<ILayerList> layers(doc, UseDefaultIID());
    // The UID is taken before any layer is added, so the later comparisons show that the layer at
    // index 1 neither moved nor lost its active state. New layers are appended: after "Text" and
    // "Holiday" the last index belongs to "Holiday".
    UID board = layers->GetNthLayerUID(1);
    UID made = kInvalidUID;
    ASSERT_EQ(NewLayer(doc, "Text", &made), kSuccess);
    ASSERT_EQ(NewLayer(doc, "Holiday"), kSuccess);
    EXPECT_EQ(layers->GetNthLayerUID(1), board);
    EXPECT_EQ(layers->GetActiveLayerUID(), board);
    EXPECT_EQ(layers->FindByName("Text"), made);
    EXPECT_EQ(layers->GetNthLayerUID(layers->GetCount() - 1), layers->FindByName("Holiday"));

    InterfacePtr<ICommand> rename(CmdUtils::CreateCommand(kSetLayerNameCmdBoss));
    InterfacePtr<IStringData> name(rename, UseDefaultIID());
    name->Set("Board");
    // The rename command takes its new name from IStringData and its target from the item list, so
    // both must be set before it is processed.
    rename->SetItemList(UIDList(GetDataBase(doc), board));
    EXPECT_EQ(CmdUtils::ProcessCommand(rename), kSuccess);
    EXPECT_EQ(rename->GetCommandState(), ICommand::kDone);
    EXPECT_EQ(layers->GetLayerName(board), PMString("Board"));
    // The count is kept per command class, so the rename does not add to the two layer commands.
    // The log holds the commands in processing order, which puts the rename at its back.
    EXPECT_EQ(DocHarness::CommandCount(kNewLayerCmdBoss), 2);
    EXPECT_EQ(DocHarness::CommandLog().back().cls, kSetLayerNameCmdBoss);
}

TEST_F(Documents, AFailingCommandChangesNothingAndSetsTheGlobalErrorCode) {
    IDocument* doc = DocHarness::MakeDocument();
    InterfacePtr<ILayerList> layers(doc, UseDefaultIID());
    int32 before = layers->GetCount();
    // The switch is armed by class before the command is created, and NewLayer then reports the
    // failure through the ordinary return value. The layer count taken one line earlier shows that
    // the refused command left no layer behind.
    DocHarness::FailCommand(kNewLayerCmdBoss);
    EXPECT_EQ(NewLayer(doc, "Text"), kFailure);
    EXPECT_EQ(layers->GetCount(), before);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);
    // The failure stays in the global error code after the command returns, so it is put back to
    // kSuccess explicitly. The command log is separate from that code and still shows the failed
    // result afterwards.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess, nil, nil, nil);
    EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
    EXPECT_EQ(DocHarness::CommandLog().back().result, kFailure);
    EXPECT_EQ(CmdUtils::CreateCommand(kDocBoss), nil) << "not a command class";
    EXPECT_EQ(CmdUtils::ProcessCommand(nil), kFailure);
}

TEST_F(Documents, SequencesAreCountedAndCanBeRefused) {
    ICommandSequence* a = CmdUtils::BeginCommandSequence();
    ICommandSequence* b = CmdUtils::BeginCommandSequence();
    EXPECT_EQ(DocHarness::OpenSequenceCount(), 2);
    // Nested sequences are ended in reverse order, the inner one first, and the open count returns
    // from 2 to 0.
    CmdUtils::EndCommandSequence(b);
    CmdUtils::EndCommandSequence(a);
    EXPECT_EQ(DocHarness::OpenSequenceCount(), 0);
    DocHarness::FailBeginSequence();
    EXPECT_EQ(CmdUtils::BeginCommandSequence(), nil);
    // This total does not go down when a sequence ends, and the refused third attempt is not added
    // to it, so it stays at 2 while the open count is 0.
    EXPECT_EQ(DocHarness::SequencesBegun(), 2);
}

TEST_F(Documents, CommandsBroadcastTheirCompletionOnTheDocument) {
    IDocument* doc = DocHarness::MakeDocument();
    // The observer lives on the stack, so AddRef and Release do nothing and no reference count can
    // try to delete it. In return it must be detached before the test body ends, or the subject
    // would keep a pointer to a destroyed object.
    struct Watcher : public CObserver {
        Watcher() : CObserver(nil) {}
        IPMUnknown* QueryInterface(PMIID) const override { return nil; }
        void AddRef() const override {}
        void Release() const override {}
        void Update(const ClassID& change, ISubject*, const PMIID& protocol, void* by) override {
            // The untyped pointer is an ICommand only for this message on this protocol, so both
            // are checked before the cast.
            if (change == kCommandDoneMessage && protocol == IID_ICOMMANDMGR_PROTOCOL)
                cls = GetClass(static_cast<ICommand*>(by));
        }
        ClassID cls;
    } watcher;
    InterfacePtr<ISubject> subject(doc, UseDefaultIID());
    subject->AttachObserver(&watcher, IID_ICOMMANDMGR_PROTOCOL);
    // No data or item list is set on this command: the test needs only its class, which the
    // observer reads back from the command it is handed.
    InterfacePtr<ICommand> bare(CmdUtils::CreateCommand(kPageCmdBoss509));
    EXPECT_EQ(CmdUtils::ProcessCommand(bare), kSuccess);
    EXPECT_EQ(watcher.cls, kPageCmdBoss509);
    subject->DetachObserver(&watcher, IID_ICOMMANDMGR_PROTOCOL);
}

// Two pages of 100 points share one spread, so page 2 starts at 100 and the item placed 10 points
// into it starts at 110. Both new pages are 50 points wide, and the test follows how the first of
// them shifts what lies to its right.
TEST_F(Documents, AddPagesGoAfterThePositionAndLaterItemsMoveWithTheirPages) {
    DocHarness::DocumentSpec spec;
    spec.pages = 2;
    spec.pagesPerSpread = 2;
    spec.width = 100;
    spec.height = 200;
    IDocument* doc = DocHarness::MakeDocument(spec);
    hostdoc::Document& model = *DocHarness::Model(doc);
    UID spread = model.spreads[0];
    UID second = model.spreadData[spread].pages[1];
    DocHarness::ItemSpec onSecond;
    onSecond.page = 1;
    onSecond.bounds = PMRect(10, 10, 20, 20);
    UID item = DocHarness::AddItem(doc, onSecond);

    struct Case {
        int16 position;
        int32 newIndex;  // where the new page lands in the spread
    };
    // Position 0 means after the page at index 0, so the new page becomes index 1. The second case
    // runs on the result of the first: the spread then has three pages, and position 99, far past
    // the end, puts the new page last at index 3. Swapping the cases would change the expected
    // indexes.
    for (Case c : {Case{0, 1}, Case{99, 3}}) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewPageCmdBoss));
        InterfacePtr<INewPageCmdData> data(cmd, UseDefaultIID());
        InterfacePtr<IBoolData> flag(cmd, UseDefaultIID());
        // The size comes from the rectangle passed in, 50 by 80, and not from the document's 100
        // by 200 pages, as the width check below confirms.
        data->Set(Ref(doc, spread), 1, c.position, K2Vector<PMRect>{PMRect(0, 0, 50, 80)}, 0, kPMPageSizeDefine);
        flag->Set(kFalse);
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
        InterfacePtr<ISpread> s(Ref(doc, spread), UseDefaultIID());
        EXPECT_EQ(s->GetNthPageUID(c.newIndex), cmd->GetItemList()->At(0));
        EXPECT_EQ(model.pages[cmd->GetItemList()->At(0)].bounds.Width(), 50);
    }
    // the new page after page 1 pushed page 2 and its item 50 points right
    EXPECT_EQ(model.pages[second].bounds.Left(), 150);
    // The item started at 100 + 10 = 110 and moved along with its page by the width of the
    // inserted one, giving 160. The page added at the end lies to the right of both and moves
    // neither.
    EXPECT_EQ(model.items[item].bounds.Left(), 160);
    InterfacePtr<IPageList> pages(doc, UseDefaultIID());
    EXPECT_EQ(pages->GetPageCount(), 4);
    // The final order is page 1, the first new page, the old page 2, then the second new page, so
    // the old page 2 is at index 2 of four.
    EXPECT_EQ(pages->GetPageIndex(second), 2);
}

TEST_F(Documents, TextFramesReachTheirStoryBothWaysAndTypeTestsFollowFlags) {
    IDocument* doc = DocHarness::MakeDocument();
    hostdoc::Document& model = *DocHarness::Model(doc);
    SDKLayoutHelper helper;
    UIDRef spread = Ref(doc, model.spreads[0]);
    UIDRef frame = helper.CreateTextFrame(helper.GetActiveSpreadLayerRef(spread), PMRect(10, 20, 110, 220));
    ASSERT_NE(frame.GetUID(), kInvalidUID);
    const hostdoc::Story& story = model.stories[model.items[frame.GetUID()].story];
    // A new story is not empty: it holds the closing carriage return. That single character
    // accounts for the one attribute entry and for the thread's span of 1, so lengths and spans
    // include it.
    EXPECT_EQ(story.text, u"\r");
    EXPECT_EQ(story.attrs.size(), 1u);
    ASSERT_EQ(story.threads.size(), 1u);
    EXPECT_EQ(story.threads[0].span, 1);

    // There are two ways from the frame to its story. One goes through the frame data's text
    // content UID, the other through child 0 in the hierarchy, and both end at an ITextFrameItem
    // naming the same text model. The content item also leads back to the frame with GetFrameUID.
    InterfacePtr<IGraphicFrameData> data(frame, UseDefaultIID());
    ASSERT_TRUE(data && data->IsGraphicFrame());
    InterfacePtr<IContentItem> content(Ref(doc, data->GetTextContentUID()), UseDefaultIID());
    InterfacePtr<ITextFrameItem> viaContent(content, UseDefaultIID());
    InterfacePtr<IHierarchy> hierarchy(frame, UseDefaultIID());
    InterfacePtr<ITextFrameItem> viaChild(Ref(doc, hierarchy->GetChildUID(0)), UseDefaultIID());
    ASSERT_TRUE(viaContent && viaChild);
    EXPECT_EQ(viaContent->GetTextModelUID(), story.uid);
    EXPECT_EQ(viaChild->GetTextModelUID(), story.uid);
    EXPECT_EQ(content->GetFrameUID(), frame.GetUID());

    UIDRef rect = helper.CreateRectangleFrame(helper.GetActiveSpreadLayerRef(spread), PMRect(0, 0, 5, 5));
    InterfacePtr<IGraphicFrameData> rectData(rect, UseDefaultIID());
    EXPECT_TRUE(rectData->IsGraphicFrame());
    // IsGraphicFrame is true for the text frame and the rectangle alike, so it cannot tell them
    // apart. The text content UID can: it is kInvalidUID for a frame without text.
    EXPECT_EQ(rectData->GetTextContentUID(), kInvalidUID);
    InterfacePtr<IPageItemTypeUtils> types(UtilsBoss::QueryUtils<IPageItemTypeUtils>());
    EXPECT_TRUE(types->IsTextFrame(frame));
    EXPECT_FALSE(types->IsTextFrame(rect));
    // The flags in the model override what the type utilities would otherwise answer: the same
    // frame passed IsTextFrame just above and fails it once the flag is false.
    model.items[frame.GetUID()].flags["textFrame"] = false;
    model.items[rect.GetUID()].flags["skip"] = true;
    EXPECT_FALSE(types->IsTextFrame(frame));
    EXPECT_TRUE(types->IsSkippedItem(rect));
    UID group = DocHarness::GroupItems(doc, {frame.GetUID(), rect.GetUID()});
    EXPECT_TRUE(types->IsGroup(Ref(doc, group)));
    EXPECT_TRUE(types->IsSpecialItem(Ref(doc, group)));
    EXPECT_FALSE(types->IsSpecialItem(rect));

    InterfacePtr<IGeometryFacade> facade(UtilsBoss::QueryUtils<IGeometryFacade>());
    // The group's bounds enclose both members. From (10, 20, 110, 220) and (0, 0, 5, 5) the
    // smaller left and top are 0 and 0, the larger right and bottom 110 and 220.
    EXPECT_EQ(facade->GetItemBounds(Ref(doc, group), CoordinateSpace(0, PMMatrix()), kTrue), PMRect(0, 0, 110, 220));
    // A parent reference with a valid database but kInvalidUID creates an item that belongs to the
    // document yet hangs under no parent.
    UIDRef free = helper.CreateRectangleFrame(UIDRef(GetDataBase(doc), kInvalidUID), PMRect(0, 0, 30, 40));
    InterfacePtr<IHierarchy> freeHierarchy(free, UseDefaultIID());
    EXPECT_EQ(freeHierarchy->GetParentUID(), kInvalidUID);
}

TEST_F(Documents, ItemsOnAPageAndDeletionWithTheStory) {
    DocHarness::DocumentSpec spec;
    spec.pages = 2;
    spec.pagesPerSpread = 2;
    IDocument* doc = DocHarness::MakeDocument(spec);
    hostdoc::Document& model = *DocHarness::Model(doc);
    DocHarness::ItemSpec a, b;
    a.page = 0;
    b.page = 1;
    b.kind = ItemKind::kGraphicFrame;
    UID first = DocHarness::AddItem(doc, a);
    UID second = DocHarness::AddItem(doc, b);
    InterfacePtr<ISpread> spread(Ref(doc, model.spreads[0]), UseDefaultIID());
    UIDList onFirst(GetDataBase(doc)), onSecond(GetDataBase(doc));
    // The page is given by its index within the spread, and each list receives just the item
    // placed on that page.
    spread->GetItemsOnPage(0, &onFirst, kFalse, kFalse, kTrue);
    spread->GetItemsOnPage(1, &onSecond, kFalse, kFalse, kTrue);
    EXPECT_EQ(onFirst.UIDs(), std::vector<UID>{first});
    EXPECT_EQ(onSecond.UIDs(), std::vector<UID>{second});

    // The story's UID has to be read before the delete, since the item's entry is gone from the
    // model afterwards.
    UID story = model.items[first].story;
    InterfacePtr<ICommand> del(CmdUtils::CreateCommand(kDeleteCmdBoss));
    del->SetItemList(UIDList(GetDataBase(doc), first));
    EXPECT_EQ(CmdUtils::ProcessCommand(del), kSuccess);
    EXPECT_FALSE(model.items.count(first));
    EXPECT_FALSE(model.stories.count(story));
    EXPECT_FALSE(GetDataBase(doc)->IsValidUID(story));
    // A UIDRef kept from before the deletion can still be built, but asking it for an interface
    // gives an empty pointer. Code that holds on to references must check for that.
    InterfacePtr<IHierarchy> gone(Ref(doc, first), UseDefaultIID());
    EXPECT_FALSE(gone);
}

TEST_F(Documents, LabelStoresReadWhatTheScriptingUtilityWrites) {
    IDocument* doc = DocHarness::MakeDocument();
    UIDRef item = Ref(doc, DocHarness::AddItem(doc, DocHarness::ItemSpec()));
    InterfacePtr<IHierarchy> hierarchy(item, UseDefaultIID());
    InterfacePtr<ILabelStore> store(hierarchy, UseDefaultIID());
    ASSERT_TRUE(store);
    // The string starts with text in it on purpose: a missing key returns false and also empties
    // the output, so an old value cannot be taken for a label.
    PMString value("stale");
    EXPECT_FALSE(store->ReadLabel("Key", value));
    EXPECT_TRUE(value.IsEmpty());

    InterfacePtr<IScriptUtils> script(UtilsBoss::QueryUtils<IScriptUtils>());
    InterfacePtr<IScriptRequest> request(script->CreateScriptRequest(kScriptRequestBoss));
    InterfacePtr<IScriptEngine> engine(request->QueryEngine());
    ScriptInfo::EngineContext context = engine->GetEngineContext();
    // The target handed to the scripting utility is the item's label store, yet the call log at
    // the end names the item's UID, so the host traces the store back to its owner.
    ScriptTargetList targets{store.get()};
    // The value comes before the key in these calls. The third one writes "3" to "A" again, which
    // replaces "1" and leaves "A" in its first place, so three writes give two pairs.
    script->SetLabel(targets, context, "1", "A");
    script->SetLabel(targets, context, "2", "B");
    script->SetLabel(targets, context, "3", "A");
    EXPECT_TRUE(store->ReadLabel("A", value));
    EXPECT_EQ(value, PMString("3"));
    LabelPairList pairs;
    store->GetAllLabels(pairs);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].Key(), PMString("A")) << "first written first";

    // This replaces the whole set instead of adding to it: "A" and "B" disappear and only "C"
    // remains. GetAllLabels likewise refills the list it is given, which held two pairs before and
    // holds one after.
    script->SetAllLabels(targets, context, LabelPairList{LabelPair("C", "x")}, kTrue);
    store->GetAllLabels(pairs);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].Value(), PMString("x"));
    // The three SetLabel calls and the one SetAllLabels call make four entries. Reading labels
    // through the store is not logged.
    ASSERT_EQ(DocHarness::ScriptCalls().size(), 4u);
    EXPECT_EQ(DocHarness::ScriptCalls()[3].op, 34);
    EXPECT_EQ(DocHarness::ScriptCalls()[0].items, std::vector<UID>{item.GetUID()});
}

TEST_F(Documents, MeasurementPreferencesAndRefreshUtilities) {
    InterfacePtr<IMeasurementSystem> system(GetExecutionContextSession(), UseDefaultIID());
    ASSERT_TRUE(system);
    // Units are fetched by index, so the class is first turned into its position with Location.
    InterfacePtr<IUnitOfMeasure> mm(system->QueryUnitOfMeasure(system->Location(kMillimetersBoss)));
    ASSERT_TRUE(mm);
    // An inch is 25.4 millimetres or 72 points. The tolerance allows for rounding in the
    // floating-point conversion.
    EXPECT_NEAR(mm->UnitsToPoints(25.4), 72.0, 1e-12);
    EXPECT_NEAR(mm->PointsToUnits(mm->UnitsToPoints(5)), 5.0, 1e-12);
    HostSwitches::HideInterface(kMillimetersBoss, IID_IUNITOFMEASURE);
    EXPECT_FALSE(InterfacePtr<IUnitOfMeasure>(system->QueryUnitOfMeasure(0)));
    HostSwitches::ClearHiddenInterfaces();

    DocHarness::DocumentSpec spec;
    spec.width = 300;
    spec.height = 400;
    IDocument* doc = DocHarness::MakeDocument(spec);
    InterfacePtr<IPageSetupPrefs> setup(QueryPreferences<IPageSetupPrefs>(doc));
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->GetPageSizePref().OutputWidth(), 300);
    EXPECT_EQ(setup->GetPageSizePref().OutputHeight(), 400);
    // The value goes straight into the model and comes back through the preferences interface.
    // That shows the interface reports the document's state.
    DocHarness::Model(doc)->pageSetupFlag = 7;
    InterfacePtr<IPageSetupFlagPrefs> flag(QueryPreferences<IPageSetupFlagPrefs>(doc));
    EXPECT_EQ(flag->GetFlag(), 7);
    // The interface is hidden on the workspace class although the query below is given the
    // document, because document preferences are looked up on its workspace.
    HostSwitches::HideInterface(kDocWorkSpaceBoss, IID_IPAGESETUPFLAGPREFS);
    EXPECT_FALSE(InterfacePtr<IPageSetupFlagPrefs>(QueryPreferences<IPageSetupFlagPrefs>(doc)));

    InterfacePtr<IDocRefreshUtils> refresh(UtilsBoss::QueryUtils<IDocRefreshUtils>());
    refresh->RefreshDocument(doc);
    EXPECT_EQ(DocHarness::RefreshCount(), 1);
    EXPECT_EQ(DocHarness::RefreshedDocuments()[0], GetDataBase(doc));
}

TEST_F(Documents, OneObjectCanLoseAnInterface) {
    IDocument* doc = DocHarness::MakeDocument();
    UIDRef a = Ref(doc, DocHarness::AddItem(doc, DocHarness::ItemSpec()));
    UIDRef b = Ref(doc, DocHarness::AddItem(doc, DocHarness::ItemSpec()));
    // Given a UIDRef, the switch affects that one object. Given a class, as in the preferences
    // test, it affects the class, so the second item here keeps its label store.
    HostSwitches::HideInterface(a, IID_ILABELSTORE);
    EXPECT_FALSE(InterfacePtr<ILabelStore>(a, UseDefaultIID()));
    EXPECT_TRUE(InterfacePtr<ILabelStore>(b, UseDefaultIID()));
}

TEST_F(Documents, FrameConversionIsRecordedAndControllable) {
    IDocument* doc = DocHarness::MakeDocument();
    UIDRef frame = Ref(doc, DocHarness::AddItem(doc, DocHarness::ItemSpec()));
    InterfacePtr<IFrameContentUtils> convert(UtilsBoss::QueryUtils<IFrameContentUtils>());
    EXPECT_TRUE(convert->CanConvertItem(frame));
    DocHarness::Model(doc)->items[frame.GetUID()].flags["convertible"] = false;
    EXPECT_FALSE(convert->CanConvertItem(frame));
    DocHarness::SetConversionResult(kFailure);
    // The forced result is returned even so the call is recorded: the log gets one entry with the
    // frame's UID. The "convertible" flag only governs CanConvertItem and does not keep
    // ConvertItems from being logged.
    EXPECT_EQ(convert->ConvertItems(UIDList(frame), 0, 0), kFailure);
    ASSERT_EQ(DocHarness::Conversions().size(), 1u);
    EXPECT_EQ(DocHarness::Conversions()[0], std::vector<UID>{frame.GetUID()});
}

TEST_F(Documents, SelectionPartsListTheirSuitesInTheChosenOrderAndChangesAreBroadcast) {
    IDocument* doc = DocHarness::MakeDocument();
    UID a = DocHarness::AddItem(doc, DocHarness::ItemSpec());
    UID b = DocHarness::AddItem(doc, DocHarness::ItemSpec());
    InterfacePtr<IActiveContext> context(GetExecutionContextSession()->GetActiveContext(), IID_IACTIVECONTEXT);
    InterfacePtr<ISelectionManager> selection(
        static_cast<ISelectionManager*>(context->QueryContextInterface(IID_ISELECTIONMANAGER)));
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->GetDataBase(), GetDataBase(doc));

    // As with the command observer, this one sits on the stack with reference counting switched
    // off, so it has to be detached at the end of the test.
    struct Watcher : public CObserver {
        Watcher() : CObserver(nil) {}
        IPMUnknown* QueryInterface(PMIID) const override { return nil; }
        void AddRef() const override {}
        void Release() const override {}
        void Update(const ClassID& change, ISubject*, const PMIID&, void*) override {
            // The comparison adds 1 for a selection change and 0 for any other message. Selecting
            // two items in one call is expected to count as a single change.
            seen += change == kSelectionChangedMessage;
        }
        int32 seen = 0;
    } watcher;
    InterfacePtr<ISubject> subject(selection, UseDefaultIID());
    subject->AttachObserver(&watcher, IID_ISELECTIONMANAGER);

    DocHarness::SelectionSpec items;
    items.kind = DocHarness::SelectionSpec::Kind::kPageItems;
    items.items = {a, b};
    DocHarness::SetSelection(doc, items);
    EXPECT_EQ(watcher.seen, 1);
    InterfacePtr<ISuiteIntegrator> integrator(selection, UseDefaultIID());
    K2Vector<IPMUnknown*> targets;
    // Each pointer placed in the list carries a reference that the caller must release, and the
    // test does so after both filled results. The list is cleared before it is used again so that
    // no released pointer stays in it.
    integrator->GetConcreteSuites(IID_ILAYOUTTARGET, targets);
    ASSERT_EQ(targets.size(), 1u);
    // The cast relies on the list having been requested with IID_ILAYOUTTARGET, and the size
    // assertion before it guards the access to index 0.
    EXPECT_EQ(static_cast<ILayoutTarget*>(targets[0])->GetUIDList(1, 0).UIDs(), (std::vector<UID>{a, b}));
    targets[0]->Release();

    // Parts chosen by the test: the default part has no layout target.
    items.parts = {kDefaultSelectionBoss, kLayoutSelectionBoss, kTextSelectionBoss};
    DocHarness::SetSelection(doc, items);
    targets.clear();
    integrator->GetConcreteSuites(IID_ILAYOUTTARGET, targets);
    // Three parts are active but only one supplies a layout target. Parts without the requested
    // suite are left out of the list instead of appearing as nil.
    EXPECT_EQ(targets.size(), 1u);
    for (IPMUnknown* t : targets)
        t->Release();
    // A default specification clears the selection, after which no part offers a layout target.
    DocHarness::SetSelection(doc, DocHarness::SelectionSpec());
    targets.clear();
    integrator->GetConcreteSuites(IID_ILAYOUTTARGET, targets);
    EXPECT_TRUE(targets.empty());
    subject->DetachObserver(&watcher, IID_ISELECTIONMANAGER);
}

TEST_F(Documents, ClosingAndTheFrontDocument) {
    IDocument* first = DocHarness::MakeDocument();
    IDocument* second = DocHarness::MakeDocument();
    // A newly made document goes to the front, so the order changes here only by the explicit
    // BringToFront.
    EXPECT_EQ(DocHarness::FrontDocument(), second);
    PMString name;
    first->GetName(name);
    EXPECT_EQ(name, PMString("Untitled-1"));
    DocHarness::BringToFront(first);
    EXPECT_EQ(DocHarness::FrontDocument(), first);
    // The pointer to the closed document must not be used after this. The remaining document takes
    // over the front position.
    DocHarness::CloseDocument(first);
    EXPECT_EQ(DocHarness::FrontDocument(), second);
    EXPECT_EQ(DocHarness::DocumentCount(), 1);
}

TEST(DocumentSession, TheSessionClosesItsDocumentsAtItsEnd) {
    {
        // This test uses no fixture because it needs two hosts one after the other. The first is
        // left with an open document, a counted sequence and an armed failure switch, and its
        // destructor has to clear them all before the second host is made.
        TestHost host;
        DocHarness::MakeDocument();
        CmdUtils::EndCommandSequence(CmdUtils::BeginCommandSequence());
        DocHarness::FailBeginSequence();
    }
    TestHost host;
    EXPECT_EQ(DocHarness::DocumentCount(), 0);
    EXPECT_EQ(DocHarness::SequencesBegun(), 0) << "records start empty";
    // If the refusal armed under the first host had carried over, this call would return nil.
    ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
    EXPECT_NE(sequence, nil) << "switches start off";
    CmdUtils::EndCommandSequence(sequence);
}

TEST(UIDRefOrder, DatabasesSortInTheOrderTheyWereMade) {
    TestHost host;
    IDataBase* first = GetDataBase(DocHarness::MakeDocument());
    IDataBase* second = GetDataBase(DocHarness::MakeDocument());
    // The database decides first and the UID only within the same database, so 9 in the first
    // document sorts before 2 in the second. The null reference sorts before a reference into a
    // real database. Sorted containers keyed by UIDRef depend on this order.
    EXPECT_TRUE(UIDRef(first, 9) < UIDRef(second, 2));
    EXPECT_FALSE(UIDRef(second, 2) < UIDRef(first, 9));
    EXPECT_TRUE(UIDRef(first, 2) < UIDRef(first, 9));
    EXPECT_TRUE(UIDRef::gNull < UIDRef(first, 1));
}

TEST(MemoryStreamTest, WritesReadBackAndTheEndIsReportedAfterAShortRead) {
    InterfacePtr<IPMStream> out(MemoryStream::NewWriter());
    int32 values[] = {180, -3};
    // XferInt32 serves both directions: on a writer it stores the value, on a reader it fills the
    // variable passed in. Two values of four bytes each give the eight bytes checked below.
    for (int32& v : values)
        out->XferInt32(v);
    std::vector<uchar> bytes = static_cast<MemoryStream*>(out.get())->Bytes();
    ASSERT_EQ(bytes.size(), 8u);
    InterfacePtr<IPMStream> in(MemoryStream::NewReader(bytes));
    int32 a = 0, b = 0, c = 7;
    in->XferInt32(a);
    in->XferInt32(b);
    EXPECT_EQ(a, 180);
    EXPECT_EQ(b, -3);
    // Having consumed exactly all eight bytes, the stream still reports a good state. The end
    // shows only after a further read finds too little data, so a reading loop must check the
    // state after each read, before using the value.
    EXPECT_EQ(in->GetStreamState(), IPMStream::kStreamStateGood);
    in->XferInt32(c);
    EXPECT_EQ(in->GetStreamState(), IPMStream::kStreamStateEOF);
}

}  // namespace
