// SipInstallmentViewModel.h - the instalment part of a SIP being edited, and its rules.
#pragma once

#include "app/Helper/Enums/FrequencyType.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/MakeSIPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipSchemeValidationModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipTransferOptionModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipBankRows.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/dispatch/Clock.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plenwick {

class MakePurchaseTransactionAPI;
struct SipRequestModel;

/// Lowest and highest selectable day of a date picker, both selectable.
struct SipDateWindow {
    dispatch::Time minimum;
    dispatch::Time maximum;
};

/// Frequency (daily, monthly or quarterly), amount checked against the scheme's limits for that
/// frequency, start date with its SIP day, and end date. A frequency tap clears amount and dates;
/// a new start date clears the end date. The instalment's accepted amount has one owner,
/// `transferOptionModel.amount`, written only by `judgeAmount`: the mandate's maximum, the Save
/// and the approval read it there. Dates are "dd-MMM-yyyy" texts of calendar days in the
/// device's time zone; the last end date of any SIP is 31-Dec-2040. The wizard hands over the
/// folio, the scheme and its limits (`prepare`), and reads `transferOptionModel`.
class SipInstallmentViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    struct Input {
        /// The amount field's text: its current text, then every edit.
        rx::Observable<std::string> amount;
        rx::Observable<rx::Unit> dailyTapes;
        rx::Observable<rx::Unit> monthlyTapes;
        rx::Observable<rx::Unit> quaterlyTapes;
        rx::Observable<rx::Unit> defaultEndDateTap;
    };

    /// Without a part: an empty one whose top-up part is present with no fields. An absent or
    /// unknown frequency code opens as monthly, the empty code as none.
    explicit SipInstallmentViewModel(std::optional<SipTransferOptionModel> modelObj);
    SipInstallmentViewModel(SipInstallmentViewModel const&) = delete;
    SipInstallmentViewModel& operator=(SipInstallmentViewModel const&) = delete;

    SipTransferOptionModel transferOptionModel;
    std::optional<SipSchemeValidationModel> schemeValidationModel;
    std::optional<std::string> folioNumber;
    std::optional<std::string> schemeCode;

    /// How a text is judged against the amount accepted before it.
    enum class AmountJudgement {
        /// The page opened, or another frequency emptied the field: only this text counts.
        afresh,
        /// Typed, or shown again (the same frequency, Previous, another scheme): a refused or
        /// empty text leaves the amount accepted before, while that still passes the limits.
        keepingAccepted,
    };

    /// Takes the request's folio and scheme, and the scheme's SIP limits.
    void prepare(SipRequestModel const& request, std::optional<SipSchemeValidationModel> limits);

    /// One true per tap of the frequency buttons, after the frequency is applied.
    std::optional<rx::Observable<bool>> dailyObservable;
    std::optional<rx::Observable<bool>> monthlyObservable;
    std::optional<rx::Observable<bool>> quaterlyObservable;
    /// True when a tap set the default end date, false when it cleared it (or there is none).
    std::optional<rx::Observable<bool>> endDateObservable;
    /// The amount checks' result for each amount text.
    std::optional<rx::Observable<ValidationResult>> validatedAmountObservable;
    /// Frequency, accepted amount, start and end date all set; repeats dropped.
    std::optional<rx::Observable<bool>> allFieldValidObservable;
    /// The frequency's display name ("Monthly").
    rx::Variable<std::string> selectedFrequency { "" };
    rx::Variable<std::string> startDate { "" };
    rx::Variable<std::string> endDate { "" };
    rx::Variable<std::string> selectedDay { "" };
    FrequencyType frequencyType = FrequencyType::monthly;
    /// The text shown while it passes the checks and reads as a number above 0, else empty:
    /// what Review asks of the amount.
    rx::Variable<std::string> amount { "" };
    /// The amount the page opened with.
    std::string savedAmount;
    rx::Variable<std::string> spelledOut { "" };

    /// (true, the daily message) when a daily SIP is offered a mandate whose frequency is not
    /// "AWP"; (false, "") otherwise.
    std::pair<bool, std::string> nonAWPOTMBank(std::string const& otmFrequency) const;
    void bind(Input const& input);
    /// Applies a display name: the frequency and its code; dates cleared. The amount is the
    /// tap's to judge (`judgeAmount`).
    void updateFrequecnyType(std::string const& selectedFrequency);
    /// Sets the start date and SIP day (a date), and clears the end date in any case.
    void updateStartDate(std::optional<dispatch::Time> date);
    void updateEndDate(std::optional<dispatch::Time> date);
    /// The date's text, also kept as the top-up's cap date when there is a top-up part.
    std::optional<std::string> updateCapDate(std::optional<dispatch::Time> date);
    /// The top-up cap date's window: from the start date plus 12 months (yearly) or 6 months,
    /// to the end date; "now" stands in for a date that does not read.
    SipDateWindow capMonthTimeInterval(std::optional<FrequencyType> frequency) const;
    /// Checks `savedAmount` once, as the page opens, without emitting; the request keeps it only
    /// when it passes.
    void updateAmountValue();
    /// Judges the amount the page shows again (after a frequency tap, or shown again under other
    /// limits): `validatedAmountObservable` emits its result.
    void judgeShownAmount(std::string const& text);
    /// The one writer of the accepted amount: `amount` and `spelledOut` follow the text, and
    /// `transferOptionModel.amount` takes it when it passes (a number above 0), else as `how` says.
    ValidationResult judgeAmount(std::string const& text, AmountJudgement how);
    /// The accepted amount: absent until one is accepted (no amount is ever 0).
    std::optional<double> acceptedAmount() const { return transferOptionModel.amount; }
    /// Each change of the accepted amount.
    rx::Observable<std::optional<double>> acceptedAmountChanges() const { return acceptedAmount_.asObservable(); }
    /// The end-date windows: from the date of the scheme's minimum number of instalments to
    /// 31-Dec-2040; both "now" without rules or a start date.
    SipDateWindow dailyEndDate() const;
    SipDateWindow monthlyEndDate() const;
    SipDateWindow quarterlyEndDate() const;
    static ValidationResult validateAmount(std::string const& text, double minimumValue, double maltiplies, bool isPercentage);
    /// (minimum, multiple) of the chosen frequency: 0 and 1 where the rules say nothing.
    std::pair<double, double> amountValidation() const;
    /// Daily: 31-Dec-2040. Otherwise the start day in December 2040, or for a quarterly SIP in
    /// the last month of 2040 up to November that is whole quarters from the start month.
    std::optional<dispatch::Time> getDefaultEndDate() const;
    /// Whole months from the start date to the end date; 0 when either does not read.
    int diffrenceFromTwoDaysInMonths() const;
    /// The folio's one-time mandates, delivered on the main queue.
    rx::Observable<OTMBankListReply> otmBankList(std::shared_ptr<MakePurchaseTransactionAPI> const& API) const;
    rx::Observable<NonBusinessDaysReply> nonBusinessList(std::shared_ptr<MakeSIPTransactionAPI> const& API,
        std::optional<std::string> const& schemeCode) const;

private:
    void observerProperty();
    /// The end-date window for `count` instalments, each `step` of `unit` long.
    SipDateWindow endDateWindow(std::optional<int> count, bool days, int step) const;
    /// Whether `value` passes the amount checks of the frequency and scheme now chosen.
    bool passesLimits(double value) const;

    rx::PublishSubject<std::string> shownAmount_;
    rx::PublishSubject<std::optional<double>> acceptedAmount_;
    rx::DisposeBag disposeBag;
};

}
