// A cell of the creator's template grid: its view draws the cell (background,
// sunken frame, the chosen cell's outline, then a print size or a template
// with its downloaded thumbnail) and its tool tips describe the item. The
// item is found by the key in the cell's integer data, on the tab the grid
// shows (GlobalOrder::GridSource).
#pragma once

#include <memory>

#include "CControlView.h"
#include "GraphicsPort.h"
#include "IDFile.h"
#include "ITip.h"

class GlobalOrder;

class GridCellView : public CControlView {
public:
    explicit GridCellView(IPMUnknown* boss);
    ~GridCellView() override;

    void Init(const WidgetID& id, const PMRect& frame, RsrcID rsrcID) override;
    void Draw(IViewPort* viewPort, SysRgn updateRgn) override;
    // A cell moved out of its grid view's visible area gives back its
    // thumbnail raster; the next draw loads it again.
    void SetFrame(const PMRect& frame, bool16 invalidate = kTrue) override;
    virtual void DrawCell(AGMGraphicsContext& context, GraphicsPort* port, const PMRect& rect);

    // Frees the raster and forgets which file it held.
    void ReleaseThumbnail();
    bool HasThumbnail() const { return Thumbnail != nullptr; }
    const AGMImageRecord* GetThumbnail() const { return Thumbnail.get(); }

private:
    void FillCellBackground(GraphicsPort* port, const PMRect& rect, bool16 rolledOver);
    void DrawSunkenFrame(GraphicsPort* port, const PMRect& rect);
    void FillHighlight(GraphicsPort* port, const PMRect& rect);
    // 0 loaded, 1 not loaded.
    int32 LoadThumbnail(const IDFile& file, int32 width, int32 height, uchar grey);
    void FreeThumbnail();
    bool MeetsParentView(const PMRect& frame) const;

    std::unique_ptr<AGMImageRecord> Thumbnail;
    IDFile ThumbnailFile;
    std::unique_ptr<uchar[]> Pixels;
};

class GridCellToolTips : public CPMUnknown<ITip> {
public:
    explicit GridCellToolTips(IPMUnknown* boss) : CPMUnknown<ITip>(boss) {}
    PMString GetTipText(const PMPoint& mouseLocation) override;
};

// The tip of the item with the key on the tab (GridSource 0 sizes, 1
// templates); empty for another tab or an unknown key. Marked untranslatable.
PMString GridCellTipText(const GlobalOrder& order, int32 key);
