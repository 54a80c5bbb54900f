#include "app/Modules/Notifications/View/NotificationsTableCell.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/Notifications/ViewModel/NotificationsViewModel.h"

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
    NotificationsModel const none;
    auto const& notification = cellViewModel.modelObj ? *cellViewModel.modelObj : none;
    titleLabel->setText(notification.title.value_or(""));
    descriptionLabel->setText(notification.description.value_or(""));
    createdDateLabel->setText(notification.createdDate.value_or(""));
}

}
