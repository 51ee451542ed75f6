// A creator session whose post-press and NCR dialogs are answered by the
// test: the utilities object gives scripted run utilities in place of the
// dialogs' own, which record what the creator hands them and answer with
// the test's edit (false, or no edit at all, is the user's cancel).
#pragma once

#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CreatorSession.h"
#include "FakeRunDialog.h"
#include "IDovaroCreatorData.h"
#include "NCRPaperInfo.h"
#include "PostPressInfo.h"
#include "RunDialogUtils.h"

struct ScriptedPrintDialogs {
    static std::function<bool(PostPressInfo&)>& PostPress() { return RunDialogAnswers<PostPressInfo>::Answer(); }
    static std::vector<PostPressInfo>& PostPressGiven() { return RunDialogAnswers<PostPressInfo>::Given(); }
    // The NCR dialog's OK fills the current product's sheets itself; the
    // test's edit does that too.
    static std::function<bool(NCRPaperInfo&)>& NCR() { return RunDialogAnswers<NCRPaperInfo>::Answer(); }
    static std::vector<NCRPaperInfo>& NCRGiven() { return RunDialogAnswers<NCRPaperInfo>::Given(); }
};

// The scripted utilities' implementations (defined in the creator's
// post-press and NCR tests).
constexpr const char* kScriptedPostPressUtilImpl = "0xEC6A0";
constexpr const char* kScriptedNCRUtilImpl = "0xEC6A1";

class CreatorPrintSession : public CreatorSession {
protected:
    void SetUp() override {
        OrderSession::SetUp();
        ScriptedPrintDialogs::PostPress() = nullptr;
        ScriptedPrintDialogs::PostPressGiven().clear();
        ScriptedPrintDialogs::NCR() = nullptr;
        ScriptedPrintDialogs::NCRGiven().clear();
        const std::string src = DOVARO_SOURCE_DIR "/resources/";
        const std::string res = fHome.Path() + "resources/";
        ::mkdir(res.c_str(), 0777);
        ::mkdir((res + "order").c_str(), 0777);
        EXPECT_EQ(::symlink((src + "base").c_str(), (res + "base").c_str()), 0);
        for (const char* f : {"views.json", "strings.en.json", "strings.ko.json", "menus.json"})
            EXPECT_EQ(::symlink((src + "order/" + f).c_str(), (res + "order/" + f).c_str()), 0);
        std::ifstream in(src + "order/classes.json");
        std::string classes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        UseUtility(classes, "0xEC406", PostPressUtilImpl(), "IPostPressDialogUtil");
        UseUtility(classes, "0xEC418", NCRUtilImpl(), "IDovaroNCRDialogRunUtils");
        std::ofstream(res + "order/classes.json") << classes;
        StartWith(
            OrderPlugIn(),
            R"("serviceFixtureFolder": ")" + FixtureFolder() + R"(", "cacheFolder": ")" + fHome.Path() + R"(cache/")",
            res);
        UseMaker("M01");
    }
    virtual const char* PostPressUtilImpl() const { return kScriptedPostPressUtilImpl; }
    virtual const char* NCRUtilImpl() const { return kScriptedNCRUtilImpl; }
    // Puts the implementation behind the utilities object's interface, in
    // place of the one the resources name, if any.
    static void UseUtility(std::string& classes, const std::string& iid, const std::string& impl,
                           const std::string& name) {
        const size_t at = classes.find("\"iid\": \"" + iid + "\"");
        const size_t addins = classes.find("\"addins\"");
        if (at != std::string::npos && addins != std::string::npos && at > addins) {
            const size_t value = classes.find("\"impl\": \"", at) + 9;
            classes.replace(value, classes.find('"', value) - value, impl);
            return;
        }
        const std::string list = "\"addins\": [";
        classes.insert(classes.find(list) + list.size(), R"({"class": "kUtilsBoss", "interfaces": [{"iid": ")" + iid +
                                                             R"(", "impl": ")" + impl + R"(", "name": ")" + name +
                                                             R"("}]},)");
    }
    // The order description the open dialog holds now.
    static DovaroMetaData Held(DialogScript& d) {
        InterfacePtr<IDovaroCreatorData> data = d.Query<IDovaroCreatorData>();
        EXPECT_TRUE(data);
        return data ? data->GetData() : DovaroMetaData();
    }
    // Confirms the dialog with a valid trim size typed in.
    static void Confirm(DialogScript& d) {
        d.Type(kCreatorWidthWidgetID, PMString("90"));
        d.Type(kCreatorHeightWidgetID, PMString("50"));
        d.OK();
    }
    static ProductItemQX* Current() { return TheGlobalOrder().CurrentProduct.get(); }
    // The description's texts by their place, counted from 1.
    static const PMString& TextAt(const DovaroMetaData& d, int n) { return d.*kDovaroMetaDataTexts[n - 1].second; }
};

// A run utility made the shared way whose dialog cannot be shown (its view
// resource is missing).
template <class IUtils, class Record>
class IUnshownDialogData : public IRunDialogDataT<Record> {
public:
    static constexpr PMIID kDefaultIID{0xEC6A2};
};
template <class IUtils, class Record>
using UnshownDialogUtil = RunDialogUtils<IUtils, IUnshownDialogData<IUtils, Record>, Record, 0xEC400, 5999>;
