#include "app/Modules/InitiateTransaction/Redemption/ViewModel/SelectBankViewModel.h"

#include "app/Modules/InitiateTransaction/Common/DataController/MakeTransactionAPI.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

SelectBankViewModel::SelectBankViewModel(std::optional<BankModel> model)
    : bankModel(model.value_or(BankModel {}))
{
}

void SelectBankViewModel::validateBank(bool isInstantRedemption) const
{
    if (!bankModel.bankName) {
        isValid.setValue(false);
        return;
    }
    if (!isInstantRedemption) {
        isValid.setValue(true);
        return;
    }
    bool eligible = bankModel.bankEligible.value_or("") != "N";
    bankEligibleForTransact.setValue({ eligible, bankModel.bankInfo.value_or("") });
    isValid.setValue(eligible);
}

rx::Observable<BankRowsReply> SelectBankViewModel::bankList(std::shared_ptr<MakeTransactionAPI> const& API) const
{
    if (!folioNumber || !schemeCode)
        return rx::just(BankRowsReply { false, "", std::nullopt }).shareReplay(1);
    return API->bankList(*folioNumber, *schemeCode)
        .observeOn(rx::MainScheduler::instance)
        .map([](BankListReply const& reply) {
            if (!reply.success || !reply.payload)
                return BankRowsReply { reply.success, reply.message, std::nullopt };
            std::vector<BankViewModel> rows;
            rows.reserve(reply.payload->size());
            for (auto const& bank : *reply.payload)
                rows.push_back(BankViewModel { bank });
            return BankRowsReply { true, reply.message, std::move(rows) };
        })
        .shareReplay(1);
}

}
