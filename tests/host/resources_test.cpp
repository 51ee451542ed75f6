// Resource files are checked when they are read: a bad file is one load error
// naming the plug-in and the file, never a crash, and the other files still
// load. Class names resolve once every plug-in is in; no plug-in changes
// another's class; a class entry must bind an implementation under the
// interface it provides.
#include <gtest/gtest.h>

#include <fstream>

#include "FileUtils.h"
#include "ObjectModel.h"
#include "TempFolder.h"
#include "TestHost.h"
#include "Widgets.h"

namespace {

// The JSON texts below spell these numbers out as "0x7A0001" and "0x7A0002", so a change here must
// be made there too. No type in these tests declares IID_IOTHER as its interface; it serves as the
// wrong interface to bind a Greeter under.
constexpr PMIID IID_IGREETER{0x7A0001};
constexpr PMIID IID_IOTHER{0x7A0002};

class IGreeter : public IPMUnknown {
public:
    // Greeter is accepted under 0x7A0001 and refused under 0x7A0002, so this constant has to agree
    // with the "iid" of the valid entries below.
    static constexpr PMIID kDefaultIID = IID_IGREETER;
    virtual int32 Greet() = 0;
};

class Greeter : public CPMUnknown<IGreeter> {
public:
    explicit Greeter(IPMUnknown* boss) : CPMUnknown<IGreeter>(boss) {}
    // The tests compare with 42 to show that an object made from a class in a JSON file really
    // reaches this code.
    int32 Greet() override { return 42; }
};
// Makes Greeter available under 0x7A0010, the number the resource texts give as "impl". Without it
// the valid entries would have nothing to bind.
CREATE_PMINTERFACE(Greeter, ImplementationID(0x7A0010));

// A plug-in with resources and no implementations of its own (every
// in-process plug-in object would register all of the test program's).
class ResourceOnlyPlugIn : public IPlugIn {
public:
    // Name and folder are kept as bare pointers, not copied, so the caller's strings must outlive
    // the plug-in; the tests pass string literals.
    ResourceOnlyPlugIn(uint32 id, const char* name, const char* folder) : fID(id), fName(name), fFolder(folder) {}
    PluginID GetPluginID() const override { return fID; }
    const char* GetPluginName() const override { return fName; }
    const char* GetResourceFolder() const override { return fFolder; }
    void RegisterImplementations(IImplementationRegistry*) override {}

private:
    PluginID fID;
    const char* fName;
    const char* fFolder;
};

// Shared by all the tests here. Its name starts the expected load errors ("ResTest: ..."), and its
// folder is the "res/" that the tests write into below their own temporary root.
PlugIn gResPlugIn(PluginID(0x7A0000), "ResTest", "res");

// Writes one file below the root, replacing what an earlier call put there; the table test relies
// on that to swap a good file for a bad one.
void Write(const TempFolder& root, const std::string& file, const std::string& text) {
    const std::string path = root.Path() + file;
    // An ofstream does not create folders, so the part before the last slash is made first: for
    // "res/classes.json" that is the root's "res".
    FileUtils::CreateFolderIfNeeded(IDFile(path.substr(0, path.find_last_of('/'))));
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a host is started to read it.
    std::ofstream(path) << text;
}

// One row of the table below. A null text stands for the generated deeply nested view, and the
// problem is a part of the expected message, not the whole of it.
struct BadFile {
    const char* file;
    const char* text;
    const char* problem;
};

// Each of these files gives exactly one load error, naming the plug-in and
// the file, and a good file beside it still loads.
TEST(Resources, BadFileIsOneNamedLoadErrorAndTheOtherFilesLoad) {
    // Starts with one panel and wraps it 70 times, giving 71 nested panels, which is past the
    // limit of 64 that the expected message names.
    std::string deep = R"({"kind": "panel"})";
    for (int i = 0; i < 70; ++i)
        deep = R"({"kind": "panel", "children": [)" + deep + "]}";
    // Each text has a single flaw, since the test wants exactly one error. The expected problem
    // mostly gives the path to the flaw: an id of 1.5 in the first class is reported at
    // classes[0].id. Numbers too large count as "not a number" as well: 0x123456789 needs 33 bits.
    const BadFile cases[] = {
        {"classes.json", R"({"classes": [)", "parse error"},
        {"classes.json", "", "parse error"},
        {"classes.json", R"([1, 2])", "not an object"},
        {"classes.json", R"({"classes": 5})", "classes: not a list"},
        {"classes.json", R"({"classes": [7]})", "classes[0]: not an object"},
        {"classes.json", R"({"classes": [{"name": "kNoIdBoss"}]})", "classes[0].id: missing"},
        {"classes.json", R"({"classes": [{"id": -1}]})", "classes[0].id: not a number"},
        {"classes.json", R"({"classes": [{"id": "12abc"}]})", "classes[0].id: not a number"},
        {"classes.json", R"({"classes": [{"id": "0x123456789"}]})", "classes[0].id: not a number"},
        {"classes.json", R"({"classes": [{"id": 1.5}]})", "classes[0].id: not a number"},
        {"classes.json", R"({"classes": [{"id": 1, "name": 3}]})", "classes[0].name: not a text"},
        {"classes.json", R"({"classes": [{"id": 1, "parent": []}]})", "classes[0].parent: not a class"},
        {"classes.json", R"({"classes": [{"id": 1, "interfaces": {"iid": 1}}]})", "classes[0].interfaces: not a list"},
        {"classes.json", R"({"classes": [{"id": 1, "interfaces": [{"iid": [], "impl": 1}]}]})",
         "classes[0].interfaces[0].iid: not a number"},
        {"classes.json", R"({"addins": [{"interfaces": []}]})", "addins[0].class: missing"},
        {"views.json", R"({"views": [{"id": 1}]})", "views[0].widget: missing"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"id": 2}}]})", "views[0].widget.kind: missing"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "slider"}}]})", "unknown widget kind \"slider\""},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": 4}}]})", "views[0].widget.kind: not a text"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "button", "frame": [1, 2]}}]})",
         "views[0].widget.frame: not a list of four numbers"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "button", "frame": [1, 2, "3", 4]}}]})",
         "views[0].widget.frame: not a list of four numbers"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "dropdown", "entries": ["a", 1]}}]})",
         "views[0].widget.entries[1]: not a text"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "dropdown", "selected": "a"}}]})",
         "views[0].widget.selected: not an entry index"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "editbox", "text": 5}}]})",
         "views[0].widget.text: not a text"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "checkbox", "checked": "yes"}}]})",
         "views[0].widget.checked: not true or false"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "numberbox", "min": 1}}]})",
         "views[0].widget.min: min and max"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "panel", "children": {}}}]})",
         "views[0].widget.children: not a list"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "panel", "children": [{"kind": "knob"}]}}]})",
         "views[0].widget.children[0].kind: unknown widget kind \"knob\""},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "panel"}}, {"id": 1, "widget": {"kind": "panel"}}]})",
         "views[1].id: view 1 twice"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "dialog", "class": "kNoSuchBoss"}}]})",
         "view 1: unknown widget class kNoSuchBoss"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "dialog", "class": "kUtilsBoss"}}]})",
         "view 1: class kUtilsBoss is not a widget"},
        {"views.json", R"({"views": [{"id": 1, "widget": {"kind": "button", "children": [{"kind": "button"}]}}]})",
         "view 1: class kButtonWidgetBoss cannot hold widgets"},
        {"views.json", nullptr, "widgets nested deeper than 64"},
        {"menus.json", R"({"actions": []})", "component: missing"},
        {"menus.json", R"({"component": "kToyMenuBoss", "actions": [{"name": "n"}]})", "actions[0].action: missing"},
        {"menus.json", R"({"component": "kNoSuchBoss", "actions": []})", "unknown action component class kNoSuchBoss"},
        {"menus.json", R"({"component": "kUtilsBoss", "actions": []})", "class kUtilsBoss is not an action component"},
        {"strings.en.json", R"({"0x7a0000kKey": 5})", "0x7a0000kKey: not a text"},
        {"strings.ko.json", R"(["a"])", "not an object"},
    };
    // Each row gets its own folder and host, so nothing loaded for one case can help or spoil the
    // next.
    for (const BadFile& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + (c.text ? c.text : "deep widgets"));
        // Declared before the host and so destroyed after it: the files are there for as long as
        // the host lives.
        TempFolder resources;
        // A good file of each kind, then the bad one in place of its own.
        Write(
            resources, "res/classes.json",
            R"({"classes": [{"id": "0x7A0100", "name": "kGreeterBoss", "interfaces": [{"iid": "0x7A0001", "impl": "0x7A0010"}]}]})");
        Write(resources, "res/strings.en.json", R"({"0x7a0000kHelloKey": "Hello"})");
        // For classes.json and strings.en.json this overwrites the good file; for views, menus and
        // the Korean strings it adds a file beside both good ones.
        Write(resources, "res/" + std::string(c.file),
              c.text ? c.text : R"({"views": [{"id": 1, "widget": )" + deep + "}]}");
        TestHost host(TestHost::InProcess(&gResPlugIn, resources.Path()));
        const auto& errors = host.Session().LoadErrors();
        // Stops this test on a wrong count, because errors[0] is read next and an empty list has
        // no such element.
        ASSERT_EQ(errors.size(), 1u) << TestHost::Join(errors);
        // rfind with position 0 can match at the very start only, so this checks that the message
        // begins with the plug-in's name and the file's full path.
        EXPECT_EQ(errors[0].rfind("ResTest: " + resources.Path() + "res/" + c.file + ": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
        // When classes.json is the bad file, the greeter class was overwritten with it, so there
        // is nothing to create.
        if (std::string(c.file) != "classes.json") {
            InterfacePtr<IGreeter> greeter(static_cast<IGreeter*>(CreateObject(ClassID(0x7A0100), IID_IGREETER)));
            ASSERT_TRUE(greeter);
            EXPECT_EQ(greeter->Greet(), 42);
        }
        // A bad strings.ko.json still runs this check: one language's file must not take the
        // other's texts with it.
        if (std::string(c.file) != "strings.en.json") {
            EXPECT_EQ(PMString("0x7a0000kHelloKey").Displayed(), PMString("Hello"));
        }
    }
}

