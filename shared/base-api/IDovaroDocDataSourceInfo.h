// The base plug-in's data of a document (on the document object): the path
// of the document's data-merge source and the fields of its template
// registration, saved with the document. It is changed only through the
// base plug-in's command (class 0x1BF404), which carries the same interface
// for the new values and the document in its item list.
#pragma once

#include <map>

#include "IPMUnknown.h"
#include "PMString.h"

constexpr PMIID IID_IDOVARODOCDATASOURCEINFO{0x1BF400};
constexpr ClassID kDovaroDocDataSourceInfoCmdBoss{0x1BF404};

class IDovaroDocDataSourceInfo : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVARODOCDATASOURCEINFO;
    // slot 3
    virtual WideString GetDataSourcePath() const = 0;
    // slot 4
    virtual void SetDataSourcePath(const WideString& path) = 0;
    // slot 5
    virtual std::map<WideString, WideString> GetKeyValueMap() const = 0;
    // slot 6
    virtual void SetKeyValueMap(const std::map<WideString, WideString>& fields) = 0;
};
