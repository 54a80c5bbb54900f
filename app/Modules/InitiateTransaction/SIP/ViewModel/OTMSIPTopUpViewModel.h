// OTMSIPTopUpViewModel.h - the one-time mandate that pays a running SIP's top-up.
#pragma once

#include "app/Helper/Enums/PaymentModeEnum.h"
#include "app/Helper/Enums/TransactType.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PaymentInfoModel.h"
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipBankRows.h"
#include "app/Modules/Validation/ValidationResult.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakePurchaseTransactionAPI;
class ValidationService;

/// Lists the folio's mandates and copies the chosen one into the payment part ("OTM"). The
/// screen sets `folioNumber` and `transactionType`, binds once, then applies banks. The streams
/// exist once `bind` has run and capture the view model, so they must not outlive it.
class OTMSIPTopUpViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    struct Input {
        /// Become `bankName` and `bankCode`; the screen owns them.
        rx::Variable<std::string> bankName { "" };
        rx::Variable<std::string> bankCode { "" };
        /// The account-number fields' texts, "" while a field has none.
        rx::Observable<std::string> accNum;
        rx::Observable<std::string> verifyAccNum;
        rx::Observable<rx::Unit> otmTaps;
    };

    /// Without a model the payment part starts with every field absent; either way its mode
    /// becomes "OTM".
    explicit OTMSIPTopUpViewModel(std::optional<PaymentInfoModel> modelObj = std::nullopt);
    OTMSIPTopUpViewModel(OTMSIPTopUpViewModel const&) = delete;
    OTMSIPTopUpViewModel& operator=(OTMSIPTopUpViewModel const&) = delete;

    std::optional<std::string> folioNumber;
    std::optional<TransactType> transactionType;
    /// Compared with the mandate's limit; the top-up screen leaves it absent.
    std::optional<double> investAmount;
    PaymentInfoModel paymentInfoModel;
    std::optional<rx::Variable<std::string>> bankName;
    std::optional<rx::Variable<std::string>> bankCode;
    /// A bank with a name is applied; the account-number rules are not looked at. Repeats dropped.
    std::optional<rx::Observable<bool>> allFieldValid;
    std::optional<rx::Observable<bool>> eMendateObservable;
    /// An OTM tap: the mode back to OTM and the bank cleared; emits true.
    std::optional<rx::Observable<bool>> otmObservable;
    rx::Variable<PaymentModeEnum> paymentMode { PaymentModeEnum::otm };
    /// The chosen mandate's limit, as the server wrote it.
    std::optional<std::string> bankMaxAmount;
    /// Each text is stored as the payment part's account number before it is judged.
    std::optional<rx::Observable<ValidationResult>> validatedAccNum;
    /// The verify text against the stored account number.
    std::optional<rx::Observable<ValidationResult>> validatedVerifyAccNum;
    /// The invest amount is within the mandate's limit; false while either is absent.
    rx::Variable<bool> maxAmountValidation { false };

    void bind(Input const& input, ValidationService const& validationService);
    /// Takes a picked mandate: its name and code into the variables, its account into the
    /// payment part ("" for an absent account number, payout id or account type; branch, IFSC
    /// and limit copied as they are). The payment part's bank code is never written.
    void updateBankInfo(BankNameViewModel const& bankNameViewModel);
    /// A limit that is no number is exceeded by any amount above 0.
    void validateMaxAmout();
    /// The folio's mandates on the main thread, shared, the last reply replayed. A success
    /// whose data is no list passes without rows.
    rx::Observable<OTMBankListReply> otmBankList(std::shared_ptr<MakePurchaseTransactionAPI> const& API) const;
};

}