TEST(Resources, ClassEntryMustBindAnImplementationUnderItsOwnInterface) {
    TempFolder resources;
    // The same implementation is bound three times: rightly under 0x7A0001, then under 0x7A0002 in
    // the same class and again in an add-in to a host class. The two wrong bindings must give two
    // errors, the class's before the add-in's.
    Write(resources, "res/classes.json", R"({"classes": [{"id": "0x7A0100", "interfaces": [
        {"iid": "0x7A0001", "impl": "0x7A0010"}, {"iid": "0x7A0002", "impl": "0x7A0010"}]}],
        "addins": [{"class": "kUtilsBoss", "interfaces": [{"iid": "0x7A0002", "impl": "0x7A0010"}]}]})");
    TestHost host(TestHost::InProcess(&gResPlugIn, resources.Path()));
    const auto& errors = host.Session().LoadErrors();
    ASSERT_EQ(errors.size(), 2u) << TestHost::Join(errors);
    // The class entry has no name, so the message identifies it by number; the add-in's message
    // uses the name it was written with.
    EXPECT_NE(errors[0].find("class 0x7A0100 binds implementation 0x7A0010 under 0x7A0002, but it provides "
                             "interface 0x7A0001"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("add-in to kUtilsBoss binds implementation 0x7A0010 under 0x7A0002"), std::string::npos)
        << errors[1];
    // The wrong entries are left out; the right one stays.
    EXPECT_EQ(CreateObject(ClassID(0x7A0100), IID_IOTHER), nullptr);
    // The host's own class must not have gained the interface from the refused add-in.
    EXPECT_EQ(UtilsBoss::QueryUtils(IID_IOTHER), nullptr);
    // Shows that refusal works per interface entry: the class itself and its valid binding survive
    // the wrong one beside it.
    InterfacePtr<IGreeter> greeter(static_cast<IGreeter*>(CreateObject(ClassID(0x7A0100), IID_IGREETER)));
    EXPECT_TRUE(greeter);
}

