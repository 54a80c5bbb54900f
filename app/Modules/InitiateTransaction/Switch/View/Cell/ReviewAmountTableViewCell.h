// ReviewAmountTableViewCell.h - the amount row of the switch review.
#pragma once

#include "app/Modules/InitiateTransaction/Switch/Model/SelectAmountModel.h"
#include "platform/ui/TableViewCell.h"

namespace ui {
class StackView;
}

namespace plenwick {

class DarkContentLabel;

/// Shows the amount line for a switch by amount, the units line otherwise; both in whole
/// numbers (the fraction dropped toward zero), "All Free Units" for all free units.
class ReviewAmountTableViewCell : public ui::TableViewCell {
public:
    ReviewAmountTableViewCell();
    explicit ReviewAmountTableViewCell(ui::Coder const& coder);
    ~ReviewAmountTableViewCell() override;

    ui::StackView* unitsView = nullptr;
    ui::StackView* amountView = nullptr;
    DarkContentLabel* unitLabel = nullptr;
    DarkContentLabel* amountLabel = nullptr;

    void configureCell(SelectAmountModel const& model);
};

}
