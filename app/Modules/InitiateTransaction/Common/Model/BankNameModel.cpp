/*
 * Reads the bank list of a reply into models, one per entry and in the reply's order. The
 * strictness differs by level: a faulty field just stays empty, but a faulty list or entry yields
 * no list at all.
 */
#include "app/Modules/InitiateTransaction/Common/Model/BankNameModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

BankNameModel BankNameModel::fromDict(Dict const& dictValues)
{
    auto text = [&dictValues](char const* key) { return dict::string(dictValues, key); };
    BankNameModel model;
    model.bankCode = text("bankCode");
    model.bankName = text("bankName");
    model.accountNumber = text("accountNumber");
    // The fallback depends on the value read, not on the key's presence: a number under
    // "accountNumber" still lets the text under "bankAcNo" through. BankModel decides such pairs
    // by presence instead.
    if (!model.accountNumber)
        model.accountNumber = text("bankAcNo");
    model.tpvEnableFlag = text("tpvEnableFlag");
    model.gateWayVendor = text("gateWayVendor");
    model.bankAcType = text("bankAcType");
    model.bankBranch = text("bankBranch");
    model.bankCity = text("bankCity");
    model.ifscCode = text("ifscCode");
    model.maxAmount = text("maxAmount");
    model.omExpiryDate = text("omExpiryDate");
    model.omRegnMode = text("omRegnMode");
    model.omStartDate = text("omStartDate");
    model.omStatus = text("omStatus");
    model.omUmrn = text("omUmrn");
    model.payoutDescription = text("payoutDescription");
    model.payoutId = text("payoutId");
    model.primaryFlag = dict::boolean(dictValues, "primaryFlag");
    model.uuid = text("uuid");
    model.netBankingUrl = text("netBankingUrl");
    model.otmFrequency = text("otmFrequency");
    return model;
}

std::optional<std::vector<BankNameModel>> readBankList(Dict const& data)
{
    // The object test comes first so that member is asked just about an object; other data ends as
    // no list.
    auto const* items = data.is_object() ? dict::member(data, "bankList") : nullptr;
    if (!items || !items->is_array())
        return std::nullopt;
    std::vector<BankNameModel> banks;
    banks.reserve(items->size());
    for (auto const& item : *items) {
        // Skipping the entry instead would pass off a shortened list as complete.
        if (!item.is_object())
            return std::nullopt;
        banks.push_back(BankNameModel::fromDict(item));
    }
    return banks;
}

}
