// InvestmentDetailTableViewCell.h - the investment row of the flex-index review.
#pragma once

#include "app/Modules/InitiateTransaction/FlexIndex/ViewModel/FlexIndexInvestmentCellViewModel.h"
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

    CustomTextField* firstPercentTextField = nullptr;
    CustomTextField* secondPercentTextField = nullptr;
    CustomTextField* thirdPercentTextField = nullptr;
    CustomTextField* fourthPercentTextField = nullptr;
    CustomTextField* firstValueTextField = nullptr;
    CustomTextField* secondValueTextField = nullptr;
    CustomTextField* thirdValueTextField = nullptr;
    CustomTextField* fourthValueTextField = nullptr;
    DarkContentLabel* typeLabel = nullptr;
    DarkContentLabel* amountLabel = nullptr;
    DarkContentLabel* investmentModeLabel = nullptr;

    void configureCell(std::optional<FlexIndexInvestmentCellViewModel> const& viewModel);
};

}
