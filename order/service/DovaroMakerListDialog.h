// The maker list dialog: the user picks the print company the order plug-in
// works with. The select button makes the highlighted maker the selected
// one and saves it; the check box says whether the dialog may be skipped
// next time. Run through IDovaroMakerListDialogUtils.
#pragma once

#include <memory>
#include <vector>

#include "DovaroMakerList.h"
#include "DovaroOrderID.h"
#include "GraphicsPort.h"
#include "PMRect.h"
#include "RunDialogUtils.h"

// The dialog's record; nothing in the dialog reads or changes it.
class DovaroMakerListInfo {
public:
    DovaroMakerListInfo() = default;
    DovaroMakerListInfo(const DovaroMakerListInfo&) = default;
    DovaroMakerListInfo& operator=(const DovaroMakerListInfo&) = default;
    virtual ~DovaroMakerListInfo() = default;
    PMString Text;
};

class IDovaroMakerListDialogUtils : public IRunDialogUtilsT<DovaroMakerListInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROMAKERLISTDIALOGUTILS;
};

class IDovaroMakerListDialogData : public IRunDialogDataT<DovaroMakerListInfo> {
public:
    static constexpr PMIID kDefaultIID = IID_IDOVAROMAKERLISTDIALOGDATA;
};

// The makers of the list that are rows: entries holding a maker, in key order.
int32 CountMakerRows(const DovaroMakerList* list);
// The maker of row n, or nil.
const DovaroMaker* MakerOfRow(const DovaroMakerList* list, int32 row);

// The rows of one maker list, made once while the list is shown, so that
// finding the maker of a row does not walk the list for every row. One
// index at a time; it must go before its list does (the maker list dialog
// holds it while it is open, and the list outlives the dialog).
class MakerRowIndex {
public:
    explicit MakerRowIndex(const DovaroMakerList* list);
    ~MakerRowIndex();
    MakerRowIndex(const MakerRowIndex&) = delete;
    MakerRowIndex& operator=(const MakerRowIndex&) = delete;

    const DovaroMakerList* List() const { return fList; }
    const std::vector<const DovaroMaker*>& Rows() const { return fRows; }

private:
    const DovaroMakerList* fList;
    std::vector<const DovaroMaker*> fRows;
    MakerRowIndex* fBefore;
};

// Where a logo of the given pixel size goes in an area: scaled to fit with
// its proportions kept (the width's ratio when both are within 1e-8) and
// centred, its corner rounded to whole points.
struct LogoPlacement {
    PMReal scale = 0;
    PMRect rect;
};
LogoPlacement PlaceLogo(const PMRect& area, PMReal imageWidth, PMReal imageHeight);

// Draws the PNG file into frame inset by inset points; nothing when the file
// holds no bitmap.
void DrawMakerLogo(GraphicsPort& port, const IDFile& file, const PMRect& frame, PMReal inset);
// The bevelled frame of the applied maker's logo, in interface colours 0, 2 and 6.
void DrawLogoFrame(GraphicsPort& port, const PMRect& frame);