// The first plug-in names classes of the second, which is read after it.
TEST(Resources, ClassNamesResolveOnceEveryPlugInIsIn) {
    TempFolder resources;
    // Both the parent and the add-in's target are kLateBoss, a name that no plug-in has defined
    // yet when this file is read.
    Write(resources, "res/classes.json",
          R"({"classes": [{"id": "0x7A0101", "name": "kEarlyBoss", "parent": "kLateBoss"}],
        "addins": [{"class": "kLateBoss", "interfaces": [{"iid": "0x7A0001", "impl": "0x7A0010"}]}]})");
    Write(resources, "late/classes.json",
          R"({"classes": [{"id": "0x7A0200", "name": "kLateBoss", "parent": "kButtonWidgetBoss"}]})");
    // The reference also runs the other way: this view uses the first plug-in's kEarlyBoss, which
    // counts as a widget through kLateBoss and then kButtonWidgetBoss.
    Write(resources, "late/views.json",
          R"({"views": [{"id": 1, "widget": {"kind": "dialog", "class": "kEarlyBoss"}}]})");
    // The options hold this object's address, so it is declared before the host and outlives it.
    ResourceOnlyPlugIn late(0x7A0F00, "Late", "late");
    HostOptions options = TestHost::InProcess(&gResPlugIn, resources.Path());
    // Appended after gResPlugIn, which fixes the reading order the test depends on and makes this
    // plug-in index 1 below.
    options.inProcessPlugins.push_back(&late);
    TestHost host(options);
    EXPECT_TRUE(host.Session().LoadErrors().empty()) << TestHost::Join(host.Session().LoadErrors());
    InterfacePtr<IGreeter> greeter(static_cast<IGreeter*>(CreateObject(ClassID(0x7A0101), IID_IGREETER)));
    ASSERT_TRUE(greeter);  // through its parent, with the parent's add-in
    // The control view comes from two levels up: kEarlyBoss to kLateBoss to the host's
    // kButtonWidgetBoss.
    EXPECT_TRUE(InterfacePtr<IControlView>(greeter, IID_ICONTROLVIEW));
    // The view is recorded with the plug-in whose folder holds it, although its widget class
    // belongs to the other one.
    EXPECT_EQ(host.Session().Plugins()[1].views, std::vector<RsrcID>{1});
}

