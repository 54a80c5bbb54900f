// RedeemAmountTableViewCell.h - the value row of the redemption review.
#pragma once

#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemAmountModel.h"
#include "platform/ui/TableViewCell.h"

#include <optional>
#include <string>

namespace ui {
class StackView;
}

namespace plenwick {

class DarkContentLabel;

/// Shows the amount block for a redemption by amount, the units block otherwise; both show
/// the value as the request sends it.
class RedeemAmountTableViewCell : public ui::TableViewCell {
public:
    RedeemAmountTableViewCell();
    explicit RedeemAmountTableViewCell(ui::Coder const& coder);
    ~RedeemAmountTableViewCell() override;

    ui::StackView* unitsView = nullptr;
    ui::StackView* amountView = nullptr;
    DarkContentLabel* unitLabel = nullptr;
    DarkContentLabel* amountLabel = nullptr;

    void configureCell(RedeemAmountModel const& model);
};

/// A value row: the amount line for a value by amount, the units line otherwise ("All Free
/// Units" for all of them), both as sent (`sentValueText`).
void showValueRow(ui::StackView* amountView, ui::StackView* unitsView, DarkContentLabel* amountLabel, DarkContentLabel* unitLabel,
    std::optional<double> amount, std::optional<double> units, bool isAmount, bool isAllFreeUnits);

}
