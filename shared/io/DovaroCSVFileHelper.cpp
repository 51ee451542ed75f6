#include "DovaroCSVFileHelper.h"

#include "FileUtils.h"

DovaroCSVFileHelper::DovaroCSVFileHelper() = default;

DovaroCSVFileHelper::~DovaroCSVFileHelper() = default;

int32 DovaroCSVFileHelper::ReadHeaderRow(IPMStream* stream) {
    int32 count = 0;
    if (!stream) return count;
    std::string field;
    field.reserve(kFieldBufferSize);
    uchar b = 0;
    stream->XferByte(b);
    // A cell still open when the stream ends is not stored: the header line
    // must end with CR.
    while (stream->GetStreamState() == IPMStream::kStreamStateGood) {
        if (b == '\r' || b == ',') {
            fHeader.push_back(CellText(field.data(), field.size()));
            field.clear();
            ++count;
            if (b == '\r') break;
        } else {
            field.push_back(char(b));
        }
        stream->XferByte(b);
    }
    return count;
}

void DovaroCSVFileHelper::SetFileNames(const IDFile& file) {
    fFileName = FileUtils::GetFileName(file);
    fFileName.SetTranslatable(kFalse);
    PMString base(fFileName);
    int32 dot = base.IndexOf(u'.');
    if (dot > 0) base = base.Substring(0, dot);
    int32 underscore = base.IndexOf(u'_');
    if (underscore > 0) base = base.Substring(0, underscore);
    fBaseName = WideString(base);
}
