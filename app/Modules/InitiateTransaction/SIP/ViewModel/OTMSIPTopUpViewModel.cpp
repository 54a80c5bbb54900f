#include "app/Modules/InitiateTransaction/SIP/ViewModel/OTMSIPTopUpViewModel.h"

#include "app/Modules/InitiateTransaction/Purchase/DataController/MakePurchaseTransactionAPI.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

OTMSIPTopUpViewModel::OTMSIPTopUpViewModel()
{
    paymentInfoModel.paymentMode = "OTM";
}

void OTMSIPTopUpViewModel::updateBankInfo(BankNameViewModel const& bankNameViewModel)
{
    auto const& bank = bankNameViewModel.bankNameModel;
    paymentInfoModel.accountType = bank.bankAcType;
    paymentInfoModel.accountNumber = bank.accountNumber;
    paymentInfoModel.bankName = bank.bankName;
    paymentInfoModel.ifscCode = bank.ifscCode;
    paymentInfoModel.bankBranch = bank.bankBranch;
    paymentInfoModel.payoutId = bank.payoutId;
    paymentInfoModel.bankCode = bank.bankCode;
    bankMaxAmount = bank.maxAmount;
    bankName.setValue(bank.bankName.value_or(""));
}

rx::Observable<OTMBankListReply> OTMSIPTopUpViewModel::otmBankList(std::shared_ptr<MakePurchaseTransactionAPI> const& API) const
{
    return API->bankListForOTM(folioNumber.value_or(""), transactionType.value_or(TransactType::sip))
        .observeOn(rx::MainScheduler::instance)
        .map(bankRows);
}

}
