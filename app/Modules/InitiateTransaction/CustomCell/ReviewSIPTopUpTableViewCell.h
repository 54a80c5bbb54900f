// ReviewSIPTopUpTableViewCell.h - the top-up row of the SIP review.
#pragma once

#include "app/Modules/InitiateTransaction/CustomCell/ReviewRowsTableViewCell.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpReviewViewModel.h"

#include <optional>
#include <string>

namespace plenwick {

class ReviewSIPTopUpTableViewCell : public ReviewRowsTableViewCell {
public:
    using ReviewRowsTableViewCell::ReviewRowsTableViewCell;

    LightContentLabel* amountOrPercentageLabel = nullptr;
    DarkContentLabel* amountOrPercentageValueLabel = nullptr;
    LightContentLabel* frequencyLabel = nullptr;
    DarkContentLabel* frequencyValueLabel = nullptr;
    DarkContentLabel* capAmountValueLable = nullptr;
    LightContentLabel* capAmountLabel = nullptr;

    void configureCell(std::optional<SIPTopUpReviewViewModel> const& sipViewModel);
};

}
