// The template-upload dialog's run utility and data, for every plug-in that
// offers the dialog. A plug-in names its own interface IDs through the
// interface templates, its plug-in ID and 'VIEW' resource through the run
// utility, and registers both under its own implementation IDs; the
// controller and observer, which know the dialog's widgets, are its own.
#pragma once

#include "DovaroTemplateRegInfo.h"
#include "RunDialogUtils.h"

template <uint32 kIID>
class ITemplateUploadDialogRunUtilsT : public IRunDialogUtilsT<DovaroTemplateRegInfo> {
public:
    static constexpr PMIID kDefaultIID{kIID};
};

template <uint32 kIID>
class ITemplateUploadDialogDataT : public IRunDialogDataT<DovaroTemplateRegInfo> {
public:
    static constexpr PMIID kDefaultIID{kIID};
};

template <class IUtils, class IData, uint32 kPlugin, RsrcID kResource>
class TemplateUploadDialogRunUtilsT : public RunDialogUtils<IUtils, IData, DovaroTemplateRegInfo, kPlugin, kResource> {
public:
    using RunDialogUtils<IUtils, IData, DovaroTemplateRegInfo, kPlugin, kResource>::RunDialogUtils;
};

template <class IData>
using TemplateUploadDialogDataT = RunDialogData<IData, DovaroTemplateRegInfo>;
