// CalendarFlowLayout.h - lays a calendar's months out as pages of 7 × 6 days.
#pragma once

#include "platform/ui/CollectionViewFlowLayout.h"

namespace plenwick {

/// Places item i of section s at column i mod 7 and row i div 7 of page s, pages lying side
/// by side (or one under another when scrolling vertically) exactly one grid size apart.
class CalendarFlowLayout : public ui::CollectionViewFlowLayout {
public:
    ~CalendarFlowLayout() override;

    ui::Rect layoutAttributesForItem(ui::IndexPath indexPath, ui::Rect flowFrame, ui::CollectionView const& collectionView) const override;
    /// The frame of an item of the grid, from the grid's frame and the layout's item size.
    ui::Rect applyLayoutAttributes(ui::IndexPath indexPath, ui::CollectionView const& collectionView) const;
};

}
