// dovaro: starts the host, loads every plug-in of the plug-in folder and runs
// a scenario of user actions, printing a transcript. The scenario language is
// in docs/scenarios.md, its commands in ScenarioCommands.cpp (--help lists
// them).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "DriverSteps.h"
#include "HostSession.h"
#include "Scenario.h"
#include "ScenarioCommands.h"

namespace {

const char kUsage[] = "usage: dovaro [--plugins DIR] [--resources DIR] [--locale en|ko] [--out DIR] [SCENARIO]\n";

int Refuse(const std::string& why) {
    std::cerr << "dovaro: " << why << '\n' << kUsage;
    return 2;
}

// The output folder is there from the start, as a folder a user would
// choose in a chooser; one that is a file, or cannot be made, ends the run
// before its first step.
bool MakeOutputFolder(const std::string& folder, std::string& why) {
    std::error_code error;
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        why = "the output folder " + folder + " is a file";
        return false;
    }
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        why = "cannot make the output folder " + folder + (error ? ": " + error.message() : "");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    HostOptions options;
    options.pluginFolder = DOVARO_DEFAULT_PLUGIN_DIR;
    std::string scenario;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            ScenarioCommands::PrintHelp(std::cout);
            return 0;
        }
        const bool takesValue = a == "--plugins" || a == "--resources" || a == "--out" || a == "--locale";
        if (takesValue && i + 1 >= argc) return Refuse(a + " needs a value");
        if (a == "--plugins") {
            options.pluginFolder = argv[++i];
        } else if (a == "--resources") {
            options.resourceFolder = argv[++i];
        } else if (a == "--out") {
            DriverSteps::SetOutputFolder(argv[++i]);
        } else if (a == "--locale") {
            const std::string locale = argv[++i];
            if (locale != "en" && locale != "ko") return Refuse("no locale " + locale + " (en or ko)");
            options.locale = locale == "ko" ? PMLocaleId::kKorean : PMLocaleId::kEnglish;
        } else if (a.size() > 1 && a[0] == '-') {
            return Refuse("unknown option " + a);
        } else if (!scenario.empty()) {
            return Refuse("one scenario, not " + scenario + " and " + a);
        } else {
            scenario = a;
        }
    }
    if (scenario.empty()) {
        HostSession session(options);
        std::istringstream defaults("plugins\nerrors\n");
        return Scenario::Run(session, defaults, ".");
    }
    std::ifstream in(scenario);
    if (!in) {
        std::cerr << "dovaro: cannot read " << scenario << '\n';
        return 2;
    }
    std::string why;
    if (!MakeOutputFolder(DriverSteps::OutputFolder(), why)) {
        std::cerr << "dovaro: " << why << '\n';
        return 2;
    }
    HostSession session(options);
    const size_t slash = scenario.find_last_of('/');
    return Scenario::Run(session, in,
                         slash == std::string::npos ? std::string(".") : scenario.substr(0, slash ? slash : 1));
}
