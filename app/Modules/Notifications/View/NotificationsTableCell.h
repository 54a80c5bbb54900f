// NotificationsTableCell.h - one notification: title, description and date as sent.
#pragma once

#include "platform/ui/TableViewCell.h"

namespace plenwick {

class CardHeadingLabel;
class PageHeadingLabel;
struct NotificationsTableCellViewModel;

class NotificationsTableCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~NotificationsTableCell() override;

    CardHeadingLabel* titleLabel = nullptr;
    PageHeadingLabel* descriptionLabel = nullptr;
    ui::Label* createdDateLabel = nullptr;

    /// The date in dark blue, medium, 14 points.
    void awakeFromNib() override;
    /// Each text as sent, "" when absent.
    void configCell(NotificationsTableCellViewModel const& cellViewModel);
};

}
