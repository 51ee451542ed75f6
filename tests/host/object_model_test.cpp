// The object model: objects assembled from class definitions, queries,
// reference counts, registration errors and notifications.
#include <gtest/gtest.h>

#include "ISubject.h"
#include "FileUtils.h"
#include "HostSwitches.h"
#include "ObjectModel.h"
#include "TestHost.h"
#include "TempFolder.h"
#include "Widgets.h"

#include <fstream>
#include <tuple>

namespace {

constexpr PMIID IID_ICOUNTER{0x7D0001};
constexpr PMIID IID_IPEER{0x7D0002};
// Living Counter and Peer instances; their constructors and destructors keep it, so a leaked or
// early deleted object shows as a wrong count.
int gLive = 0;

class ICounter : public IPMUnknown {
public:
    // The identifier that a query with UseDefaultIID() asks for, so it has to match the "iid" in
    // classes.json.
    static constexpr PMIID kDefaultIID = IID_ICOUNTER;
    virtual int32 Next() = 0;
};
class IPeer : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IPEER;
    virtual int32 AskCounter() = 0;
};

class Counter : public CPMUnknown<ICounter> {
public:
    explicit Counter(IPMUnknown* boss) : CPMUnknown<ICounter>(boss) { ++gLive; }
    ~Counter() override { --gLive; }
    int32 Next() override { return ++fN; }

private:
    // Belongs to one instance: a shared counter continues its count, a new one starts at 1.
    int32 fN = 0;
};
class Peer : public CPMUnknown<IPeer> {
public:
    explicit Peer(IPMUnknown* boss) : CPMUnknown<IPeer>(boss) { ++gLive; }
    ~Peer() override { --gLive; }
    int32 AskCounter() override {
        // Asks the object that this interface is part of for its counter. The pointer releases it
        // on return, and an object without one gives -1.
        InterfacePtr<ICounter> c(this, UseDefaultIID());
        return c ? c->Next() : -1;
    }
};
CREATE_PMINTERFACE(Counter, ImplementationID(0x7D0010));
CREATE_PMINTERFACE(Peer, ImplementationID(0x7D0011));

// Keeps what it was told as plain numbers, change first and protocol second. It does not take part
// in gLive.
class Listener : public CObserver {
public:
    explicit Listener(IPMUnknown* boss) : CObserver(boss) {}
    void Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) override {
        changes.push_back({change.Get(), protocol.Get()});
    }
    std::vector<std::pair<uint32, uint32>> changes;
};
CREATE_PMINTERFACE(Listener, ImplementationID(0x7D0012));

// "objects" has to match the folder that Options fills.
PlugIn gObjectsPlugIn(PluginID(0x7D0000), "Objects", "objects");

// A holder for the shared set-up, not a fixture. Tests declare their TempFolder before the host,
// so the folder outlives it.
struct ObjectModelTest {
    static HostOptions Options(const TempFolder& resources) {
        std::string dir = resources.Path() + "objects";
        FileUtils::CreateFolderIfNeeded(IDFile(dir));
        // Defines a pair of sibling interfaces, a button whose observer is the Listener, and a
        // counter added to the utilities object. The button inherits its other interfaces from its
        // parent class. That added counter is why gLive need not be 0 once a host has started.
        std::ofstream(dir + "/classes.json") << R"({
          "classes": [
            {"id": "0x7D0100", "name": "kPairBoss", "interfaces": [
              {"iid": "0x7D0001", "impl": "0x7D0010"}, {"iid": "0x7D0002", "impl": "0x7D0011"}]},
            {"id": "0x7D0101", "name": "kListeningButtonBoss", "parent": "kButtonWidgetBoss", "interfaces": [
              {"iid": "0x11A", "impl": "0x7D0012"}]}
          ],
          "addins": [{"class": "kUtilsBoss", "interfaces": [{"iid": "0x7D0001", "impl": "0x7D0010"}]}]
        })";
        return TestHost::InProcess(&gObjectsPlugIn, resources.Path());
    }
};

TEST(ObjectModel, ObjectLivesWhileReferencedAndQueriesReachSiblings) {
    TempFolder resources;
    TestHost host(ObjectModelTest::Options(resources));
    ASSERT_TRUE(host.Session().LoadErrors().empty()) << host.Session().LoadErrors()[0];
    const int before = gLive;  // the utilities object's counter
    {
        // The cast is right only because the requested identifier belongs to IPeer. The pointer
        // takes over the reference that comes with the new object.
        InterfacePtr<IPeer> peer(static_cast<IPeer*>(CreateObject(ClassID(0x7D0100), IID_IPEER)));
        ASSERT_TRUE(peer);
        // Both interfaces are built with the object, although only the peer was asked for.
        EXPECT_EQ(gLive, before + 2);
        EXPECT_EQ(peer->AskCounter(), 1);
        EXPECT_EQ(peer->AskCounter(), 2);  // one counter per object
        InterfacePtr<ICounter> counter(peer, UseDefaultIID());
        peer.reset();
        EXPECT_EQ(gLive, before + 2);  // still held through its sibling
        EXPECT_EQ(counter->Next(), 3);
        // The class does not list this interface, so the query gives null.
        EXPECT_EQ(InterfacePtr<IControlView>(counter, IID_ICONTROLVIEW).get(), nullptr);
        EXPECT_EQ(GetClass(counter), ClassID(0x7D0100));
    }
    EXPECT_EQ(gLive, before);
}

