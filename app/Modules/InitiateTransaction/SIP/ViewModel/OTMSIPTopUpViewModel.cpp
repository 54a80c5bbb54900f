/*
 * Keeps the mandate in two forms: variables the screen observes and a plain payment model for the
 * request. bind adopts the screen's variables and builds the tap, account and validity streams on
 * them; updateBankInfo then writes a picked bank into both forms. The limit check stands apart and
 * works on the amount and limit held at the moment it is called.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/OTMSIPTopUpViewModel.h"

#include "app/Helper/Extension/DecimalText.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "app/Modules/Validation/ValidationService.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

OTMSIPTopUpViewModel::OTMSIPTopUpViewModel(std::optional<PaymentInfoModel> modelObj)
    : paymentInfoModel(modelObj.value_or(PaymentInfoModel {}))
{
    paymentInfoModel.paymentMode = std::string(rawValue(paymentMode.value()));
}

void OTMSIPTopUpViewModel::bind(Input const& input, ValidationService const& validationService)
{
    // Both must be set before allFieldValid is built below, which dereferences them without a
    // test.
    bankName = input.bankName;
    bankCode = input.bankCode;
    // The streams keep just this address, so the validation service has to outlive them.
    auto const* rules = &validationService;
    // The resets run inside the map, so they need a subscriber; shareReplay keeps several
    // subscribers from repeating them for one tap.
    otmObservable = input.otmTaps
                        .map([this](rx::Unit) {
                            paymentMode.setValue(PaymentModeEnum::otm);
                            if (bankName)
                                bankName->setValue("");
                            if (bankCode)
                                bankCode->setValue("");
                            paymentInfoModel.paymentMode = std::string(rawValue(paymentMode.value()));
                            return true;
                        })
                        .shareReplay(1);
    validatedAccNum = input.accNum
                          .map([this, rules](std::string const& text) {
                              paymentInfoModel.accountNumber = text;
                              return rules->validateBankAccountNo(text);
                          })
                          .shareReplay(1);
    // Judged against the account number stored when the verify text arrives, whether typed or
    // taken from a picked bank.
    validatedVerifyAccNum = input.verifyAccNum
                                .map([this, rules](std::string const& verify) {
                                    return rules->validateVerifyAccountNumber(paymentInfoModel.accountNumber.value_or(""), verify);
                                })
                                .shareReplay(1);
    // combineLatest stays silent until all four sources have emitted, so both account texts must
    // deliver a first value although their results are ignored.
    allFieldValid = rx::combineLatest(bankCode->asObservable(), bankName->asObservable(), *validatedAccNum, *validatedVerifyAccNum,
        [](std::string const&, std::string const& name, ValidationResult const&, ValidationResult const&) { return !name.empty(); })
                        .distinctUntilChanged()
                        .shareReplay(1);
}

void OTMSIPTopUpViewModel::updateBankInfo(BankNameViewModel const& bankNameViewModel)
{
    auto const& bank = bankNameViewModel.bankNameModel;
    // Before bind there are no variables; the payment part and the limit are filled all the same.
    if (bankName)
        bankName->setValue(bank.bankName.value_or(""));
    if (bankCode)
        bankCode->setValue(bank.bankCode.value_or(""));
    paymentInfoModel.accountType = bank.bankAcType.value_or("");
    paymentInfoModel.bankBranch = bank.bankBranch;
    paymentInfoModel.ifscCode = bank.ifscCode;
    paymentInfoModel.payoutId = bank.payoutId.value_or("");
    paymentInfoModel.bankName = bank.bankName.value_or("");
    paymentInfoModel.accountNumber = bank.accountNumber.value_or("");
    // maxAmountValidation keeps its earlier verdict until validateMaxAmout is called.
    bankMaxAmount = bank.maxAmount;
}

void OTMSIPTopUpViewModel::validateMaxAmout()
{
    if (!investAmount || !bankMaxAmount) {
        maxAmountValidation.setValue(false);
        return;
    }
    auto limit = readDecimal(*bankMaxAmount);
    // The limit itself is allowed: 5000 against "5000" passes, 5001 does not.
    bool exceeds = limit ? *investAmount > *limit : *investAmount > 0;
    maxAmountValidation.setValue(!exceeds);
}

rx::Observable<OTMBankListReply> OTMSIPTopUpViewModel::otmBankList(std::shared_ptr<MakePurchaseTransactionAPI> const& API) const
{
    // Sharing covers one returned observable; another call asks the API again. observeOn stands
    // before map, so bankRows also runs on the main thread.
    return API->bankListForOTM(folioNumber.value_or(""), transactionType.value_or(TransactType::sip))
        .observeOn(rx::MainScheduler::instance)
        .map(bankRows)
        .shareReplay(1);
}

}
