// SWPTransferOptionViewModel.h - the rules of an SWP's withdrawal option: type, frequency, day,
// dates and amount, checked against the scheme's SWP limits.
#pragma once

#include "app/Helper/Enums/FrequencyType.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SystematicPlanRules.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPSchemeValidationModel.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPTransferOptionModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/dispatch/Clock.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

class MakeSWPTransactionAPI;

using SWPLimitsReply = Reply<SWPSchemeValidationViewModel>;

/// Fills `transferOptionModel` from the SWP transfer-option page. Dates are calendar dates in
/// the device's time zone, "today" its local midnight. What the page empties is emptied here
/// and in the model too: a new frequency or day empties both dates and the day of withdrawal,
/// a new start date the end date. New limits check the amount text again and empty the end
/// date, whose window depends on them, unless they leave that window as it was.
class SWPTransferOptionViewModel : public SystematicPlanRules {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    struct Input {
        /// The amount field's text: its current text, then every edit.
        rx::Observable<std::string> amount;
        /// Replace `selectedDay` and `selectedFrequency`; the page sets them on picker Done.
        rx::Variable<std::string> selectedDay { "" };
        rx::Variable<std::string> frequency { "" };
        rx::Observable<rx::Unit> fixedAmountTapes;
        rx::Observable<rx::Unit> capitalAppreciationTapes;
    };

    /// An empty model when none is given; no type reads as a fixed amount ("F").
    explicit SWPTransferOptionViewModel(std::optional<SWPTransferOptionModel> modelObj);

    SWPTransferOptionModel transferOptionModel;
    std::optional<SWPSchemeValidationModel> schemeValidationModel;
    // `validatedAmountObservable` gives the verdict on each amount text, and again when new
    // limits arrive; `amount` is "300" for capital appreciation.

    /// Monthly, quarterly, half-yearly for a fixed amount; quarterly, half-yearly, yearly else.
    std::vector<FrequencyType> frequencyDataSource() const;
    /// "1" to "28".
    std::vector<std::string> dayDataSource() const;

    void bind(Input const& input);
    void chooseType(bool fixedAmount) override;
    void updateFrequecnyType(std::string const& selectedFrequency) override;
    void updateStartDate(std::optional<dispatch::Time> date);
    void updateEndDate(std::optional<dispatch::Time> date);
    DateWindow startDateBasedOnValidation() const;
    DateWindow endDateBasedOnValidation() const;

    /// (0, 0, 1) without limits, and for any frequency but monthly, quarterly and half-yearly.
    AmountLimits amountValidation() override;
    /// The scheme's limits on the main queue, shared with a replay of the latest; a limits
    /// reply becomes `schemeValidationModel`.
    rx::Observable<SWPLimitsReply> schemeValidations(std::shared_ptr<MakeSWPTransactionAPI> const& API,
        TransactType transactionType, std::string const& schemeCode);

protected:
    SystematicPlanLimits const* planLimits() const override { return schemeValidationModel ? &*schemeValidationModel : nullptr; }
    void keepAmount(std::optional<double> value) override { transferOptionModel.amount = value; }
    void dayChanged() override;

private:
    void clearDates();
    void checkAmount(std::string const& text);
    /// `before` is the end window of the limits they replace.
    void limitsArrived(DateWindow const& before);

    /// The amount field's last text, checked again when the limits change.
    std::string amountText_;
    rx::Variable<ValidationResult> amountVerdict_ { ValidationResult::empty() };
};

}
