// The order palette panel. Its view keeps the panel between 250 x 300 and
// 1024 x 800. Its observer sets the panel up when it is shown (the work
// folder, the saved maker or the maker list, the document information and
// the metadata tree), cleans the download folders when it is hidden, and
// runs the eight buttons: open or change the product, register the PDF with
// a short address, put the order in the cart, copy the selected metadata
// value, export a PDF, open a template file, upload the document as a
// template and load the service's swatches.
#pragma once

#include "ActiveSelectionObserver.h"
#include "DovaroOrderID.h"
#include "PMString.h"
#include "Panels.h"
#include "UIDRef.h"

class DovaroOrderPanelView : public PalettePanelView {
public:
    explicit DovaroOrderPanelView(IPMUnknown* boss) : PalettePanelView(boss) {}
    void Resize(const PMPoint& dimensions, bool16 invalidate) override;
    PMPoint ConstrainDimensions(const PMPoint& proposed) const override;
};

// The size the order panel takes for a proposed size.
PMPoint ConstrainOrderPanelSize(const PMPoint& proposed);

// The registration PDF's path: the work folder text, a separator when the
// text does not end with one, the document's base name and ".pdf".
PMString RegistrationPDFPath(const PMString& workFolder, const PMString& documentName);

class DovaroOrderPanelObserver : public ActiveSelectionObserver {
public:
    explicit DovaroOrderPanelObserver(IPMUnknown* boss);
    ~DovaroOrderPanelObserver() override;

    void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    void InitializePanel();
    void CleanUpFolders();
    void HandleOpenProduct();
    void HandleRegisterPDF();
    void HandlePutInCart();
    void HandleCopyMetaDataValue();
    void HandleExportPDF();
    void HandleOpenTemplate();
    void HandleUploadTemplate();
    void HandleLoadSwatches();

    const PMString& GetWorkFolder() const { return WorkFolder; }

private:
    void AttachToButtons(bool16 attach);
    // The checks before a document leaves for the service: unsaved changes,
    // the panel, overset text, missing fonts. False ends the request.
    bool16 CheckDocument(const UIDRef& document);

    PMString WorkFolder;
};
