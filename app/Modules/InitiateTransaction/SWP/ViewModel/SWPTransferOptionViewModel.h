// SWPTransferOptionViewModel.h - the rules of an SWP's withdrawal option: type, frequency, day,
// dates and amount, checked against the scheme's SWP limits.
#pragma once

#include "app/Helper/Enums/FrequencyType.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/PlanAmountRule.h"
#include "app/Modules/InitiateTransaction/STP/ViewModel/STPTransferOptionViewModel.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPSchemeValidationModel.h"
#include "app/Modules/InitiateTransaction/SWP/Model/SWPTransferOptionModel.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/dispatch/Clock.h"
#include "platform/rx/DisposeBag.h"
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
/// date, whose window depends on them.
class SWPTransferOptionViewModel {
public:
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
    SWPTransferOptionViewModel(SWPTransferOptionViewModel const&) = delete;
    SWPTransferOptionViewModel& operator=(SWPTransferOptionViewModel const&) = delete;

    SWPTransferOptionModel transferOptionModel;
    std::optional<SWPSchemeValidationModel> schemeValidationModel;
    /// The amount text at construction.
    std::string savedAmount;

    std::optional<rx::Observable<bool>> fixedAmountObservable;
    std::optional<rx::Observable<bool>> capitalAppreciationObservable;
    /// The verdict on each amount text, and again when new limits arrive.
    std::optional<rx::Observable<ValidationResult>> validatedAmountObservable;
    /// Frequency, amount and both dates chosen; repeats dropped.
    std::optional<rx::Observable<bool>> allFieldValidObservable;
    std::optional<rx::Observable<bool>> daySelectedObservable;

    rx::Variable<std::string> selectedFrequency { "" };
    rx::Variable<bool> isFixedAmount { true };
    rx::Variable<std::string> startDate { "" };
    rx::Variable<std::string> endDate { "" };
    rx::Variable<std::string> selectedDay { "" };
    FrequencyType frequencyType = FrequencyType::none;
    /// The accepted amount text, or empty; "300" for capital appreciation.
    rx::Variable<std::string> amount { "" };
    rx::Variable<std::string> spelledOut { "" };
    rx::Variable<bool> amountFieldEnabled { false };
    rx::Variable<bool> selectDayEnabled { false };

    bool fixedAmount() const { return isFixedAmount_; }
    /// Monthly, quarterly, half-yearly for a fixed amount; quarterly, half-yearly, yearly else.
    std::vector<FrequencyType> frequencyDataSource() const;
    /// "1" to "28".
    std::vector<std::string> dayDataSource() const;

    void bind(Input const& input);
    /// A type as its button's tap chooses it; the same type changes nothing.
    void chooseType(bool fixedAmount);
    void updateFrequecnyType(std::string const& selectedFrequency);
    void updateStartDate(std::optional<dispatch::Time> date);
    void updateEndDate(std::optional<dispatch::Time> date);
    /// Takes `savedAmount` as the amount when it passes the amount rules.
    void updateAmountValue();
    DateWindow startDateBasedOnValidation() const;
    DateWindow endDateBasedOnValidation() const;

    using AmountLimits = PlanAmountLimits;
    /// (0, 0, 1) without limits, and for any frequency but monthly, quarterly and half-yearly.
    AmountLimits amountValidation() const;
    ValidationResult validateAmount(std::string const& text);
    /// The scheme's limits on the main queue, shared with a replay of the latest; a limits
    /// reply becomes `schemeValidationModel`.
    rx::Observable<SWPLimitsReply> schemeValidations(std::shared_ptr<MakeSWPTransactionAPI> const& API,
        TransactType transactionType, std::string const& schemeCode);

private:
    void setFixedAmount(bool fixedAmount);
    void clearDates();
    void takeAmount(std::string const& text);
    void limitsArrived();

    bool isBound_ = false;
    bool isFixedAmount_ = true;
    /// The amount field's last text, checked again when the limits change.
    std::string amountText_;
    rx::Variable<ValidationResult> amountVerdict_ { ValidationResult::empty() };
    rx::DisposeBag disposeBag_;
};

}
