/*
 * Holds the chosen payout bank, judges whether it will do, and turns the server's bank list into
 * picker rows. `prepare` has to supply folio and scheme before `bankList` can ask for anything.
 * Nothing here watches `bankModel`, so `validateBank` must be called after each change to it.
 */
#include "app/Modules/InitiateTransaction/Redemption/ViewModel/SelectBankViewModel.h"

#include "app/Modules/InitiateTransaction/Common/DataController/MakeTransactionAPI.h"
#include "platform/rx/Schedulers.h"

namespace plenwick {

SelectBankViewModel::SelectBankViewModel(std::optional<BankModel> model)
    : bankModel(model.value_or(BankModel {}))
{
}

std::optional<BankModel> SelectBankViewModel::matchingBank(BankModel const& bank, std::vector<BankViewModel> const& rows)
{
    auto same = [&bank](BankModel const& row) {
        // A payout id decides alone, without falling back to the account. Otherwise account number
        // and IFSC code must both be present, since two absent values compare equal and would
        // match a row lacking them.
        if (bank.payoutId)
            return row.payoutId == bank.payoutId;
        return bank.bankAcNo && bank.ifscCode && row.bankAcNo == bank.bankAcNo && row.ifscCode == bank.ifscCode;
    };
    std::optional<BankModel> found;
    for (auto const& row : rows) {
        if (!same(row.bankModel))
            continue;
        if (found)
            return std::nullopt; // two rows could be meant: neither is taken
        found = row.bankModel;
    }
    return found;
}

void SelectBankViewModel::prepare(std::optional<SourceSchemeModel> const& source)
{
    auto code = source ? source->schemeCode : std::nullopt;
    // An absent code leaves the mark as it is but is still stored, so "S1", none, "S1" counts as a
    // change again.
    if (code)
        isSchemeValueChanged = !schemeCode || *schemeCode != *code;
    schemeCode = code;
    folioNumber = source ? source->folioNumber : std::nullopt;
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
    // A bank without a mark counts as eligible. The eligibility goes out before `isValid`, so
    // whoever reacts to `isValid` already finds the matching text.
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
