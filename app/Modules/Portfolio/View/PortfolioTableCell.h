// PortfolioTableCell.h - a holding in the list across all folios; it has no actions.
#pragma once

#include "app/Modules/MyFolio/View/HoldingTableCell.h"

namespace plenwick {

class PortfolioTableCell final : public HoldingTableCell {
public:
    using HoldingTableCell::HoldingTableCell;
    ~PortfolioTableCell() override;
};

}
