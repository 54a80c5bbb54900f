/*
 * Turns a scheme's three optional flags into one consistent set of options, with growth overruling
 * both dividend flags.
 */
#include "app/Modules/InitiateTransaction/Common/ViewModel/DividendChoice.h"

namespace plenwick {

DividendChoice DividendChoice::from(std::optional<bool> isGrowth, std::optional<bool> dividendPayoutApplicable,
    std::optional<bool> dividendReinvestmentApplicable)
{
    DividendChoice choice;
    if (isGrowth.value_or(false)) {
        choice.investmentOption = "GROWTH";
        choice.dividendOption = "Z";
        // Both permissions keep their default true here, so they mean something only when
        // `isDividend` is set.
        return choice;
    }
    choice.investmentOption = "DIVIDEND";
    choice.isDividend = true;
    choice.payoutAllowed = dividendPayoutApplicable.value_or(true);
    choice.reinvestAllowed = dividendReinvestmentApplicable.value_or(true);
    // With reinvestment refused and payout absent, "N" is chosen; with both refused the option
    // stays empty.
    if (choice.reinvestAllowed) {
        choice.reinvestChosen = true;
        choice.dividendOption = "Y";
    } else if (choice.payoutAllowed) {
        choice.payoutChosen = true;
        choice.dividendOption = "N";
    }
    return choice;
}

}
