/*
 * Draws one month of the picker's grid: a border set once on loading, white text on blue when
 * selected, and frames that follow the cell's bounds.
 */
#include "app/Modules/InitiateTransaction/Common/View/CalendarCollectionViewCell.h"

#include "app/CustomViews/TitleLabel.h"

namespace plenwick {

CalendarCollectionViewCell::CalendarCollectionViewCell() = default;

CalendarCollectionViewCell::CalendarCollectionViewCell(ui::Coder const& coder)
    : ui::CollectionViewCell(coder)
{
}

CalendarCollectionViewCell::~CalendarCollectionViewCell() = default;

void CalendarCollectionViewCell::awakeFromNib()
{
    ui::CollectionViewCell::awakeFromNib();
    bgView->layer().borderWidth = 1;
    bgView->layer().borderColor = lineGrey;
}

void CalendarCollectionViewCell::setSelected(bool selected)
{
    ui::CollectionViewCell::setSelected(selected);
    // Deselecting restores no colours here; the calendar screen's cellForItemAt sets text and
    // background again when it fills a cell.
    if (!selected)
        return;
    // Through the label's own colour too, or its next layout would undo the white.
    titleLabel->titleColor = ui::Color::white();
    titleLabel->setTextColor(ui::Color::white());
    bgView->setBackgroundColor(selectedColor);
}

void CalendarCollectionViewCell::layoutSubviews()
{
    ui::CollectionViewCell::layoutSubviews();
    ui::Rect area = bounds();
    bgView->setFrame(area);
    // The title keeps 4 points clear at each side, so a cell 100 points wide gives it 92.
    titleLabel->setFrame(area.insetBy(4, 0));
}

}
