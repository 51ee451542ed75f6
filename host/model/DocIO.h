// Saving and loading documents as the host's own JSON (docs/document-format.md).
//
// Loading treats the file as outside input: every value's type and range is
// checked, and a bad file gives kFailure with a message naming the value that
// is wrong, leaving the target document unchanged. Saving writes the whole
// file or nothing: the text goes to a temporary file in the same folder that
// then replaces the target.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "DocModel.h"

namespace hostdoc {

// The document as JSON text. Fails (kFailure, message in *error) only when
// the document holds something a load would refuse (a dangling reference, a
// thread outside its story's text, ...), so a saved file always loads.
ErrorCode DocumentToJSON(const Document& doc, std::string& json, std::string* error = nullptr);
// The same text handed to write in pieces as it is made (a false from write
// stops it: kFailure). Every check is made before the first piece.
ErrorCode WriteDocumentJSON(const Document& doc, const std::function<bool(const char*, size_t)>& write,
                            std::string* error = nullptr);
// Reads a document from JSON text into doc (replaced wholly on success).
// doc.file is left as it was; doc.modified becomes false.
ErrorCode DocumentFromJSON(const std::string& json, Document& doc, std::string* error = nullptr);

// Saves to path atomically. doc.file is not changed (the document is const):
// callers that keep the document set it themselves.
ErrorCode SaveDocumentJSON(const Document& doc, const std::string& path, std::string* error = nullptr);
// Loads from path; on success doc.file = path and doc.modified = false.
ErrorCode LoadDocumentJSON(const std::string& path, Document& doc, std::string* error = nullptr);

// A file written in pieces the same way: the pieces go to a unique
// temporary file beside the target, which Commit renames into place. A
// writer destroyed or abandoned before Commit removes its temporary file and
// leaves the target untouched. After a failed Write the others are ignored
// and Commit reports the failure.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();
    ErrorCode Open(const std::string& path, std::string* error = nullptr);
    bool Write(const char* data, size_t size);
    ErrorCode Commit(std::string* error = nullptr);
    void Abandon();

private:
    bool Flush();
    bool WriteOut(const char* data, size_t size);

    int fFd = -1;
    std::string fPath, fTemporary, fFailure;
    // Bytes taken by Write; small pieces wait in the buffer and go to the
    // file together.
    uint64_t fWritten = 0;
    std::string fBuffer;
};

// Writes contents to path through a unique temporary file in the same folder
// and a rename: an existing file is either replaced whole or left untouched.
ErrorCode WriteFileAtomically(const std::string& path, const std::string& contents, std::string* error = nullptr);

}  // namespace hostdoc
