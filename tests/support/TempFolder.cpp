/*
 * Makes and deletes the folder on disk, and moves whole files through binary streams.
 */
#include "TempFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

TempFolder::TempFolder() {
    // mkdtemp overwrites the X's in place, so the name must be a writable array.
    char name[] = "/tmp/dovaro-test-XXXXXX";
    if (!::mkdtemp(name)) throw std::runtime_error("cannot create a temporary folder");
    fPath = std::string(name) + "/";
}

TempFolder::~TempFolder() {
    // With ec, a failed removal doesn't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(fPath, ec);
}

std::string ReadBytes(const IDFile& file) {
    std::ifstream in(file.GetPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const IDFile& file, const std::string& bytes) {
    // Opening truncates, so earlier content is replaced.
    std::ofstream out(file.GetPath(), std::ios::binary);
    out << bytes;
}
