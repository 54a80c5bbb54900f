// SIPTopUpReviewViewModel.h - a SIP's top-up as its review row shows it.
#pragma once

#include "app/Modules/InitiateTransaction/SIP/Model/SIPTopUpModel.h"

#include <string>
#include <utility>

namespace plenwick {

/// The texts carry no rupee sign.
struct SIPTopUpReviewViewModel {
    SIPTopUpModel sipTopUpModel;

    /// ("SIP TopUp Percentage", "10.0") when the percentage is above 0, else
    /// ("SIP TopUp Amount", the amount, 0.0 when absent).
    std::pair<std::string, std::string> amountAndPercentageText() const;
    /// ("SIP TopUp Cap Amount", the cap amount, 0.0 when absent) without a cap date, else
    /// ("SIP TopUp Cap Date", the date as "MMM-yyyy", empty when it does not read).
    std::pair<std::string, std::string> capAmountAndCapDateText() const;
};

}
