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

class IDocument;
class IDovaroUtils;

// Whether the document has changes not yet saved, in unsaved (a template is
// offered only as saved); false when the host cannot tell.
bool HasUnsavedChanges(IDocument* document, bool& unsaved);
// The document's name without its folder and extension, as both of the
// record's names start.
PMString DocumentBaseName(IDocument* document);

// The two print service addresses the upload dialog proposes: the
// development server for a dealer ID holding "test", else the production
// server. Both are https, since the account texts go with the template.
extern const char* const kTemplateUploadDevelopmentServer;
extern const char* const kTemplateUploadProductionServer;
PMString ProposedUploadServer(const PMString& dealerID);

// Whether the dialog accepts a server address: only an https address, since
// the account texts go with the template.
bool IsAcceptedUploadServerAddress(const PMString& address);

// The key at a position of the categories in key order; empty when the
// position is outside the map.
PMString CategoryKeyAt(const std::map<PMString, PMString>& categories, int32 position);

// The record the upload dialog starts from: the base plug-in's login user as
// dealer ID, its upload account and categories, and the document's base name
// as both names. False (nothing to offer) without a login user or without
// categories.
bool ReadTemplateUploadRecord(IDovaroUtils* utils, const PMString& baseName, DovaroTemplateRegInfo& record);
