// Document events through the host: the order plug-in's provider asks for
// the eleven document signals, its responder attaches the document observer,
// tells the base plug-in and refreshes the panel as each signal needs, and
// the observer clears the metadata only after the watched page commands.
#include "Commands.h"
#include "DocumentEvents.h"
#include "DovaroOrderDocEvents.h"
#include "IDataBase.h"
#include "OrderPanelSession.h"

namespace {

// Two logs are read here: fCalls holds the calls made to the panel, HostRecorder those to the base
// plug-in. Both keep growing, so a test clears them just before the step it measures.
class DocumentEventsTest : public OrderPanelSession {
protected:
    // The new document comes back with the observer attached, because making it already signals
    // the responder. A test that needs another starting state must call SetAttached.
    UIDRef MakeDocument() {
        DocHarness::MakeDocument(DocHarness::DocumentSpec());
        return OrderFrontDocument();
    }
    // Being attached means this observer, on this document's subject, under the command manager
    // protocol. A missing observer or subject also counts as not attached.
    static bool IsAttached(const UIDRef& document) {
        InterfacePtr<IObserver> observer(static_cast<IObserver*>(
            document.GetDataBase()->Instantiate(document.GetUID(), IID_IDOVAROORDERDOCOBSERVER)));
        InterfacePtr<ISubject> subject(
            static_cast<ISubject*>(document.GetDataBase()->Instantiate(document.GetUID(), IID_ISUBJECT)));
        return observer && subject &&
               subject->IsAttached(observer.get(), IID_ICOMMANDMGR_PROTOCOL, IID_IDOVAROORDERDOCOBSERVER);
    }
    // This goes through the observer's own AutoAttach and AutoDetach, so a test can set the
    // starting state without sending a signal.
    static void SetAttached(const UIDRef& document, bool attach) {
        InterfacePtr<IObserver> observer(static_cast<IObserver*>(
            document.GetDataBase()->Instantiate(document.GetUID(), IID_IDOVAROORDERDOCOBSERVER)));
        ASSERT_TRUE(observer);
        if (attach)
            observer->AutoAttach();
        else
            observer->AutoDetach();
    }
    // A command of a class the observer does not watch.
    static ICommand* NewLayerCommand(const UIDRef& document) {
        // The caller takes over the new command's reference and holds it in an InterfacePtr. Only
        // the data interface is released here.
        ICommand* command = CmdUtils::CreateCommand(kNewLayerCmdBoss);
        InterfacePtr<ILayerCmdData> data(command, IID_ILAYERCMDDATA);
        if (data) data->Set(document, PMString("Extra"), kTrue, kFalse, kFalse, kFalse, kInvalidUID, kFalse, kFalse);
        return command;
    }
    // Matches the start of each entry, so "setDocumentInfoText" is counted whatever text follows
    // it. Each comparison adds 0 or 1.
    int32 Count(const std::string& call) const {
        int32 n = 0;
        for (const std::string& c : fCalls)
            n += c.compare(0, call.size(), call) == 0;
        return n;
    }
};

TEST_F(DocumentEventsTest, ProviderServesTheElevenDocumentSignalsInOrder) {
    Start();
    // The order counts as well as the content: 0x16302 stands between 0xE13 and 0xE19, and 0xE12
    // is not served.
    const std::vector<ServiceID> want = {ServiceID(0xE0B),   ServiceID(0xE0C), ServiceID(0xE0D), ServiceID(0xE0E),
                                         ServiceID(0xE0F),   ServiceID(0xE10), ServiceID(0xE11), ServiceID(0xE13),
                                         ServiceID(0x16302), ServiceID(0xE19), ServiceID(0xE1A)};
    EXPECT_EQ(DocumentEvents::ProvidedServices(), want);
    InterfacePtr<IK2ServiceProvider> provider(
        static_cast<IK2ServiceProvider*>(CreateObject(kDovaroOrderDocResponderBoss, IID_IK2SERVICEPROVIDER)));
    ASSERT_TRUE(provider);
    // The single-ID call gives the first entry of the list, so HasMultipleIDs must be true for the
    // host to ask for the rest.
    EXPECT_EQ(provider->GetServiceID(), ServiceID(0xE0B));
    EXPECT_TRUE(provider->HasMultipleIDs());
    EXPECT_FALSE(provider->IsDefaultServiceProvider());
}

TEST_F(DocumentEventsTest, ResponderAttachesTellsTheBaseAndRefreshesAsEachSignalNeeds) {
    Start();
    const UIDRef document = MakeDocument();
    // One row per signal, with 0xE0B twice. For example, 0xE0F starts detached and must end
    // attached, with one call to the base plug-in and one panel refresh. 0xE19 starts attached,
    // since otherwise its detaching could not be seen. The last row shows that a second attach
    // leaves the observer attached.
    struct Case {
        uint32 service;
        bool attachedBefore;
        bool attachedAfter;
        int32 baseCalls;
        bool refresh;
    } cases[] = {
        {0xE0B, false, true, 0, false},  {0xE0C, false, true, 1, false}, {0xE0D, false, true, 0, false},
        {0xE0E, false, true, 0, false},  {0xE0F, false, true, 1, true},  {0xE10, false, false, 1, true},
        {0xE11, false, false, 0, false}, {0xE13, false, false, 0, true}, {0x16302, false, false, 1, true},
        {0xE19, true, false, 0, false},  {0xE0B, true, true, 0, false},
    };
    for (const Case& c : cases) {
        // Each row sets its own starting state, so it doesn't depend on the row before. The logs
        // are cleared after this, leaving only what the signal causes.
        SetAttached(document, c.attachedBefore);
        HostRecorder::Reset();
        fCalls.clear();
        EXPECT_EQ(DocumentEvents::Signal(ServiceID(c.service), document), 1);
        EXPECT_EQ(IsAttached(document), c.attachedAfter) << std::hex << c.service;
        EXPECT_EQ(CountLines("base: OnDocumentEvent"), c.baseCalls) << std::hex << c.service;
        EXPECT_EQ(Count("setDocumentInfoText"), c.refresh ? 1 : 0) << std::hex << c.service;
        EXPECT_EQ(Count("buildDocumentMetaDataTree"), c.refresh ? 1 : 0) << std::hex << c.service;
    }
    // A signal about no document does nothing.
    fCalls.clear();
    HostRecorder::Reset();
    // These signals cover each effect in the table: attaching, telling the base plug-in,
    // refreshing the panel and detaching.
    for (uint32 service : {0xE0B, 0xE0C, 0xE10, 0xE13, 0x16302, 0xE19})
        DocumentEvents::Signal(ServiceID(service), UIDRef::gNull);
    EXPECT_TRUE(fCalls.empty());
    EXPECT_EQ(CountLines("base: OnDocumentEvent"), 0);
    SetAttached(document, false);
}

TEST_F(DocumentEventsTest, LastDocumentClosedEmptiesThePanelOnlyWhenNoContextIsLeft) {
    Start();
    MakeDocument();
    // The signal names no document. With one still open, the panel must be left as it is.
    DocumentEvents::Signal(kAfterCloseDocSignalResponderService);
    EXPECT_TRUE(fCalls.empty());
    DocHarness::CloseAllDocuments();
    // Closing the documents sends this signal too, so those calls are dropped before it is sent by
    // hand.
    fCalls.clear();
    DocumentEvents::Signal(kAfterCloseDocSignalResponderService);
    // The space with nothing after it means that the info text is set to an empty one.
    EXPECT_EQ(fCalls, (std::vector<std::string>{"setDocumentInfoText ", "clearDocumentMetaDataTree"}));
}

TEST_F(DocumentEventsTest, HostSignalsTheDocumentLifeCycleItself) {
    Start();
    // A new document is signalled as made: the responder attaches to it.
    const UIDRef document = MakeDocument();
    EXPECT_TRUE(IsAttached(document));
    // Closing the last document is signalled during and after the close:
    // the observer is detached first and the panel then shows no document.
    fCalls.clear();
    DocHarness::CloseAllDocuments();
    // The exact list shows that the panel is emptied once, although the close gives more than one
    // signal.
    EXPECT_EQ(fCalls, (std::vector<std::string>{"setDocumentInfoText ", "clearDocumentMetaDataTree"}));
}

TEST_F(DocumentEventsTest, OnlyCompletedWatchedCommandsClearTheMetadata) {
    Start();
    const UIDRef document = MakeDocument();
    // Three commands for the table below: a page command that has run, a page command that was
    // only created, and a layer command that has run but is of an unwatched class.
    InterfacePtr<ICommand> done(CmdUtils::CreateCommand(kPageCmdBoss505));
    ASSERT_EQ(CmdUtils::ProcessCommand(done.get()), kSuccess);
    InterfacePtr<ICommand> notDone(CmdUtils::CreateCommand(kPageCmdBoss512));
    InterfacePtr<ICommand> other(NewLayerCommand(document));
    ASSERT_EQ(CmdUtils::ProcessCommand(other.get()), kSuccess);
    // Only the first row meets all the conditions. The others in turn have a different protocol, a
    // different message, a command that has not run, a command of another class, and no command at
    // all.
    struct Case {
        ClassID change;
        PMIID protocol;
        ICommand* command;
        bool watched;
    } cases[] = {
        {kCommandDoneMessage, IID_ICOMMANDMGR_PROTOCOL, done.get(), true},
        {kCommandDoneMessage, IID_ISUBJECT, done.get(), false},
        {ClassID(0x1007), IID_ICOMMANDMGR_PROTOCOL, done.get(), false},
        {kCommandDoneMessage, IID_ICOMMANDMGR_PROTOCOL, notDone.get(), false},
        {kCommandDoneMessage, IID_ICOMMANDMGR_PROTOCOL, other.get(), false},
        {kCommandDoneMessage, IID_ICOMMANDMGR_PROTOCOL, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bool(IsWatchedCommandChange(c.change, c.protocol, c.command)), c.watched);

    // Attached, a page command the host runs reaches the base plug-in once.
    SetAttached(document, true);
    HostRecorder::Reset();
    fCalls.clear();
    InterfacePtr<ICommand> page(CmdUtils::CreateCommand(kPageCmdBoss509));
    ASSERT_EQ(CmdUtils::ProcessCommand(page.get()), kSuccess);
    InterfacePtr<ICommand> layer(NewLayerCommand(document));
    ASSERT_EQ(CmdUtils::ProcessCommand(layer.get()), kSuccess);
    // Both commands ran while the observer was attached, so a count of one means that the layer
    // command added nothing. The panel rebuilds its tree but does not set the info text again.
    EXPECT_EQ(CountLines("base: ClearDocMetaData"), 1);
    EXPECT_EQ(fCalls, std::vector<std::string>{"buildDocumentMetaDataTree"});
    SetAttached(document, false);
}

}  // namespace
