/*
 * Keeps a content view the size of the cell and passes taps up to the nearest enclosing
 * collection, which decides on selection.
 */
#include "platform/ui/CollectionViewCell.h"

#include "platform/ui/CollectionView.h"

namespace ui {

CollectionViewCell::CollectionViewCell()
    : CollectionViewCell(Rect { 0, 0, 50, 50 })
{
}

CollectionViewCell::CollectionViewCell(Rect frame)
    : View(frame)
    , contentView_(std::make_shared<View>(Rect { Point {}, frame.size }))
{
    addSubview(contentView_);
}

CollectionViewCell::CollectionViewCell(Coder const& coder)
    : View(coder)
    , contentView_(std::make_shared<View>())
{
    setFrame({ 0, 0, 50, 50 });
    addSubview(contentView_);
}

CollectionViewCell::~CollectionViewCell() = default;

void CollectionViewCell::setSelected(bool selected)
{
    isSelected_ = selected;
    noteDisplayChange();
}

void CollectionViewCell::setHighlighted(bool highlighted)
{
    isHighlighted_ = highlighted;
    noteDisplayChange();
}

// The selected flag is left as it was; the collection sets it again from its own selection once
// the cell is placed.
void CollectionViewCell::prepareForReuse() { setHighlighted(false); }

void CollectionViewCell::layoutSubviews()
{
    View::layoutSubviews();
    contentView_->setFrame(bounds());
}

bool CollectionViewCell::handleTapInside(View&)
{
    for (View* up = superview(); up; up = up->superview()) {
        if (auto* collection = dynamic_cast<CollectionView*>(up)) {
            // Empty when the collection is not showing this cell, and then the tap counts as
            // unhandled.
            auto indexPath = collection->indexPathForCell(*this);
            return indexPath && collection->tapItem(*indexPath);
        }
    }
    return false;
}

}
