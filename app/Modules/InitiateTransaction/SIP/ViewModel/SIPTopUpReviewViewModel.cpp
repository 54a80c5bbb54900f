/*
 * Turns a stored top-up into two label and value pairs, choosing between percentage and amount for
 * the step and between date and amount for the cap.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpReviewViewModel.h"

#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/DoubleText.h"

namespace plenwick {

std::pair<std::string, std::string> SIPTopUpReviewViewModel::amountAndPercentageText() const
{
    // A percentage of 0 counts as none, so the amount is shown.
    if (sipTopUpModel.percentage && *sipTopUpModel.percentage > 0)
        return { "SIP TopUp Percentage", floatText(*sipTopUpModel.percentage) };
    return { "SIP TopUp Amount", doubleText(sipTopUpModel.amount.value_or(0)) };
}

std::pair<std::string, std::string> SIPTopUpReviewViewModel::capAmountAndCapDateText() const
{
    auto const& capDate = sipTopUpModel.capMonthYear;
    if (!capDate || capDate->empty())
        return { "SIP TopUp Cap Amount", doubleText(sipTopUpModel.capAmount.value_or(0)) };
    // "15-Mar-2027" becomes "Mar-2027"; the day is dropped.
    auto date = DateFormatter("dd-MMM-yyyy").dateFrom(*capDate);
    return { "SIP TopUp Cap Date", date ? DateFormatter("MMM-yyyy").stringFrom(*date) : std::string() };
}

}
