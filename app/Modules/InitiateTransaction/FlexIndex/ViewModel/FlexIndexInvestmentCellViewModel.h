// FlexIndexInvestmentCellViewModel.h - the investment row of the flex-index review.
#pragma once

#include "app/Modules/InitiateTransaction/FlexIndex/Model/FlexIndexInvestmentModel.h"

#include <string>

namespace plenwick {

/// Levels and shares cut toward zero to whole numbers in plain digits (30000, "33%"); a missing
/// tranche or value reads 0. The amount is the registration amount.
struct FlexIndexInvestmentCellViewModel {
    FlexIndexInvestmentModel investmentModel;

    std::string firstAmount() const { return levelText(0); }
    std::string secondAmount() const { return levelText(1); }
    std::string thirdAmount() const { return levelText(2); }
    std::string fourthAmount() const { return levelText(3); }
    std::string firstPercentStr() const { return percentText(0); }
    std::string secondPercentStr() const { return percentText(1); }
    std::string thirdPercentStr() const { return percentText(2); }
    std::string fourthPercentStr() const { return percentText(3); }

    /// "Fixed" for "F", "Flexible" for anything else.
    std::string modeText() const;
    /// "₹ " and the amount's default decimal text ("₹ 50000.0"), 0.0 when absent.
    std::string amountText() const;

private:
    std::string levelText(int index) const;
    std::string percentText(int index) const;
};

}
