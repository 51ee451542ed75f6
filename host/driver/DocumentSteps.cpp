// The driver's document steps: saving the front document, loading a saved
// one, rendering the front document's pages, and a short summary of it.
#include <sys/stat.h>

#include <iostream>

#include "DocHarness.h"
#include "DocIO.h"
#include "DocRender.h"
#include "DocumentEvents.h"
#include "DriverSteps.h"
#include "ObjectModel.h"
#include "ScenarioCommands.h"

namespace {

// Makes every folder of the path's parent; the path itself is a file name or
// a file-name prefix.
bool MakeParentFolders(const std::string& path, std::ostream& out) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return true;
    std::string folder = path.substr(0, slash);
    for (size_t i = 1; i <= folder.size(); ++i) {
        if (i != folder.size() && folder[i] != '/') continue;
        std::string part = folder.substr(0, i);
        struct stat st;
        if (stat(part.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                out << part << " is not a folder\n";
                return false;
            }
            continue;
        }
        // Another process (a second driver) may make it at the same moment.
        if (mkdir(part.c_str(), 0777) != 0 && !(stat(part.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) {
            out << "cannot make the folder " << part << '\n';
            return false;
        }
    }
    return true;
}

const hostdoc::Document* FrontModel(std::ostream& out) {
    const hostdoc::Document* model = DocHarness::FrontModel();
    if (!model) out << "no document is open\n";
    return model;
}

}  // namespace

namespace ScenarioCommands {

bool Save(const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() != 2) return false;
    const hostdoc::Document* model = FrontModel(out);
    if (!model || !MakeParentFolders(w[1], out)) return false;
    // The plug-ins hear of a user's save before and after it.
    const UIDRef front = ::GetUIDRef(DocHarness::FrontDocument());
    const bool first = model->file.empty();
    DocumentEvents::Signal(kBeforeSaveDocSignalResponderService, front);
    model = FrontModel(out);
    if (!model) return false;
    std::string error;
    if (hostdoc::SaveDocumentJSON(*model, w[1], &error) != kSuccess) {
        out << "cannot save " << w[1] << ": " << error << '\n';
        return false;
    }
    // Saved like a user's save: the document now has its file
    // and no changes that are not saved.
    DocHarness::FrontModel()->file = w[1];
    DocHarness::FrontModel()->modified = false;
    DocumentEvents::Signal(first ? kAfterSaveAsDocSignalResponderService : kAfterSaveDocSignalResponderService, front);
    out << "saved " << w[1] << '\n';
    return true;
}

bool Load(const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() != 2) return false;
    hostdoc::Document model;
    std::string error;
    if (hostdoc::LoadDocumentJSON(w[1], model, &error) != kSuccess ||
        !DocHarness::OpenModel(std::move(model), &error)) {
        out << "cannot load " << w[1] << ": " << error << '\n';
        return false;
    }
    out << "loaded " << w[1] << '\n';
    return true;
}

bool Render(const std::vector<std::string>& w, std::ostream& out) {
    if (w.size() < 3 || w.size() > 4) return false;
    const hostdoc::Document* model = FrontModel(out);
    if (!model || !MakeParentFolders(w[2], out)) return false;
    hostdoc::RenderOptions options;
    if (w.size() == 4) options.dpi = std::atof(w[3].c_str());
    // A scenario that fixed the clock makes the same PDF each time it runs.
    options.creationDate = ScenarioCommands::Current().clock;
    if (options.dpi <= 0 || options.dpi > 1200) {
        out << "a resolution between 1 and 1200 dpi, not " << w[3] << '\n';
        return false;
    }
    std::string error;
    std::vector<std::string> files;
    ErrorCode rc;
    if (w[1] == "pdf") {
        rc = hostdoc::RenderPDF(*model, w[2], options, &error);
        files.push_back(w[2]);
    } else if (w[1] == "png") {
        rc = hostdoc::RenderPNG(*model, w[2], options, &files, &error);
    } else if (w[1] == "svg") {
        rc = hostdoc::RenderSVG(*model, w[2], options, &files, &error);
    } else {
        out << "render pdf, png or svg, not " << w[1] << '\n';
        return false;
    }
    if (rc != kSuccess) {
        out << "cannot render " << w[2] << ": " << error << '\n';
        return false;
    }
    if (files.size() == 1)
        out << "rendered " << files[0] << '\n';
    else if (!files.empty())
        out << "rendered " << files.size() << " pages: " << files.front() << " ... " << files.back() << '\n';
    return true;
}

bool DocumentSummary(const std::vector<std::string>& w, std::ostream& out) {
    const hostdoc::Document* model = FrontModel(out);
    if (!model) return false;
    out << "document \"" << model->name << "\": " << model->PagesInOrder().size() << " pages, " << model->layers.size()
        << " layers, " << model->items.size() << " page items, " << model->tables.size() << " tables\n";
    out << "  layers:";
    for (UID l : model->layers) {
        auto it = model->layerData.find(l);
        if (it != model->layerData.end()) out << " \"" << it->second.name << '"';
    }
    out << '\n';
    return true;
}

}  // namespace ScenarioCommands
