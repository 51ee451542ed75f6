// The short-address dialog ('VIEW' 5790): two required texts and two pairs
// of choices that describe the short address of a registered PDF. The run
// utility on the utilities object opens it with a ShortURLMetaData; the
// dialog's data interface holds the record while it is open.
#pragma once

#include "DovaroOrderID.h"
#include "RunDialogUtils.h"
#include "ShortURLMetaData.h"

class IDovaroShortURLDialogRunUtil : public IRunDialogUtilsT<ShortURLMetaData> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROSHORTURLDIALOGRUNUTIL;
};

class IDovaroShortURLData : public IRunDialogDataT<ShortURLMetaData> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROSHORTURLDATA;
};

// The apply step's rule: the two texts, "All" in Text4 when the first choice
// of the first pair is taken (else Text4 stays), Option 0 for the first
// choice of the second pair, else 1.
void ApplyShortURLFields(ShortURLMetaData& record, const PMString& text1, const PMString& text2, bool allSelected,
                         bool option0Selected);
