/*
 * Keeps the payment choice of a SIP and works out when its page may go on. A mode tap empties the
 * bank and sets the mode; updateBankInfo copies a picked bank into the payment part and runs the
 * amount and expiry checks, whose flags feed allFieldValid. The checks run only on a pick or when
 * a caller asks, so a changed amount or date needs them called again. The lambdas hold `this`, so
 * the object must outlive their subscriptions.
 */
#include "app/Modules/InitiateTransaction/SIP/ViewModel/SipPaymentViewModel.h"

#include "app/Helper/DateUtils.h"
#include "app/Helper/Extension/DecimalText.h"
#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "app/Modules/InitiateTransaction/SIP/DataController/MakeSIPTransactionAPI.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipRequestModel.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/rx/Schedulers.h"
#include "platform/store/LocalizationTable.h"

#include <algorithm>

namespace plenwick {

// The mode string set here agrees with the initial value of `paymentMode`, so request and page
// match before any tap.
SipPaymentViewModel::SipPaymentViewModel(std::optional<PaymentInfoModel> modelObj)
    : paymentInfoModel(modelObj.value_or(PaymentInfoModel {}))
    , sipCalenderStartDate(dispatch::MainQueue::main().now())
{
    // A reopened SIP starts from the e-mandate whatever it was saved with.
    paymentInfoModel.paymentMode = std::string(rawValue(PaymentModeEnum::emendate));
}

void SipPaymentViewModel::prepare(SipRequestModel const& request)
{
    transactionType = TransactType::sip;
    folioNumber = request.folioId;
    auto const& instalments = request.transferOptionModel;
    // Without instalments the start date is cleared, so one from an earlier request is not checked
    // against the expiry.
    sipStartDate = instalments ? instalments->startDate : std::nullopt;
}

void SipPaymentViewModel::bind(Input const& input)
{
    bankName = input.bankName;
    bankCode = input.bankCode;
    // Shared, so several subscribers to one stream run the clearing once per tap; with no
    // subscriber a tap changes nothing.
    auto modeTap = [this](rx::Observable<rx::Unit> const& taps, PaymentModeEnum mode) {
        return taps
            .map([this, mode](rx::Unit) {
                // The mode is not a source of `allFieldValid`, so a mode change alone would not
                // refresh it; the emptied name makes the result false whichever mode is read.
                clearBank();
                paymentMode.setValue(mode);
                paymentInfoModel.paymentMode = std::string(rawValue(mode));
                return true;
            })
            .shareReplay(1);
    };
    eMendateObservable = modeTap(input.eMandateTaps, PaymentModeEnum::emendate);
    otmObservable = modeTap(input.otmTaps, PaymentModeEnum::otm);
    allFieldValid = rx::combineLatest(bankCode.asObservable(), bankName.asObservable(), maxAmountValidation.asObservable(),
        otmExpiryDateValidation.asObservable(),
        [this](std::string const&, std::string const& name, bool coversAmount, bool coversDates) {
            if (paymentMode.value() == PaymentModeEnum::emendate)
                return !name.empty();
            return !name.empty() && coversAmount && coversDates;
        })
                        .distinctUntilChanged()
                        .shareReplay(1);
}

void SipPaymentViewModel::updateBankInfo(BankNameViewModel const& bankNameViewModel)
{
    auto const& bank = bankNameViewModel.bankNameModel;
    bankName.setValue(bank.bankName.value_or(""));
    bankCode.setValue(bank.bankCode.value_or(""));
    paymentInfoModel.netBankingUrl = bank.netBankingUrl.value_or("");
    paymentInfoModel.payoutId = bank.payoutId.value_or("");
    paymentInfoModel.bankName = bank.bankName.value_or("");
    paymentInfoModel.accountNumber = bank.accountNumber.value_or("");
    bankMaxAmount = bank.maxAmount;
    otmExpiryDate = bank.omExpiryDate;
    // Both checks read the limit and expiry members set just above, so they have to come after
    // them.
    validateMaxAmout();
    validateExpiryDate();
}

void SipPaymentViewModel::clearBank()
{
    // The words judge the mandate the page shows: with none shown, none of an earlier one's.
    bankName.setValue("");
    bankCode.setValue("");
    bankMaxAmount.reset();
    otmExpiryDate.reset();
    // A missing limit refuses and a missing expiry does not, hence false here and true below.
    maxAmountValidation.setValue(false);
    otmExpiryDateValidation.setValue(true);
}

void SipPaymentViewModel::validateMaxAmout()
{
    if (!bankMaxAmount) {
        maxAmountValidation.setValue(false);
        return;
    }
    // A set `instalmentAmount` wins even when it returns nothing; `investAmount` is not tried
    // then. An amount of 5000 passes a limit of 10000, but fails an unreadable one, which counts
    // as 0.
    auto amount = instalmentAmount ? instalmentAmount() : investAmount;
    maxAmountValidation.setValue(amount.value_or(0) <= readDecimal(*bankMaxAmount).value_or(0));
}

void SipPaymentViewModel::validateExpiryDate()
{
    if (paymentMode.value() != PaymentModeEnum::otm)
        return;
    // Judged afresh from the mandate and the dates now chosen: a date taken back, or a mandate
    // without a readable expiry, leaves no stale refusal.
    DateUtils dates;
    bool covered = true;
    if (auto expiry = dates.convertStringToDate(otmExpiryDate)) {
        if (auto start = dates.convertStringToDate(sipStartDate))
            covered = *expiry >= *start;
        // The end is compared only if the start passed, so it cannot undo a refusal. With expiry
        // 10 March, a start on 1 March passes and an end on 1 April then refuses; a date equal to
        // the expiry passes.
        if (auto end = dates.convertStringToDate(sipEndDate); covered && end)
            covered = *expiry >= *end;
    }
    otmExpiryDateValidation.setValue(covered);
}

rx::Observable<OTMBankListReply> SipPaymentViewModel::otmBankList(std::shared_ptr<MakePurchaseTransactionAPI> const& API) const
{
    return API->bankListForOTM(folioNumber.value_or(""), transactionType.value_or(TransactType::sip))
        .observeOn(rx::MainScheduler::instance)
        .map(bankRows);
}

rx::Observable<OTMBankListReply> SipPaymentViewModel::eMandateBankList(std::shared_ptr<MakeSIPTransactionAPI> const& API) const
{
    return API->bankList(transactionType.value_or(TransactType::sip)).observeOn(rx::MainScheduler::instance).map(bankRows);
}

dispatch::Time SipPaymentViewModel::startDateForCalender(dispatch::Time date, std::vector<dispatch::Time> const& holidays)
{
    if (paymentMode.value() == PaymentModeEnum::emendate)
        sipCalenderStartDate = DateUtils::dateByAddingNumberOfDays(11, date).value_or(date);
    else
        startDateForOTM(1, date, holidays);
    return sipCalenderStartDate;
}

// Counts from `counter` up to 6, one step per day not in `holidays`. Starting at 1 on the 1st it
// stops on the 6th, or on the 7th if the 3rd is a holiday. Holidays match by equality, so they
// must carry the same time value as the walked days.
void SipPaymentViewModel::startDateForOTM(int counter, dispatch::Time date, std::vector<dispatch::Time> const& holidays)
{
    // A loop for the walk: five counted days at most, plus the holidays in between.
    auto day = date;
    for (int guard = 0; guard < 10000; ++guard) {
        if (counter >= 6) {
            sipCalenderStartDate = day;
            return;
        }
        if (std::find(holidays.begin(), holidays.end(), day) == holidays.end())
            ++counter;
        auto next = DateUtils::dateByAddingNumberOfDays(1, day);
        if (!next)
            break;
        day = *next;
    }
    // Reached when a day cannot be added or the guard runs out: the last day reached is used.
    sipCalenderStartDate = day;
}

std::pair<std::string, bool> SipPaymentViewModel::bankListStatus(std::vector<BankNameViewModel> const& eMandateBankList,
    std::vector<BankNameViewModel> const& otmBankList) const
{
    auto const& list = paymentMode.value() == PaymentModeEnum::emendate ? eMandateBankList : otmBankList;
    if (list.empty())
        return { store::localizedString("No Bank List Found"), false };
    return { "", true };
}

}
