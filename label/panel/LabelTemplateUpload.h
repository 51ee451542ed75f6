// Offering the saved front document to the print service as a label
// template: the checks, the account data of the base plug-in, the upload
// dialog ('VIEW' 5882), the registration fields stored in the document and
// the upload itself.
#pragma once

#include "DovaroLabelID.h"
#include "TemplateUploadDialog.h"

class IDocument;
class IPMUnknown;

class ILabelTemplateUploadDialogRunUtils
    : public ITemplateUploadDialogRunUtilsT<IID_ILABELTEMPLATEUPLOADDIALOGRUNUTILS.Get()> {};
class ILabelTemplateUploadDialogData : public ITemplateUploadDialogDataT<IID_ILABELTEMPLATEUPLOADDIALOGDATA.Get()> {};

constexpr WidgetID kLabelUploadDealerIDWidgetID{0x1BFB21};
constexpr WidgetID kLabelUploadURLWidgetID{0x1BFB23};
constexpr WidgetID kLabelUploadFormTypeWidgetID{0x1BFB29};
constexpr WidgetID kLabelUploadCompanyWidgetID{0x1BFB2C};
constexpr WidgetID kLabelUploadInputWayWidgetID{0x1BFB2D};
constexpr WidgetID kLabelUploadTemplateNameWidgetID{0x1BFB2F};
constexpr WidgetID kLabelUploadSecondOptionWidgetID{0x1BFB30};

// The panel's upload button (the panel's widget container; nothing happens
// without it).
void UploadTemplate(IPMUnknown* panel);

// Stores the registration fields in the document through the base plug-in's
// command, keeping the document's data-source path; a refused command is
// reported.
void StoreTemplateRegistration(IDocument* document, const DovaroTemplateRegInfo& record);
