// The template registration (category selector) dialog of the order
// plug-in: its run utility on the utilities object and the data interface
// of the open dialog ('VIEW' 5787 of the order plug-in). The caller sets
// the start record, runs, reads the cancelled flag and, only when it is
// clear, takes the edited record back.
#pragma once

#include "DovaroQXTemplateRegInfo.h"
#include "RunDialogUtils.h"

constexpr PMIID IID_IDOVAROCATEGORYSELECTORUTIL{0xEC402};
constexpr PMIID IID_IDOVAROCATEGORYDATA{0xEC403};
constexpr RsrcID kDovaroCategorySelectorDialogRsrcID = 5787;

class IDovaroCategorySelectorUtil : public IRunDialogUtilsT<DovaroQXTemplateRegInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROCATEGORYSELECTORUTIL;
};

class IDovaroCategoryData : public IPMUnknown {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROCATEGORYDATA;
    virtual void SetData(const DovaroQXTemplateRegInfo& record) = 0;
    virtual DovaroQXTemplateRegInfo& GetData() = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
    virtual bool16& IsCancelled() = 0;
    virtual void SetDialogFlag(bool16 flag) = 0;
    virtual ~IDovaroCategoryData() {}
};
