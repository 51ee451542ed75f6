/*
 * Keeps the label settings that the whole plug-in shares in one object, reached through
 * TheGlobalLabel(). AttachLabelPanel must come first, since it sets the file that the later reads
 * and writes use. Of the settings, only the selected form type index is stored on disk; the
 * menu-board labelling mode lives in memory.
 */
#include "LabelGlobal.h"

#include <cstdio>
#include <string>

#include "FileUtils.h"
#include "JsonQueryReader.h"
#include "TextFileHelpers.h"
#include "WindowsShim.h"

namespace {
GlobalLabel gGlobalLabel;
}  // namespace

GlobalLabel& TheGlobalLabel() { return gGlobalLabel; }

void GlobalLabel::AttachLabelPanel(const IDFile& configFile) {
    fConfigFile = configFile;
    LoadLabelConfig();
    // The mode starts at 0 on each attach; a non-zero mode makes the user and numbering label
    // handlers stop.
    fMenuPanLabelingMode = 0;
}

void GlobalLabel::LoadLabelConfig() {
    if (FileUtils::DoesFileExist(fConfigFile))
        ReadLabelConfig();
    else
        WriteLabelConfig();
}

void GlobalLabel::ReadLabelConfig() {
    PMString text;
    // An unreadable or empty file leaves the index as it was.
    if (!ReadUtf8TextFile(fConfigFile, text)) return;
    const std::string json = text.GetPlatformString();
    if (json.empty()) return;
    char answer[100] = {0};
    JsonQueryRead(json.c_str(), "{'kSelectedFormTypeIndex'", answer, int32(sizeof answer), nil);
    PMString number;
    number.SetCString(answer);
    fSelectedFormTypeIndex = number.GetAsNumber();
}

void GlobalLabel::WriteLabelConfig() {
    fSelectedFormTypeIndex = 0;
    WriteIndex(0);
}

void GlobalLabel::SaveLabelConfig() { WriteIndex(fSelectedFormTypeIndex); }

void GlobalLabel::WriteIndex(int32 index) {
    // The file is rewritten through a temporary file so that a failed write
    // never leaves a truncated configuration behind.
    const std::string body = "{\r\n\t\"kSelectedFormTypeIndex\":\"" + std::to_string(index) + "\"\r\n}\r\n";
    WriteFileReplacing(fConfigFile, [&body](IPMStream* stream) {
        WriteTextLine(stream, body.c_str());
        return kTrue;
    });
}

PMString GlobalLabel::MakeTimestampText() {
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    char buffer[100];
    // Zero padding keeps the text at 14 digits, year first, so minute 7 becomes 07 and texts sort
    // by time.
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d", int(now.wYear), int(now.wMonth), int(now.wDay),
                  int(now.wHour), int(now.wMinute), int(now.wSecond));
    return PMString(buffer);
}
