// InvestmentDetailTableViewCell.h - the investment row of the flex-index review.
#pragma once

#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexInvestmentCellViewModel.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <optional>

namespace plenwick {

class CustomTextField;
class DarkContentLabel;

/// The mode, the registration amount and the four tranches' shares and levels, display only.
/// With no view model the row keeps what it showed.
class InvestmentDetailTableViewCell : public ui::TableViewCell {
public:
    InvestmentDetailTableViewCell();
    explicit InvestmentDetailTableViewCell(ui::Coder const& coder);
    ~InvestmentDetailTableViewCell() override;

    ui::Outlet<CustomTextField> firstPercentTextField { this, "firstPercentTextField" };
    ui::Outlet<CustomTextField> secondPercentTextField { this, "secondPercentTextField" };
    ui::Outlet<CustomTextField> thirdPercentTextField { this, "thirdPercentTextField" };
    ui::Outlet<CustomTextField> fourthPercentTextField { this, "fourthPercentTextField" };
    ui::Outlet<CustomTextField> firstValueTextField { this, "firstValueTextField" };
    ui::Outlet<CustomTextField> secondValueTextField { this, "secondValueTextField" };
    ui::Outlet<CustomTextField> thirdValueTextField { this, "thirdValueTextField" };
    ui::Outlet<CustomTextField> fourthValueTextField { this, "fourthValueTextField" };
    ui::Outlet<DarkContentLabel> typeLabel { this, "typeLabel" };
    ui::Outlet<DarkContentLabel> amountLabel { this, "amountLabel" };
    ui::Outlet<DarkContentLabel> investmentModeLabel { this, "investmentModeLabel" };

    void configureCell(std::optional<FlexIndexInvestmentCellViewModel> const& viewModel);
};

}
