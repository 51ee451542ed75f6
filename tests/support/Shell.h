// Runs a command through the shell and gives what it printed (the tests read
// rendered PDFs back with pdftotext and pdfinfo).
#pragma once

#include <cstdio>
#include <memory>
#include <string>

inline std::string Shell(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe.get())) > 0;)
        out.append(buf, n);
    return out;
}
