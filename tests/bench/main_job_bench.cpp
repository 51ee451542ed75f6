// The main job against classic programs that do the same kind of work, in
// interleaved rounds, each compared by the median of its per-round ratios:
//
// - the whole main job (the driver on tools/scenarios/main.txt: saved JSON,
//   12-page PDF, 12 PNG pages at 150 dpi), wall time, against pcal making
//   the 12 months of 2027 on A4 from a date file of the year's 24 holidays,
//   piped to ps2pdf;
// - the same job making the PDF only, cpu time (user + system), against the
//   same pcal + ps2pdf;
// - the PNG step of the 12 pages (in this process, from the document the job
//   saved), cpu time of every thread, against ghostscript rendering the job's
//   own PDF to 24-bit PNG pages at 150 dpi.
//
// A baseline program that is missing makes its row NOT MET.
//
//   dovaro-main-job-bench [ROUNDS]
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "DocIO.h"
#include "DocRender.h"

namespace {

const std::string kDriver = DOVARO_DRIVER;
const std::string kPlugins = DOVARO_PLUGIN_DIR;
const std::string kScenario = DOVARO_SOURCE_DIR "/tools/scenarios/main.txt";

// 2027's public holidays, with Latin names (pcal's fonts have no Hangul).
const char* const kHolidays[] = {
    "01/01/2027* New Year's Day",
    "02/06/2027* Seollal (eve)",
    "02/07/2027* Seollal",
    "02/08/2027* Seollal (day after)",
    "02/09/2027* Substitute holiday (Seollal)",
    "03/01/2027* Independence Movement Day",
    "05/01/2027* Labour Day",
    "05/03/2027* Substitute holiday (Labour Day)",
    "05/05/2027* Children's Day",
    "05/13/2027* Buddha's Birthday",
    "06/06/2027* Memorial Day",
    "07/17/2027* Constitution Day",
    "07/19/2027* Substitute holiday (Constitution Day)",
    "08/15/2027* Liberation Day",
    "08/16/2027* Substitute holiday (Liberation Day)",
    "09/14/2027* Chuseok (eve)",
    "09/15/2027* Chuseok",
    "09/16/2027* Chuseok (day after)",
    "10/03/2027* National Foundation Day",
    "10/04/2027* Substitute holiday (National Foundation Day)",
    "10/09/2027* Hangul Day",
    "10/11/2027* Substitute holiday (Hangul Day)",
    "12/25/2027* Christmas Day",
    "12/27/2027* Substitute holiday (Christmas Day)",
};

struct Cost {
    double wall = 0, cpu = 0;
    bool ok = false;
};

double CpuSeconds(const rusage& u) {
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs a shell command line with its output thrown away; the cpu time is the
// shell's and that of every process it waited for.
Cost Run(const std::string& command) {
    Cost cost;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", (command + " >/dev/null 2>&1").c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child > 0 && wait4(child, &status, 0, &usage) == child) {
        cost.wall = Seconds(std::chrono::steady_clock::now() - start);
        cost.cpu = CpuSeconds(usage);
        cost.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return cost;
}

bool Have(const char* program) { return Run(std::string("command -v ") + program).ok; }

std::string Quote(const std::string& s) { return "'" + s + "'"; }

void Write(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        std::fprintf(stderr, "main job bench: cannot write %s\n", path.c_str());
        std::exit(2);
    }
}

// The main scenario without its save and PNG steps.
std::string PDFOnly(const std::string& scenario) {
    std::istringstream in(scenario);
    std::string line, out;
    while (std::getline(in, line))
        if (line.rfind("save ", 0) != 0 && line.rfind("render png ", 0) != 0) out += line + "\n";
    return out;
}

void Row(const char* what, const std::vector<double>& ratios, double goal, const char* missing) {
    if (missing) {
        std::printf("%-60s    n/a   (goal: within %.2fx) NOT MET (%s is missing)\n", what, goal, missing);
        return;
    }
    const double ratio = Median(ratios);
    std::printf("%-60s %6.2fx  (goal: within %.2fx) %s\n", what, ratio, goal, ratio <= goal ? "met" : "NOT MET");
}

}  // namespace

