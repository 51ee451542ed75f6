// The session of the calendar dialogs' tests: the calendar plug-in's
// implementations linked in with its resources, the global calendar data
// in a fresh folder, and the scripted user answering the dialogs.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "DialogScript.h"
#include "FacadeFixture.h"
#include "GlobalCalendar.h"
#include "TempFolder.h"

class CalendarDialogTest : public ::testing::Test {
protected:
    CalendarDialogTest() : fHost(TestHost::InProcess(facadetest::CalendarPlugIn())) {
        gGlobalCalendar.GetFontStyleSetTable().clear();
        gGlobalCalendar.SetDataFolder(PMString(fTemp.Path()));
        gGlobalCalendar.InitDataFiles();
    }
    ~CalendarDialogTest() override { gGlobalCalendar.GetFontStyleSetTable().clear(); }

    template <class I>
    InterfacePtr<I> Utils() {
        return InterfacePtr<I>(UtilsBoss::QueryUtils<I>());
    }
    void Queue(RsrcID dialog, ScriptedUser::DialogAction action) {
        ScriptedUser::QueueDialog(kDovaroCalendarPluginID, dialog, std::move(action));
    }
    std::string Pref() const { return ReadBytes(fTemp.File("calendar.pref")); }

    TempFolder fTemp;
    TestHost fHost;
};