TEST(ObjectModel, UtilityAddInKeepsItsStateForTheSession) {
    TempFolder resources;
    TestHost host(ObjectModelTest::Options(resources));
    // The temporary pointer is released at the end of the statement, yet the next query counts on
    // to 2: the utilities object keeps the counter alive.
    EXPECT_EQ(InterfacePtr<ICounter>(UtilsBoss::QueryUtils<ICounter>())->Next(), 1);
    EXPECT_EQ(InterfacePtr<ICounter>(UtilsBoss::QueryUtils<ICounter>())->Next(), 2);
    // The add-in supplies the counter alone, so the peer is not found there.
    EXPECT_EQ(UtilsBoss::QueryUtils(IID_IPEER), nullptr);
}

TEST(ObjectModel, ImplementationRegisteredTwiceIsALoadError) {
    TempFolder resources;
    HostOptions options = ObjectModelTest::Options(resources);
    // Has its own plug-in number but the same folder, so only its contents collide with the first
    // plug-in.
    PlugIn again(PluginID(0x7D0F00), "Again", "objects");
    options.inProcessPlugins.push_back(&again);  // the same list of implementations
    TestHost host(options);
    bool found = false;
    // Searches for the one message, because the doubled folder may cause other load errors too.
    for (const std::string& e : host.Session().LoadErrors())
        found = found || e.find("0x7D0010 registered twice") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST(ObjectModel, BroadcastReachesOnlyObserversOfItsProtocol) {
    TempFolder resources;
    TestHost host(ObjectModelTest::Options(resources));
    InterfacePtr<ISubject> subject(static_cast<ISubject*>(CreateObject(ClassID(0x7D0101), IID_ISUBJECT)));
    InterfacePtr<IObserver> observer(subject, IID_IOBSERVER);
    // Registers for one protocol; the text change below goes out under another and must not
    // arrive.
    subject->AttachObserver(observer, IID_IBOOLEANCONTROLDATA);
    InterfacePtr<ITextControlData> text(subject, IID_ITEXTCONTROLDATA);
    text->SetString(PMString("not heard"), kTrue, kTrue);                                        // protocol 0x603
    InterfacePtr<IBooleanControlData>(subject, IID_IBOOLEANCONTROLDATA)->Select(kTrue, kFalse);  // no notify
    InterfacePtr<IBooleanControlData>(subject, IID_IBOOLEANCONTROLDATA)->Deselect(kTrue, kTrue);
    // Valid because the class maps its observer interface to Listener; the reference holds as long
    // as observer does.
    auto& changes = static_cast<Listener*>(observer.get())->changes;
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(kFalseStateMessage.Get(), IID_IBOOLEANCONTROLDATA.Get()));
    // Done before the object goes, since an observer destroyed while attached is recorded as a
    // failure.
    subject->DetachObserver(observer, IID_IBOOLEANCONTROLDATA);
}

// The subject watches the observer's object: one that goes while attached is
// detached and reported, and later broadcasts do not reach it.
TEST(ObjectModel, ObserverDestroyedWhileAttachedIsDetachedAndReported) {
    TempFolder resources;
    TestHost host(ObjectModelTest::Options(resources));
    // The button and the observer are separate objects here, so the observer can go while the
    // subject lives on.
    InterfacePtr<ISubject> button(static_cast<ISubject*>(CreateObject(kButtonWidgetBoss, IID_ISUBJECT)));
    // Gives the subject a number that the failure text can name.
    InterfacePtr<IControlView>(button, IID_ICONTROLVIEW)->SetWidgetID(WidgetID(0x7D0201));
    InterfacePtr<IObserver> observer(static_cast<IObserver*>(CreateObject(ClassID(0x7D0101), IID_IOBSERVER)));
    button->AttachObserver(observer, IID_IBOOLEANCONTROLDATA);
    button->Change(kTrueStateMessage, IID_IBOOLEANCONTROLDATA, nil);
    EXPECT_EQ(static_cast<Listener*>(observer.get())->changes.size(), 1u);
    // Kept for its address alone: after the reset it may be passed to IsAttached but not
    // dereferenced.
    IObserver* gone = observer.get();
    observer.reset();  // its object goes while attached
    ASSERT_EQ(HostRecorder::Failures().size(), 1u);
    EXPECT_EQ(HostRecorder::Failures()[0],
              "observer kListeningButtonBoss (0x11A) destroyed while attached to kButtonWidgetBoss widget 0x7D0201 "
              "on protocol 0x602");
    EXPECT_FALSE(button->IsAttached(gone, IID_IBOOLEANCONTROLDATA));
    button->Change(kFalseStateMessage, IID_IBOOLEANCONTROLDATA, nil);  // no one left to tell
    const auto& log = HostRecorder::Subjects();
    // Attach, first broadcast, automatic detach, second broadcast. The last one is recorded
    // although no observer was left to receive it.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].kind, SubjectRecord::kAttach);
    EXPECT_EQ(log[0].observerClass, ClassID(0x7D0101));
    EXPECT_EQ(log[1].kind, SubjectRecord::kBroadcast);
    EXPECT_EQ(log[2].kind, SubjectRecord::kDetach);
    EXPECT_TRUE(log[2].observerGone);
    EXPECT_EQ(log[3].change, kFalseStateMessage);
    // This failure was provoked, so it is taken out of the shared record.
    HostRecorder::Failures().clear();
}

