// STPTransferOptionViewModel.h - the rules of an STP's transfer option: type, frequency, day,
// dates, amount and, for daily plans, the number of instalments.
#pragma once

#include "app/Helper/Enums/FrequencyType.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/Model/SystematicPlanRules.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPSchemeValidationModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPTransferOptionModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/dispatch/Clock.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// Fills `transferOptionModel` from the transfer-option page, checking it against the target
/// scheme's limits (`schemeValidationModel`, handed over by the wizard). Dates are calendar
/// dates in the device's time zone, "today" its local midnight. What the page empties is
/// emptied here and in the model too: a new frequency empties a fixed amount, a new day both
/// dates, a new start date the end date, so the page is never complete with values it no
/// longer shows. Reusable by any plan page with the same frequencies and limits.
class STPTransferOptionViewModel : public SystematicPlanRules {
public:
    struct Input {
        /// The amount field's text: its current text, then every edit.
        rx::Observable<std::string> amount;
        /// The instalment field's text: its current text, then every edit.
        rx::Observable<std::string> installment;
        /// Replace `selectedDay` and `selectedFrequency`; the page sets them on picker Done.
        rx::Variable<std::string> selectedDay { "" };
        rx::Variable<std::string> frequency { "" };
        rx::Observable<rx::Unit> fixedAmountTapes;
        rx::Observable<rx::Unit> capitalAppreciationTapes;
    };

    /// An empty model when none is given; a flex STP is always of type "T".
    STPTransferOptionViewModel(std::optional<STPTransferOptionModel> modelObj, TransactType transactType);

    STPTransferOptionModel transferOptionModel;
    std::optional<STPSchemeValidationModel> schemeValidationModel;
    /// The verdict on each count text; an accepted one sets a daily plan's dates. Made by `bind`.
    std::optional<rx::Observable<ValidationResult>> validatedInstallmentObservable;

    rx::Variable<bool> dateEnabled { false };
    rx::Variable<bool> noOfInstallmentEnabled { false };
    rx::Variable<ValidationResult> endDateErrorMessage { ValidationResult::success() };

    /// Daily, weekly, monthly and quarterly for a fixed amount; monthly and quarterly else.
    std::vector<FrequencyType> frequencyDataSource() const;
    /// Monday to Friday for a weekly plan; the days 1, 5, 10, 15, 20 and 25 otherwise.
    std::vector<std::string> dayDataSource() const;

    void bind(Input const& input);
    /// Empties the amount, count, day and dates (here and in the model); frequency, type and
    /// limits stay. For a new target scheme.
    void resetData();
    void chooseType(bool fixedAmount) override;
    void updateFrequecnyType(std::string const& selectedFrequency) override;
    void updateStartDate(std::optional<dispatch::Time> date);
    /// A weekly plan with a numeric amount refuses an end giving fewer than 6 (ELSS, or 1000
    /// and more) or 12 transfers, with the message under the end date.
    void updateEndDate(std::optional<dispatch::Time> date);
    /// Whole weeks from one date text to the other, plus one; 6 when either does not read.
    int getNumberOfInstallment(std::string const& fromDateStr, std::string const& toDateStr) const;
    DateWindow startDateBasedOnValidation() const;
    DateWindow endDateBasedOnValidation() const;

    /// The limits of the frequency (a weekly plan's minimum is 500, its multiple 500 for ELSS);
    /// (0, 0, 1) without limits. Weekly also empties the end date, which depends on the amount.
    AmountLimits amountValidation() override;
    struct InstallmentLimits {
        long long minInstallment = 0;
        long long maxInstallment = 0;
    };
    InstallmentLimits installmentValidation() const;
    /// Beyond the limits, a daily count must be a whole number whose last transfer falls by
    /// 31-Dec-2036.
    ValidationResult validateInstallment(std::string const& text);

protected:
    SystematicPlanLimits const* planLimits() const override { return schemeValidationModel ? &*schemeValidationModel : nullptr; }
    void keepAmount(std::optional<double> value) override { transferOptionModel.amount = value; }
    void dayChanged() override;

private:
    bool isELSS() const;
    void takeInstallments(std::string const& text);
    DateWindow dailyEndDate(dispatch::Time start) const;
    DateWindow weeklyEndDate(dispatch::Time start) const;
};

}
