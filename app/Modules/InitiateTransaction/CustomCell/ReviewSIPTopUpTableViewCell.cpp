/*
 * Shows a SIP top-up: the view model supplies captions and values in pairs, and the frequency code
 * is turned into its name here.
 */
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSIPTopUpTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/Helper/Enums/FrequencyType.h"

namespace plenwick {

void ReviewSIPTopUpTableViewCell::configureCell(std::optional<SIPTopUpReviewViewModel> const& sipViewModel)
{
    if (!sipViewModel)
        return;
    // The caption belongs to this value, so both labels are set together; otherwise a reused cell
    // could show one top-up's caption over another's value.
    auto [amountCaption, amountValue] = sipViewModel->amountAndPercentageText();
    amountOrPercentageLabel->setText(amountCaption);
    amountOrPercentageValueLabel->setText(amountValue);
    auto [capCaption, capValue] = sipViewModel->capAmountAndCapDateText();
    capAmountLabel->setText(capCaption);
    capAmountValueLable->setText(capValue);
    frequencyValueLabel->setText(std::string(frequencyName(sipViewModel->sipTopUpModel.frequency)));
}

}