// Defining a class number or name that is taken, or adding an interface a
// class already has, is refused: a plug-in only adds to other classes.
TEST(Resources, PlugInCannotChangeAnotherPlugInsClass) {
    TempFolder resources;
    Write(resources, "res/classes.json", R"({"classes": [{"id": "0x7A0100", "name": "kGreeterBoss", "interfaces": [
        {"iid": "0x7A0001", "impl": "0x7A0010"}]}]})");
    // Four refusals in one file: a number taken by ResTest, a free number with a taken name, a
    // number taken by the host, and an add-in repeating an interface that kGreeterBoss already
    // has.
    Write(resources, "other/classes.json", R"({"classes": [
        {"id": "0x7A0100", "parent": "kButtonWidgetBoss"},
        {"id": "0x7A0300", "name": "kGreeterBoss"},
        {"id": "0x100003", "parent": "kButtonWidgetBoss"}],
        "addins": [{"class": "kGreeterBoss", "interfaces": [{"iid": "0x7A0001", "impl": "0x7A0010"}]}]})");
    ResourceOnlyPlugIn other(0x7A0E00, "Other", "other");
    HostOptions options = TestHost::InProcess(&gResPlugIn, resources.Path());
    options.inProcessPlugins.push_back(&other);
    TestHost host(options);
    const auto& errors = host.Session().LoadErrors();
    const std::string file = "Other: " + resources.Path() + "other/classes.json: ";
    const std::vector<std::string> expected = {
        file + "class 0x7A0100 is already defined by ResTest",
        file + "class name kGreeterBoss is already taken",
        file + "class 0x100003 is already defined by the host",
        file + "add-in to kGreeterBoss: interface 0x7A0001 is already there",
    };
    // Comparing whole lists fixes the count and the order too: classes as they stand in the file,
    // then add-ins. Each error blames the plug-in that came second, not the one that owns the
    // class.
    EXPECT_EQ(errors, expected);
    InterfacePtr<IGreeter> greeter(static_cast<IGreeter*>(CreateObject(ClassID(0x7A0100), IID_IGREETER)));
    ASSERT_TRUE(greeter);
    // The refused redefinition named kButtonWidgetBoss as parent, which would have brought a
    // control view; its absence shows that ResTest's class kept its own definition.
    EXPECT_FALSE(InterfacePtr<IControlView>(greeter, IID_ICONTROLVIEW));
    EXPECT_EQ(UtilsBoss::QueryUtils(IID_ICONTROLVIEW), nullptr);
    EXPECT_EQ(CreateObject(ClassID(0x7A0300), IID_ICONTROLVIEW), nullptr);
}

}  // namespace
