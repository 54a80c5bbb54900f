/*
 * Fills a row with one notification and adjusts its layout by hand: the description grows to fit
 * its text and the date moves below it. To measure a row, call configCell and then fittedHeight,
 * which lays the cell out and reads where the date ends.
 */
#include "app/Modules/Notifications/View/NotificationsTableCell.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/Notifications/ViewModel/NotificationsViewModel.h"
#include "platform/ui/Font.h"

#include <algorithm>

namespace plenwick {

NotificationsTableCell::~NotificationsTableCell() = default;

void NotificationsTableCell::awakeFromNib()
{
    ui::TableViewCell::awakeFromNib();
    createdDateLabel->setFont(AppFonts::medium(14));
    createdDateLabel->setTextColor(AppColors::darkBlue);
}

void NotificationsTableCell::configCell(NotificationsTableCellViewModel const& cellViewModel)
{
    // Used when there is no model, so that a reused cell loses its old texts.
    NotificationsModel const none;
    auto const& notification = cellViewModel.modelObj ? *cellViewModel.modelObj : none;
    titleLabel->setText(notification.title.value_or(""));
    descriptionLabel->setText(notification.description.value_or(""));
    createdDateLabel->setText(notification.createdDate.value_or(""));
    // Without this, layoutIfNeeded in fittedHeight could keep the frames of the previous texts.
    setNeedsLayout();
}

void NotificationsTableCell::layoutSubviews()
{
    // The base class goes first, since the steps below correct the frames it leaves.
    ui::TableViewCell::layoutSubviews();
    constexpr double gap = 4;
    auto description = descriptionLabel->frame();
    double needed = descriptionLabel->sizeThatFits({ description.width(), 0 }).height;
    // An empty description still takes one line.
    description.size.height = std::max(needed, descriptionLabel->font().lineHeight());
    descriptionLabel->setFrame(description);
    auto date = createdDateLabel->frame();
    // A description ending at 60 puts the date at 64.
    date.origin.y = description.maxY() + gap;
    createdDateLabel->setFrame(date);
}

double NotificationsTableCell::fittedHeight()
{
    constexpr double bottomMargin = 8;
    layoutIfNeeded();
    // A date ending at 80 gives a row of 88.
    return createdDateLabel->frame().maxY() + bottomMargin;
}

}
