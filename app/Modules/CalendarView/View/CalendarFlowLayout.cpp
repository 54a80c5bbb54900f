/*
 * Computes each day's frame directly from its index path, ignoring the flow position it is
 * offered, so that every month starts on a fresh page.
 */
#include "app/Modules/CalendarView/View/CalendarFlowLayout.h"

#include "platform/ui/CollectionView.h"

namespace plenwick {

CalendarFlowLayout::~CalendarFlowLayout() = default;

ui::Rect CalendarFlowLayout::layoutAttributesForItem(ui::IndexPath indexPath, ui::Rect, ui::CollectionView const& collectionView) const
{
    return applyLayoutAttributes(indexPath, collectionView);
}

ui::Rect CalendarFlowLayout::applyLayoutAttributes(ui::IndexPath indexPath, ui::CollectionView const& collectionView) const
{
    bool horizontal = scrollDirection == ui::CollectionViewScrollDirection::Horizontal;
    ui::Rect grid = collectionView.frame();
    // For example, with a horizontal grid 350 wide and items of 50 × 40, item 10 of section 2 gets
    // x = 700 + 3 × 50 = 850 and y = 40.
    double pageOffset = indexPath.section * (horizontal ? grid.width() : grid.height());
    double x = (indexPath.item() % 7) * itemSize.width;
    double y = (indexPath.item() / 7) * itemSize.height;
    return horizontal ? ui::Rect { pageOffset + x, y, itemSize.width, itemSize.height }
                      : ui::Rect { x, pageOffset + y, itemSize.width, itemSize.height };
}

}
