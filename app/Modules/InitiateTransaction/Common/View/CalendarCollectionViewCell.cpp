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
    if (bgView) {
        bgView->layer().borderWidth = 1;
        bgView->layer().borderColor = lineGrey;
    }
}

void CalendarCollectionViewCell::setSelected(bool selected)
{
    ui::CollectionViewCell::setSelected(selected);
    if (!selected)
        return;
    if (titleLabel) {
        // Through the label's own colour too, or its next layout would undo the white.
        titleLabel->titleColor = ui::Color::white();
        titleLabel->setTextColor(ui::Color::white());
    }
    if (bgView)
        bgView->setBackgroundColor(selectedColor);
}

void CalendarCollectionViewCell::layoutSubviews()
{
    ui::CollectionViewCell::layoutSubviews();
    ui::Rect area = bounds();
    if (bgView)
        bgView->setFrame(area);
    if (titleLabel)
        titleLabel->setFrame(area.insetBy(4, 0));
}

}