// Attach, detach and broadcasts are recorded in order, with the subject's
// widget, the protocol and the change.
TEST(ObjectModel, SubjectsRecordAttachDetachAndBroadcasts) {
    TempFolder resources;
    TestHost host(ObjectModelTest::Options(resources));
    InterfacePtr<ISubject> subject(static_cast<ISubject*>(CreateObject(ClassID(0x7D0101), IID_ISUBJECT)));
    InterfacePtr<IControlView>(subject, IID_ICONTROLVIEW)->SetWidgetID(WidgetID(0x7D0202));
    InterfacePtr<IObserver> observer(subject, IID_IOBSERVER);
    subject->AttachObserver(observer, IID_ITRISTATECONTROLDATA);
    InterfacePtr<ITriStateControlData>(subject, IID_ITRISTATECONTROLDATA)->Select(kTrue, kTrue);
    // While switched off, a change is neither delivered nor recorded, which is why a single
    // broadcast is expected below.
    subject->SetNotificationEnabled(kFalse);
    subject->Change(kFalseStateMessage, IID_ITRISTATECONTROLDATA, nil);  // switched off: nothing goes out
    subject->SetNotificationEnabled(kTrue);
    subject->DetachObserver(observer, IID_ITRISTATECONTROLDATA);
    // Kind, protocol, change and observer interface, in this order. Attach and detach carry no
    // change, and a broadcast names no observer; those places are 0.
    std::vector<std::tuple<int, uint32, uint32, uint32>> seen;
    for (const SubjectRecord& r : HostRecorder::Subjects()) {
        EXPECT_EQ(r.subjectWidget, WidgetID(0x7D0202));
        seen.emplace_back(r.kind, r.protocol.Get(), r.change.Get(), r.observerIID.Get());
    }
    const std::vector<std::tuple<int, uint32, uint32, uint32>> expected = {
        {SubjectRecord::kAttach, 0x62B, 0, 0x11A},
        {SubjectRecord::kBroadcast, 0x62B, 0x768, 0},
        {SubjectRecord::kDetach, 0x62B, 0, 0x11A},
    };
    EXPECT_EQ(seen, expected);
}

// The session ends in its fixed order and names the classes of objects that
// are still alive before it unloads anything.
TEST(ObjectModel, ObjectAliveAtTheEndOfTheSessionIsAStopError) {
    // Uses the session directly, so that the test can stop it while it still holds an object and
    // then read the errors.
    HostSession session{HostOptions()};
    InterfacePtr<IControlView> kept(static_cast<IControlView*>(CreateObject(kButtonWidgetBoss, IID_ICONTROLVIEW)));
    ASSERT_TRUE(kept);
    session.Stop();
    ASSERT_EQ(session.StopErrors().size(), 2u);
    EXPECT_EQ(session.StopErrors()[0], "1 object(s) of class kButtonWidgetBoss still alive at the end of the session");
    // The session ends in spite of the errors.
    EXPECT_EQ(GetExecutionContextSession(), nullptr);
    kept.reset();  // its code is still there
}

TEST(ObjectModel, HiddenInterfaceAnswersNil) {
    TempFolder resources;
    TestHost host(ObjectModelTest::Options(resources));
    // Shows that the interface is there first, so the null below comes from hiding it.
    EXPECT_TRUE(InterfacePtr<ICounter>(UtilsBoss::QueryUtils<ICounter>()));
    HostSwitches::HideInterface(kUtilsBoss, IID_ICOUNTER);
    EXPECT_EQ(UtilsBoss::QueryUtils(IID_ICOUNTER), nullptr);
}

}  // namespace
