// SIPTopUpViewModel.h - the top-up form's state: amount or percentage, cap amount or cap
// month, and the top-up frequency, kept in step with a SIPTopUpModel.
#pragma once

#include "app/Helper/Enums/FrequencyType.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SIPTopUpModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipTransferOptionModel.h"

#include <functional>
#include <optional>
#include <string>

namespace plenwick {

/// Each setter runs its reaction at once, as the form's properties react in place: an amount
/// clears the percentage and a percentage the amount (and makes the top-up yearly); a cap
/// amount clears the cap month and a cap month the cap amount; a frequency change clears the
/// cap month. While `sipTopUpDetail` is present every change is written into it and `validate`
/// is told; `updateUI` runs after each change. Used by the new-SIP page and the top-up of a
/// running SIP alike.
class SIPTopUpViewModel {
public:
    SIPTopUpViewModel();

    /// Set by the host: called with `validateAllFields()` after each write into the model and
    /// each change of `sipTopUpDetail` or `enableSipTopUp`.
    std::function<void(bool)> validate;
    /// Set by the form's view: its refresh.
    std::function<void()> updateUI;

    std::optional<SipTransferOptionModel> const& transferOptionModel() const { return transferOptionModel_; }
    /// The SIP's instalments: the default top-up frequency (yearly for 12 months or more) and
    /// the SIP's own frequency follow.
    void setTransferOptionModel(std::optional<SipTransferOptionModel> model);
    /// The SIP's own frequency; monthly when the SIP names none, absent for an unknown code.
    std::optional<FrequencyType> sipFrequency;

    std::optional<SIPTopUpModel> const& sipTopUpDetail() const { return sipTopUpDetail_; }
    void setSipTopUpDetail(std::optional<SIPTopUpModel> detail);
    bool enableSipTopUp() const { return enableSipTopUp_; }
    void setEnableSipTopUp(bool enable);

    std::string const& sipAmount() const { return sipAmount_; }
    void setSipAmount(std::string text);
    /// The top-up amount in words, set with the host's checks: only for an amount they take.
    std::optional<std::string> sipAmountSpell;
    std::string const& sipCapAmount() const { return sipCapAmount_; }
    void setSipCapAmount(std::string text);
    /// The cap amount in words, likewise.
    std::optional<std::string> sipCapAmountSpell;
    FrequencyType frequencyType() const { return frequencyType_; }
    void setFrequencyType(FrequencyType frequency);
    /// "dd-MMM-yyyy" from the host's month picker; "" once cleared.
    std::optional<std::string> const& capMonthYear() const { return capMonthYear_; }
    void setCapMonthYear(std::optional<std::string> text);
    std::optional<std::string> const& percentage() const { return percentage_; }
    void setPercentage(std::optional<std::string> text);

    /// True with the top-up off; else an amount or percentage and a cap amount or month.
    bool validateAllFields() const;
    void clearAllFields();
    /// Whole months from the SIP's start to its end date; absent when either does not read.
    std::optional<int> diffrenceFromTwoDaysInMonths() const;

private:
    /// Writes into the model when there is one, then tells the host.
    void write(std::function<void(SIPTopUpModel&)> const& change);
    void refresh();
    FrequencyType defaultFrequency() const;

    std::optional<SipTransferOptionModel> transferOptionModel_;
    std::optional<SIPTopUpModel> sipTopUpDetail_;
    std::string sipAmount_;
    bool enableSipTopUp_ = false;
    std::string sipCapAmount_;
    FrequencyType frequencyType_ = FrequencyType::halfYearly;
    std::optional<std::string> capMonthYear_;
    std::optional<std::string> percentage_;
};

}
