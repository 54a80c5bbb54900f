// NotificationsTableCell.h - one notification: title, description and date as sent.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

namespace plenwick {

class CardHeadingLabel;
class PageHeadingLabel;
struct NotificationsTableCellViewModel;

class NotificationsTableCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~NotificationsTableCell() override;

    ui::Outlet<CardHeadingLabel> titleLabel { this, "titleLabel" };
    ui::Outlet<PageHeadingLabel> descriptionLabel { this, "descriptionLabel" };
    ui::Outlet<ui::Label> createdDateLabel { this, "createdDateLabel" };

    /// The date in dark blue, medium, 14 points.
    void awakeFromNib() override;
    /// Each text as sent, "" when absent.
    void configCell(NotificationsTableCellViewModel const& cellViewModel);
    /// The description takes the lines its text needs; the date follows it.
    void layoutSubviews() override;
    /// The row's height once laid out for its texts.
    double fittedHeight();
};

}
