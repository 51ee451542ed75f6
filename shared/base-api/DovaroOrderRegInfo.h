// One order as the cart, the price check and the PDF registration hand it
// to the base plug-in: nineteen texts in a fixed order, which the base
// plug-in reads in that order. Callers assign the fields directly.
#pragma once

#include "PMString.h"

class DovaroOrderRegInfo {
public:
    DovaroOrderRegInfo() = default;
    DovaroOrderRegInfo(const DovaroOrderRegInfo&) = default;
    DovaroOrderRegInfo& operator=(const DovaroOrderRegInfo&) = default;
    virtual ~DovaroOrderRegInfo() {}

    PMString GetServerURL() const { return ServerURL; }
    PMString GetRequestURL() const { return RequestURL; }
    PMString GetMakerCode() const { return MakerCode; }
    PMString GetCategory1() const { return Category1; }
    PMString GetCategory2() const { return Category2; }
    PMString GetCategory3() const { return Category3; }
    PMString GetProductCode() const { return ProductCode; }
    PMString GetProductName() const { return ProductName; }
    PMString GetPersonName() const { return PersonName; }
    PMString GetOrderCount() const { return OrderCount; }
    PMString GetReserved11() const { return Reserved11; }
    PMString GetUnitCode() const { return UnitCode; }
    PMString GetUnitName() const { return UnitName; }
    PMString GetVolumePerUnit() const { return VolumePerUnit; }
    PMString GetPrice() const { return Price; }
    PMString GetPaperCost() const { return PaperCost; }
    PMString GetPrintingCost() const { return PrintingCost; }
    PMString GetPlateCost() const { return PlateCost; }
    PMString GetPostpressCost() const { return PostpressCost; }

    PMString ServerURL;
    PMString RequestURL;
    PMString MakerCode;
    PMString Category1;
    PMString Category2;
    PMString Category3;
    PMString ProductCode;
    PMString ProductName;
    PMString PersonName;
    // A positive whole number.
    PMString OrderCount;
    PMString Reserved11;  // carried along, read by no one here
    // "U02" sheets or "U04" books.
    PMString UnitCode;
    PMString UnitName;
    // Sheets per unit: "0" for sheets, "100" for books.
    PMString VolumePerUnit;
    PMString Price;
    PMString PaperCost;
    PMString PrintingCost;
    PMString PlateCost;
    PMString PostpressCost;
};
