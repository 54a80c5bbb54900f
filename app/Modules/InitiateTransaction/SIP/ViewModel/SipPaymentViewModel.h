// SipPaymentViewModel.h - how a SIP's instalments are paid: e-mandate or one-time mandate, the
// bank, the mandate's limit and expiry checks, and the earliest start date.
#pragma once

#include "app/Helper/Enums/PaymentModeEnum.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentInfoModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipBankRows.h"
#include "platform/dispatch/Clock.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plenwick {

class MakePurchaseTransactionAPI;
class MakeSIPTransactionAPI;
struct SipRequestModel;

/// Owns the request's payment part. Every SIP opens with the e-mandate ("EC"). A mode tap
/// clears the bank field and the mandate with it; a chosen bank writes its details into the payment part and runs the
/// mandate checks. The instalment page points `instalmentAmount` at its one accepted amount and
/// writes `sipStartDate` and `sipEndDate`; the SIP wizard hands over the folio and its start date
/// (`prepare`).
class SipPaymentViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    struct Input {
        /// Replace `bankName` and `bankCode`.
        rx::Variable<std::string> bankName { "" };
        rx::Variable<std::string> bankCode { "" };
        rx::Observable<rx::Unit> eMandateTaps;
        rx::Observable<rx::Unit> otmTaps;
    };

    explicit SipPaymentViewModel(std::optional<PaymentInfoModel> modelObj);
    SipPaymentViewModel(SipPaymentViewModel const&) = delete;
    SipPaymentViewModel& operator=(SipPaymentViewModel const&) = delete;

    PaymentInfoModel paymentInfoModel;
    /// The instalment amount a host writes (the standalone page's); the checks read it only while
    /// `instalmentAmount` is unset.
    std::optional<double> investAmount;
    /// Where the instalment page keeps its one accepted amount: the checks read it there.
    std::function<std::optional<double>()> instalmentAmount;
    std::optional<std::string> sipStartDate;
    std::optional<std::string> sipEndDate;
    std::optional<std::string> folioNumber;
    std::optional<TransactType> transactionType;

    /// A SIP's payment: the request's folio and start date.
    void prepare(SipRequestModel const& request);
    /// The chosen mandate's limit, as the server wrote it.
    std::optional<std::string> bankMaxAmount;
    std::optional<std::string> otmExpiryDate;
    /// e-mandate: a bank chosen. OTM: a bank chosen whose limit covers the amount and whose
    /// expiry covers the dates. Repeats dropped.
    std::optional<rx::Observable<bool>> allFieldValid;
    std::optional<rx::Observable<bool>> eMendateObservable;
    std::optional<rx::Observable<bool>> otmObservable;
    rx::Variable<bool> maxAmountValidation { false };
    rx::Variable<bool> otmExpiryDateValidation { true };
    rx::Variable<PaymentModeEnum> paymentMode { PaymentModeEnum::emendate };
    rx::Variable<std::string> bankName { "" };
    rx::Variable<std::string> bankCode { "" };
    dispatch::Time sipCalenderStartDate;

    void bind(Input const& input);
    /// Takes a picked bank or mandate and checks it.
    void updateBankInfo(BankNameViewModel const& bankNameViewModel);
    /// Empties the bank field and forgets the mandate it showed: both checks start afresh, as on
    /// a new page.
    void clearBank();
    /// The amount against the mandate's limit ("25,000" or no limit: not covered). An amount not
    /// yet accepted is covered by any limit: the instalment's own check holds Next then.
    void validateMaxAmout();
    /// OTM only: the mandate's expiry against the start, then the end date; a date that does
    /// not read (no date chosen, no expiry) refuses nothing.
    void validateExpiryDate();
    rx::Observable<OTMBankListReply> otmBankList(std::shared_ptr<MakePurchaseTransactionAPI> const& API) const;
    rx::Observable<OTMBankListReply> eMandateBankList(std::shared_ptr<MakeSIPTransactionAPI> const& API) const;
    /// e-mandate: the base date + 11 days. OTM: the day after five business days counted from
    /// the base date itself.
    dispatch::Time startDateForCalender(dispatch::Time date, std::vector<dispatch::Time> const& holidays);
    void startDateForOTM(int counter, dispatch::Time date, std::vector<dispatch::Time> const& holidays);
    /// ("No Bank List Found", false) when the current mode's list is empty, else ("", true).
    std::pair<std::string, bool> bankListStatus(std::vector<BankNameViewModel> const& eMandateBankList,
        std::vector<BankNameViewModel> const& otmBankList) const;
};

}
