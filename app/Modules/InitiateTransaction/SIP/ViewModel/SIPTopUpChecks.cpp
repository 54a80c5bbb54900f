/*
 * Judges the form's texts in one pass and returns fresh results without changing the form. The
 * order matters: the percentage text picks the formula for the cap's minimum, and the amount words
 * are built from the results already reached.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpChecks.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Helper/Extension/SpellOut.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SIPTopUpViewModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipAmountRules.h"

namespace plenwick {

SIPTopUpCheckResults sipTopUpChecks(SIPTopUpViewModel const& form, std::optional<SipSchemeValidationModel> const& rules,
    std::string const& sipAmount)
{
    // The fallback serves both cases, no rules at all and rules without this field.
    auto limit = [&rules](std::optional<double> SipSchemeValidationModel::*field, double fallback) {
        return rules ? ((*rules).*field).value_or(fallback) : fallback;
    };
    SIPTopUpCheckResults results;
    results.amount = validateSipAmount(form.sipAmount(), limit(&SipSchemeValidationModel::topupMinAmt, 0),
        limit(&SipSchemeValidationModel::topupAmtMultples, 1), false);
    auto percentage = form.percentage().value_or("");
    results.percentage = validateSipAmount(percentage, limit(&SipSchemeValidationModel::topupMinPercentage, 0),
        limit(&SipSchemeValidationModel::topupPercentageMultples, 1), true);
    // An instalment of "2000" with a top-up of "500" and no percentage needs a cap of at least
    // 2500; with "5" as percentage, 2100.
    double instalment = readDecimal(sipAmount).value_or(0);
    // Scaled by (100 + p) / 100 rather than 1 + p / 100, so that 1000 and 10 % give 1100 exactly.
    double minimum = !percentage.empty() ? instalment * (100 + readDecimal(percentage).value_or(0)) / 100
                                         : instalment + readDecimal(form.sipAmount()).value_or(0);
    results.capAmount = validateSipAmount(form.sipCapAmount(), minimum, 1, false);
    results.amountWords = spellOutTaken(form.sipAmount(), results.amount);
    results.capAmountWords = spellOutTaken(form.sipCapAmount(), results.capAmount);
    // validateAllFields is asked last, and only once the three messages are empty.
    results.isValid = results.amount.message().empty() && results.percentage.message().empty()
        && results.capAmount.message().empty() && form.validateAllFields();
    return results;
}

}