int main(int argc, char** argv) {
    if (AskedForHelp(argc, argv, "usage: dovaro-main-job-bench [ROUNDS]\nthe main job (tools/scenarios/main.txt) in wall time and its PDF in cpu time against pcal +\nps2pdf, and its PNG step against ghostscript at 150 dpi (ROUNDS: 5)\n")) return 0;
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    char pattern[] = "/tmp/dovaro-main-job-bench-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) return 2;
    const std::string work = std::string(made) + "/";
    const std::string home = work + "home/", out = work + "out/", gsOut = work + "gs/", pcalOut = work + "pcal/";
    for (const std::string& d : {home, out, gsOut, pcalOut})
        if (!Run("mkdir -p " + Quote(d)).ok) return 2;

    std::ifstream scenarioFile(kScenario, std::ios::binary);
    std::stringstream scenario;
    scenario << scenarioFile.rdbuf();
    const std::string pdfOnly = work + "main-pdf.txt";
    Write(pdfOnly, PDFOnly(scenario.str()));
    std::string dates = "year 2027\n";
    for (const char* h : kHolidays)
        dates += std::string(h) + "\n";
    Write(work + "holidays.txt", dates);

    const std::string driver = "DOVARO_HOME=" + Quote(home) + " " + Quote(kDriver) + " --plugins " + Quote(kPlugins) +
                               " --out " + Quote(out) + " ";
    const std::string mainJob = driver + Quote(kScenario);
    const std::string pdfJob = driver + Quote(pdfOnly);
    const std::string pcal = "pcal -f " + Quote(work + "holidays.txt") + " -P a4 1 2027 12 | ps2pdf - " +
                             Quote(pcalOut + "pcal-2027.pdf");
    const std::string pdf = out + "calendar-2027.pdf";
    const std::string gs = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r150 -sOutputFile=" +
                           Quote(gsOut + "page-%02d.png") + " " + Quote(pdf);
    const bool havePcal = Have("pcal") && Have("ps2pdf"), haveGs = Have("gs");

    // One run first, so that the data folder is set up and the files the
    // PNG step starts from exist.
    if (!Run(mainJob).ok) {
        std::fprintf(stderr, "main job bench: the main job failed: %s\n", mainJob.c_str());
        return 2;
    }
    hostdoc::Document doc;
    std::string error;
    if (hostdoc::LoadDocumentJSON(out + "calendar-2027.json", doc, &error) != kSuccess) {
        std::fprintf(stderr, "main job bench: %s\n", error.c_str());
        return 2;
    }

    std::vector<double> mainWall, pdfCpu, pngCpu, pngWall, pcalWall, pcalCpu, gsCpu;
    std::vector<double> mainRatio, pdfRatio, pngRatio;
    for (int r = 0; r < rounds; ++r) {
        Cost c = Run(mainJob);
        if (!c.ok) return 2;
        mainWall.push_back(c.wall);
        c = Run(pdfJob);
        if (!c.ok) return 2;
        pdfCpu.push_back(c.cpu);

        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        const auto pngStart = std::chrono::steady_clock::now();
        if (hostdoc::RenderPNG(doc, out + "step-", {}, nullptr, &error) != kSuccess) {
            std::fprintf(stderr, "main job bench: %s\n", error.c_str());
            return 2;
        }
        getrusage(RUSAGE_SELF, &after);
        pngWall.push_back(Seconds(std::chrono::steady_clock::now() - pngStart));
        pngCpu.push_back(CpuSeconds(after) - CpuSeconds(before));

        if (havePcal) {
            c = Run(pcal);
            if (!c.ok) {
                std::fprintf(stderr, "main job bench: pcal + ps2pdf failed: %s\n", pcal.c_str());
                return 2;
            }
            pcalWall.push_back(c.wall);
            pcalCpu.push_back(c.cpu);
            mainRatio.push_back(mainWall.back() / c.wall);
            pdfRatio.push_back(pdfCpu.back() / c.cpu);
        }
        if (haveGs) {
            c = Run(gs);
            if (!c.ok) {
                std::fprintf(stderr, "main job bench: ghostscript failed: %s\n", gs.c_str());
                return 2;
            }
            gsCpu.push_back(c.cpu);
            pngRatio.push_back(pngCpu.back() / c.cpu);
        }
    }

    std::printf("Medians of %d interleaved rounds:\n", rounds);
    std::printf("  main job (JSON, PDF, 12 PNG pages), wall       %8.3f s\n", Median(mainWall));
    std::printf("  PDF-only job, cpu                              %8.3f s\n", Median(pdfCpu));
    std::printf("  PNG step of the 12 pages, cpu %.3f s, wall %.3f s\n", Median(pngCpu), Median(pngWall));
    if (havePcal)
        std::printf("  pcal + ps2pdf, 12 months: wall %.3f s, cpu %.3f s\n", Median(pcalWall), Median(pcalCpu));
    if (haveGs) std::printf("  ghostscript, 12 pages to PNG at 150 dpi, cpu   %8.3f s\n", Median(gsCpu));
    Row("whole main job, wall time / pcal + ps2pdf", mainRatio, 2, havePcal ? nullptr : "pcal or ps2pdf");
    Row("PDF-only job, cpu time / pcal + ps2pdf", pdfRatio, 0.75, havePcal ? nullptr : "pcal or ps2pdf");
    Row("PNG step of the 12 pages, cpu time / ghostscript", pngRatio, 0.5, haveGs ? nullptr : "gs");
    Run("rm -rf " + Quote(work));
    return 0;
}
