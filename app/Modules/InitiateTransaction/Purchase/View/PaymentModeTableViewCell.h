// PaymentModeTableViewCell.h - one row of the payment-mode chooser.
#pragma once

#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

namespace ui {
class ImageView;
}

namespace plenwick {

class DarkContentLabel;

class PaymentModeTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~PaymentModeTableViewCell() override;

    ui::Outlet<ui::ImageView> arrowImageView { this, "arrowImageView" };
    /// The card's background, whose image draws its shadow (top, middle or bottom of the card).
    ui::Outlet<ui::ImageView> bgImageView { this, "bgImageView" };
    ui::Outlet<DarkContentLabel> titleLabel { this, "titleLabel" };
};

}
