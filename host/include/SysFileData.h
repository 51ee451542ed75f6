// A file held by a widget (IID 0xE03): the code that fills a view sets it,
// and the view reads it back when it draws.
#pragma once

#include "IDFile.h"
#include "IPMUnknown.h"

constexpr PMIID IID_ISYSFILEDATA{0xE03};

class ISysFileData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_ISYSFILEDATA;
    virtual void Set(const IDFile& file) = 0;
    virtual IDFile GetSysFile() const = 0;
};

// The host's implementation, for plug-in classes that carry a file.
constexpr ImplementationID kSysFileDataImpl{0x100430};
