// InvestmentOverviewCollectionViewCell.h - the tile of one asset class.
#pragma once

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/Outlet.h"

namespace plenwick {

struct AumCellViewModel;

class InvestmentOverviewCollectionViewCell final : public ui::CollectionViewCell {
public:
    using ui::CollectionViewCell::CollectionViewCell;
    ~InvestmentOverviewCollectionViewCell() override;

    ui::Outlet<ui::Label> titleLabel { this, "titleLabel" };
    ui::Outlet<ui::Label> amountLabel { this, "amountLabel" };

    /// "● " and the class name in the class colour; "₹ " and the amount with two decimals.
    void configureCell(AumCellViewModel const& aumVm);
};

}
