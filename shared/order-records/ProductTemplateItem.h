// A template of a product on the service: its number (a whole number as
// text), name and key on the service; the texts the template grid's tool
// tip shows; its maker; the lowest host version that opens it (a whole
// number as text, may be empty); its size and bleeds in millimetres; where
// its file and thumbnail are fetched from and where the thumbnail is kept;
// its description lines and file size.
#pragma once

#include "IDFile.h"
#include "K2Vector.h"
#include "PMString.h"

class ProductTemplateItem {
public:
    ProductTemplateItem() = default;
    ProductTemplateItem(const ProductTemplateItem&) = default;
    ProductTemplateItem& operator=(const ProductTemplateItem&) = default;
    virtual ~ProductTemplateItem() = default;

    PMString GetName() const { return Name; }

    PMString Number;
    PMString Name;
    PMString Key;
    PMString Caption;
    PMString Category;
    PMString Maker;
    PMString Detail1;
    PMString Detail2;
    PMString RequiredVersion;
    PMString Width;
    PMString Height;
    PMString BleedTop;
    PMString BleedBottom;
    PMString BleedInside;
    PMString BleedOutside;
    PMString FileAddress;
    PMString ThumbnailAddress;
    IDFile ThumbnailFile;
    K2Vector<PMString> Lines;
    PMString FileSize;
};
