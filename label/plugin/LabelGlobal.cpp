#include "LabelGlobal.h"

#include <cstdio>
#include <string>

#include "CAlert.h"
#include "FileUtils.h"
#include "HostTrace.h"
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
    // The default file is the plug-in's own business: the user is not told
    // when it cannot be made, the next attach tries again.
    if (!WriteIndex(0))
        HostTrace::Note("label: the configuration file " + fConfigFile.GetPath() + " could not be written");
}

void GlobalLabel::SaveLabelConfig() {
    if (!WriteIndex(fSelectedFormTypeIndex))
        CAlert::ModalAlert(PMString("0x1bfb00kDovaroLabelConfigWriteFailedKey"), PMString("OK"), kNullString,
                           kNullString, 1, 1);
}

bool GlobalLabel::WriteIndex(int32 index) {
    // The file is rewritten through a temporary file so that a failed write
    // never leaves a truncated configuration behind.
    const std::string body = "{\r\n\t\"kSelectedFormTypeIndex\":\"" + std::to_string(index) + "\"\r\n}\r\n";
    return WriteFileReplacing(fConfigFile, [&body](IPMStream* stream) {
               WriteTextLine(stream, body.c_str());
               return kTrue;
           }) == kSuccess;
}

PMString GlobalLabel::MakeTimestampText() {
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d", int(now.wYear), int(now.wMonth), int(now.wDay),
                  int(now.wHour), int(now.wMinute), int(now.wSecond));
    return PMString(buffer);
}
