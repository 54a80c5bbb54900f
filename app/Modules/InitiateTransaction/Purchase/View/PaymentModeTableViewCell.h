// PaymentModeTableViewCell.h - one row of the payment-mode chooser.
#pragma once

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

    ui::ImageView* arrowImageView = nullptr;
    /// The card's background, whose image draws its shadow (top, middle or bottom of the card).
    ui::ImageView* bgImageView = nullptr;
    DarkContentLabel* titleLabel = nullptr;
};

}
