// InvestmentOverviewCollectionViewCell.h - the tile of one asset class.
#pragma once

#include "platform/ui/CollectionViewCell.h"

namespace plenwick {

struct AumCellViewModel;

class InvestmentOverviewCollectionViewCell final : public ui::CollectionViewCell {
public:
    using ui::CollectionViewCell::CollectionViewCell;
    ~InvestmentOverviewCollectionViewCell() override;

    ui::Label* titleLabel = nullptr;
    ui::Label* amountLabel = nullptr;

    /// "● " and the class name in the class colour; "₹ " and the amount with two decimals.
    void configureCell(AumCellViewModel const& aumVm);
};

}
