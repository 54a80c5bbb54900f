/*
 * Holds the state of an online payment, from the choice of card or bank to the approval that
 * returns a payment link. The choices are written into requestModel, which the list requests read
 * and the approval sends. bind must run before the optional streams are used, and it also keeps
 * the bank name variable through which updateBankInfo shows a choice. Bank and account lists are
 * fetched separately and turned into picker rows.
 */
#include "app/Modules/InitiateTransaction/Purchase/ViewModel/CardTypeSelectionViewModel.h"

#include "app/Helper/Extension/BlankText.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "platform/json/Dict.h"
#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Rx.h"

namespace plenwick {

namespace {

// Wraps each model in a row, keeping order, success and message. An empty list stays an empty
// list, while a failed reply or one without a payload gives no rows at all.
template<class Row, class Model>
Reply<std::vector<Row>> rows(Reply<std::vector<Model>> const& reply)
{
    Reply<std::vector<Row>> mapped { reply.success, reply.message, std::nullopt };
    if (reply.success && reply.payload) {
        mapped.payload.emplace();
        for (auto const& model : *reply.payload)
            mapped.payload->push_back(Row { model });
    }
    return mapped;
}

}

CardTypeSelectionViewModel::CardTypeSelectionViewModel(PurchaseRequestModel const& modelObj)
    : requestModel(openedForPayment(modelObj, "WEB"))
{
}

void CardTypeSelectionViewModel::bind(Input const& input, std::shared_ptr<MakePurchaseTransactionAPI> API)
{
    bankName = input.bankName;
    // The streams are stored in this object, so a strong capture in their closures would keep it
    // alive forever.
    std::weak_ptr<CardTypeSelectionViewModel> weak = weak_from_this();
    // The card type is written before the name is emptied, so whoever reacts to the tap finds the
    // new type recorded. The empty name also turns allFieldValid false until a bank is picked
    // again. share keeps these side effects to one run per tap when several subscribers listen,
    // and they run only while someone is subscribed.
    auto cardTapped = [weak, name = input.bankName](rx::Observable<rx::Unit> const& taps, char const* cardType) {
        return taps.map([weak, name, cardType](rx::Unit) {
            if (auto self = weak.lock(); self && self->requestModel.paymentInfoModel)
                self->requestModel.paymentInfoModel->cardType = cardType;
            name.setValue("");
            return true;
        }).share();
    };
    visaTappedObserverable = cardTapped(input.visaTaps, "visa");
    maestroTappedObserverable = cardTapped(input.maestroTaps, "maestro");

    // Both sources must agree: a named bank with false in the account flag gives false, and so
    // does an empty name with true. A late subscriber gets the latest value at once.
    allFieldValid = rx::combineLatest(input.bankName.asObservable(), isAccNumberSelectedForTPVEnabledBank.asObservable(),
        [](std::string const& name, bool accountReady) { return !name.empty() && accountReady; })
        .distinctUntilChanged()
        .shareReplay(1);

    rx::ActivityIndicator inFlight;
    approving = inFlight.asObservable();
    proceedObserverable = input.proceedTaps
        .flatMapLatest([weak, API, inFlight](rx::Unit) {
            auto self = weak.lock();
            if (!self)
                return rx::Observable<PaymentOutcome>::empty();
            // The request is read at the tap, so it carries the choices made up to then. Replies
            // move to the main scheduler before the map below changes the view model.
            return API->approvePurchaseTransaction(self->requestModel)
                .observeOn(rx::MainScheduler::instance)
                .trackActivity(inFlight)
                .map([weak](PurchaseApproveReply const& reply) {
                    auto self = weak.lock();
                    if (!self || !reply.success)
                        return PaymentOutcome { false, reply.message, {} };
                    auto const* model = reply.payload ? &*reply.payload : nullptr;
                    // The id is kept before the link is checked, so an approval that is reported
                    // as a failure for want of a link still leaves its id in the request.
                    keepApprovedId(self->requestModel, model);
                    auto link = model ? model->paymentWebLink.value_or("") : std::string();
                    // Without a link there is nothing to pay at the gateway.
                    if (link.empty())
                        return PaymentOutcome { false, isBlank(reply.message) ? genericFailureMessage : reply.message, {} };
                    self->paymentWebLink = link;
                    return PaymentOutcome { true, reply.message, link };
                });
        })
        .shareReplay(1);
}

void CardTypeSelectionViewModel::updateBankInfo(BankNameViewModel const& bankNameViewModel)
{
    auto const& bank = bankNameViewModel.bankNameModel;
    // An account belongs to the bank it was chosen for.
    requestModel.accountNumber.reset();
    // Fields the bank lacks are written as empty text, so nothing of the previously chosen bank
    // remains. Without a payment part only the account and the shown name change.
    if (auto& payment = requestModel.paymentInfoModel) {
        payment->bankCode = bank.bankCode.value_or("");
        payment->accNo = bank.accountNumber.value_or("");
        payment->accountNumber = bank.accountNumber.value_or("");
        payment->tpvEnableFlag = bank.tpvEnableFlag.value_or("");
        payment->webMode = bank.gateWayVendor.value_or("");
    }
    // Set last, because the name can turn allFieldValid true and the bank's details should be
    // recorded by then.
    if (bankName)
        bankName->setValue(bank.bankName.value_or(""));
}

void CardTypeSelectionViewModel::updateAccountNumber(AccountNumberViewModel const& account)
{
    requestModel.accountNumber = account.accountNumberModel.accNumber.value_or("");
    isAccNumberSelectedForTPVEnabledBank.setValue(true);
}

// The decision uses the flag of the bank recorded last: "Y" with net banking sets the account flag
// to false, anything else leaves that flag as it was.
void CardTypeSelectionViewModel::clearAccountNumber(PaymentType paymentType)
{
    requestModel.accountNumber.reset();
    if (needsAccountNumber(paymentType))
        isAccNumberSelectedForTPVEnabledBank.setValue(false);
}

// A missing payment part or flag counts as "N", and the empty flag updateBankInfo writes for a
// bank without one also fails the test.
bool CardTypeSelectionViewModel::needsAccountNumber(PaymentType paymentType) const
{
    auto const& payment = requestModel.paymentInfoModel;
    auto flag = payment ? payment->tpvEnableFlag.value_or("N") : std::string("N");
    return flag == "Y" && paymentType == PaymentType::netbanking;
}

bool CardTypeSelectionViewModel::isShowPopup() const
{
    auto const& scheme = requestModel.purchaseSchemeModel;
    if (!scheme || !scheme->amount || !scheme->schemeType)
        return false;
    // The limit is inclusive: 200000 in an "EQUITY" scheme gives true, 199999 gives false, and a
    // "LIQUID" scheme gives false at any amount.
    return *scheme->amount >= 200000 && *scheme->schemeType != "LIQUID";
}

// Net banking has its own list request; every other payment type asks by the recorded card type,
// which is empty text if none was recorded.
rx::Observable<PaymentBankRowsReply> CardTypeSelectionViewModel::bankList(PaymentType paymentType,
    std::shared_ptr<MakePurchaseTransactionAPI> API) const
{
    if (paymentType == PaymentType::netbanking)
        return bankListForNetbanking(std::move(API));
    auto const& payment = requestModel.paymentInfoModel;
    auto cardType = payment ? payment->cardType.value_or("") : std::string();
    return API->bankList(cardType)
        .observeOn(rx::MainScheduler::instance)
        .map(rows<BankNameViewModel, BankNameModel>)
        .shareReplay(1);
}

rx::Observable<PaymentBankRowsReply> CardTypeSelectionViewModel::bankListForNetbanking(
    std::shared_ptr<MakePurchaseTransactionAPI> API) const
{
    auto const& scheme = requestModel.purchaseSchemeModel;
    // A missing scheme or scheme type counts as not liquid.
    bool isLiquid = scheme && scheme->schemeType == "LIQUID";
    return API->bankListForNetBanking(Dict { { "trnxType", "PURCHASE" }, { "liquidSchemeFlag", isLiquid } })
        .observeOn(rx::MainScheduler::instance)
        .map(rows<BankNameViewModel, BankNameModel>)
        .shareReplay(1);
}

// Asks by folio and recorded bank code, so updateBankInfo should have run first; a missing value
// is sent as empty text.
rx::Observable<AccountNumberRowsReply> CardTypeSelectionViewModel::accountNumberList(
    std::shared_ptr<MakePurchaseTransactionAPI> API) const
{
    auto const& payment = requestModel.paymentInfoModel;
    Dict body { { "folioNumber", requestModel.folioId.value_or("") },
        { "bankCode", payment ? payment->bankCode.value_or("") : std::string() } };
    return API->bankAccountNumber(body)
        .observeOn(rx::MainScheduler::instance)
        .map(rows<AccountNumberViewModel, AccountNumberModel>)
        .shareReplay(1);
}

std::string CardTypeSelectionViewModel::amount() const
{
    return paymentAmountText(requestModel);
}

}
