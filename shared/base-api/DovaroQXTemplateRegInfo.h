// A document offered to the print service as a product template: where it
// goes, the maker, its category and product, its name and file type, the
// user's texts, the application it was made with, and two thumbnails. The
// category selector edits it and the base plug-in reads the members in
// this order (29 texts, then the two thumbnail files).
#pragma once

#include "IDFile.h"
#include "PMString.h"

class DovaroQXTemplateRegInfo {
public:
    DovaroQXTemplateRegInfo() = default;
    DovaroQXTemplateRegInfo(const DovaroQXTemplateRegInfo&) = default;
    DovaroQXTemplateRegInfo& operator=(const DovaroQXTemplateRegInfo&) = default;
    virtual ~DovaroQXTemplateRegInfo() = default;

    IDFile GetThumbnail1() const { return Thumbnail1; }
    IDFile GetThumbnail2() const { return Thumbnail2; }
    void SetThumbnail1(IDFile file) { Thumbnail1 = file; }
    void SetThumbnail2(IDFile file) { Thumbnail2 = file; }

    PMString Reserved1;
    PMString UploadURL;
    PMString MakerCode;
    PMString MakerID;
    PMString Category1;
    PMString Category2;
    PMString ProductCode;
    PMString Category3;
    PMString TemplateName;
    PMString FileType;
    PMString Reserved11;
    PMString Reserved12;
    PMString Reserved13;
    PMString Reserved14;
    PMString Reserved15;
    PMString Reserved16;
    PMString Reserved17;
    PMString Reserved18;
    PMString UserText1;
    PMString UserText2;
    PMString UserText3;
    PMString UserText4;
    PMString UserText5;
    PMString Application;
    PMString ApplicationText;
    PMString ApplicationNumber;
    PMString Reserved27;
    PMString Reserved28;
    PMString Reserved29;
    IDFile Thumbnail1;
    IDFile Thumbnail2;
};
