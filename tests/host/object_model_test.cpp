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

namespace {

constexpr PMIID IID_ICOUNTER{0x7D0001};
constexpr PMIID IID_IPEER{0x7D0002};
int gLive = 0;

class ICounter : public IPMUnknown {
public:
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
    int32 fN = 0;
};
class Peer : public CPMUnknown<IPeer> {
public:
    explicit Peer(IPMUnknown* boss) : CPMUnknown<IPeer>(boss) { ++gLive; }
    ~Peer() override { --gLive; }
    int32 AskCounter() override {
        InterfacePtr<ICounter> c(this, UseDefaultIID());
        return c ? c->Next() : -1;
    }
};
CREATE_PMINTERFACE(Counter, ImplementationID(0x7D0010));
CREATE_PMINTERFACE(Peer, ImplementationID(0x7D0011));

class Listener : public CObserver {
public:
    explicit Listener(IPMUnknown* boss) : CObserver(boss) {}
    void Update(const ClassID& change, ISubject*, const PMIID& protocol, void*) override {
        changes.push_back({change.Get(), protocol.Get()});
    }
    std::vector<std::pair<uint32, uint32>> changes;
};
CREATE_PMINTERFACE(Listener, ImplementationID(0x7D0012));

PlugIn gObjectsPlugIn(PluginID(0x7D0000), "Objects", "objects");

struct ObjectModelTest {
    static HostOptions Options(const TempFolder& resources) {
        std::string dir = resources.Path() + "objects";
        FileUtils::CreateFolderIfNeeded(IDFile(dir));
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
        InterfacePtr<IPeer> peer(static_cast<IPeer*>(CreateObject(ClassID(0x7D0100), IID_IPEER)));
        ASSERT_TRUE(peer);
        EXPECT_EQ(gLive, before + 2);
        EXPECT_EQ(peer->AskCounter(), 1);
        EXPECT_EQ(peer->AskCounter(), 2);  // one counter per object
        InterfacePtr<ICounter> counter(peer, UseDefaultIID());
        peer.reset();
        EXPECT_EQ(gLive, before + 2);  // still held through its sibling
        EXPECT_EQ(counter->Next(), 3);
        EXPECT_EQ(InterfacePtr<IControlView>(counter, IID_ICONTROLVIEW).get(), nullptr);
        EXPECT_EQ(GetClass(counter), ClassID(0x7D0100));
    }
    EXPECT_EQ(gLive, before);
}

TEST(ObjectModel, UtilityAddInKeepsItsStateForTheSession) {
    TempFolder resources;
    TestHost host(ObjectModelTest::Options(resources));
    EXPECT_EQ(InterfacePtr<ICounter>(UtilsBoss::QueryUtils<ICounter>())->Next(), 1);
    EXPECT_EQ(InterfacePtr<ICounter>(UtilsBoss::QueryUtils<ICounter>())->Next(), 2);
    EXPECT_EQ(UtilsBoss::QueryUtils(IID_IPEER), nullptr);
}

TEST(ObjectModel, ImplementationRegisteredTwiceIsALoadError) {
    TempFolder resources;
    HostOptions options = ObjectModelTest::Options(resources);
    PlugIn again(PluginID(0x7D0F00), "Again", "objects");
    options.inProcessPlugins.push_back(&again);  // the same list of implementations
    TestHost host(options);
    bool found = false;
    for (const std::string& e : host.Session().LoadErrors())
        found = found || e.find("0x7D0010 registered twice") != std::string::npos;
    EXPECT_TRUE(found);
}

TEST(ObjectModel, BroadcastReachesOnlyObserversOfItsProtocol) {
    TempFolder resources;
    TestHost host(ObjectModelTest::Options(resources));
    InterfacePtr<ISubject> subject(static_cast<ISubject*>(CreateObject(ClassID(0x7D0101), IID_ISUBJECT)));
    InterfacePtr<IObserver> observer(subject, IID_IOBSERVER);
    subject->AttachObserver(observer, IID_IBOOLEANCONTROLDATA);
    InterfacePtr<ITextControlData> text(subject, IID_ITEXTCONTROLDATA);
    text->SetString(PMString("not heard"), kTrue, kTrue);                                        // protocol 0x603
    InterfacePtr<IBooleanControlData>(subject, IID_IBOOLEANCONTROLDATA)->Select(kTrue, kFalse);  // no notify
    InterfacePtr<IBooleanControlData>(subject, IID_IBOOLEANCONTROLDATA)->Deselect(kTrue, kTrue);
    auto& changes = static_cast<Listener*>(observer.get())->changes;
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(kFalseStateMessage.Get(), IID_IBOOLEANCONTROLDATA.Get()));
    subject->DetachObserver(observer, IID_IBOOLEANCONTROLDATA);
}

TEST(ObjectModel, HiddenInterfaceAnswersNil) {
    TempFolder resources;
    TestHost host(ObjectModelTest::Options(resources));
    EXPECT_TRUE(InterfacePtr<ICounter>(UtilsBoss::QueryUtils<ICounter>()));
    HostSwitches::HideInterface(kUtilsBoss, IID_ICOUNTER);
    EXPECT_EQ(UtilsBoss::QueryUtils(IID_ICOUNTER), nullptr);
}

}  // namespace
