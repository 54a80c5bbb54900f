/*
 * Turns the models a transaction flow has collected into the JSON parts of its save or approve
 * body, and derives the key an approval is sent under. The flow merges the parts into one object
 * with update, so two parts writing the same key would overwrite each other. The scheme overloads
 * share two templates, and the flow supplies the scheme's key names. The approval key has to come
 * last, over the finished body, because it depends on the values in it.
 */
#include "app/Modules/InitiateTransaction/Common/DataController/RequestBody.h"

#include "app/Helper/Extension/DoubleText.h"
#include "app/Modules/InitiateTransaction/Common/Model/BankModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/DistributorModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/Common/Model/TargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/InstantRedeem/Model/InstantRedeemSourceSchemeModel.h"
#include "app/Modules/InitiateTransaction/Purchase/Model/PurchaseSchemeModel.h"
#include "app/Modules/InitiateTransaction/Redemption/Model/RedeemAmountModel.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipTransferOptionModel.h"
#include "app/Modules/InitiateTransaction/STP/Model/STPTargetSchemeModel.h"
#include "app/Modules/InitiateTransaction/Switch/Model/SelectAmountModel.h"
#include "platform/crypto/Digest.h"

#include <cctype>
#include <cstdlib>

namespace plenwick {

namespace {

template<class Scheme>
void putScheme(Dict& part, Scheme const& scheme, SchemeKeys keys)
{
    putIfPresent(part, keys.code, scheme.schemeCode);
    // A flow that sends no scheme name passes a null key, which could not serve as a dictionary
    // key.
    if (keys.name)
        putIfPresent(part, keys.name, scheme.schemeName);
}

template<class Source>
Dict sourceDict(Source const& source, SchemeKeys keys)
{
    auto part = Dict::object();
    putIfPresent(part, "folioNumber", source.folioNumber);
    putScheme(part, source, keys);
    return part;
}

template<class Target>
Dict targetDict(Target const& target, SchemeKeys keys)
{
    auto part = Dict::object();
    putScheme(part, target, keys);
    putIfPresent(part, "dividendOption", target.dividendOption);
    putIfPresent(part, "investmentOption", target.investmentOption);
    return part;
}

template<class Amount>
Dict amountDict(Amount const& value, AmountChoice choice)
{
    auto part = Dict::object();
    // With amountOnly the isAmount flag is not consulted, so units left in the model are not sent.
    bool byAmount = choice == AmountChoice::amountOnly || value.isAmount;
    if (byAmount) {
        if (value.amount)
            part["amount"] = *value.amount;
        // A chosen amount of 500 gives amount 500 and units 0. When the amount is missing,
        // asChosen leaves the part empty, while amountOnly still sends units 0.
        if (value.amount || choice == AmountChoice::amountOnly)
            part["units"] = 0;
    } else if (value.units) {
        // Units of 12.5 give units 12.5 and amount 0. If units were chosen but are missing,
        // neither key is written, even when the model holds an amount.
        part["units"] = *value.units;
        part["amount"] = 0;
    }
    return part;
}

Dict topUpDict(SIPTopUpModel const& topUp)
{
    auto part = Dict::object();
    putIfPresent(part, "amount", topUp.amount);
    putIfPresent(part, "capAmount", topUp.capAmount);
    putIfPresent(part, "capMonthYear", topUp.capMonthYear);
    putIfPresent(part, "frequency", topUp.frequency);
    // The float's own shortest text, so 10.1 goes out as 10.1 and not as its double widening.
    if (topUp.percentage)
        part["percentage"] = std::strtod(floatText(*topUp.percentage).c_str(), nullptr);
    return part;
}

}

Dict toDict(DistributorModel const& distributor)
{
    auto part = Dict::object();
    putIfPresent(part, "euinName", distributor.euinName);
    putIfPresent(part, "euinCode", distributor.euinCode);
    // DistributorModel::fromDict reads the ARN back from this same key, so the two mappings must
    // change together.
    putIfPresent(part, "brokerCode", distributor.arnNumber);
    putIfPresent(part, "euinOpted", distributor.euinOpted);
    putIfPresent(part, "subBrokerArn", distributor.subBrokerARN);
    putIfPresent(part, "subBrokerCode", distributor.subBrokerCode);
    return part;
}

Dict toDict(SourceSchemeModel const& source, SchemeKeys keys)
{
    return sourceDict(source, keys);
}

Dict toDict(InstantRedeemSourceSchemeModel const& source, SchemeKeys keys)
{
    return sourceDict(source, keys);
}

Dict toDict(TargetSchemeModel const& target, SchemeKeys keys)
{
    return targetDict(target, keys);
}

Dict toDict(STPTargetSchemeModel const& target, SchemeKeys keys)
{
    return targetDict(target, keys);
}

Dict toDict(PurchaseSchemeModel const& target, SchemeKeys keys)
{
    return targetDict(target, keys);
}

Dict toDict(SelectAmountModel const& value)
{
    return amountDict(value, AmountChoice::asChosen);
}

Dict toDict(RedeemAmountModel const& value, AmountChoice choice)
{
    return amountDict(value, choice);
}

Dict toDict(BankModel const& bank, PayoutBankDetail detail)
{
    auto part = Dict::object();
    putIfPresent(part, "bankName", bank.bankName);
    putIfPresent(part, "payoutId", bank.payoutId);
    putIfPresent(part, "ifscCode", bank.ifscCode);
    if (detail == PayoutBankDetail::withAccount) {
        // The request has its own names here: BankModel::fromDict reads the account number from
        // "accountNo" or "bankAcNo", not from this key.
        putIfPresent(part, "accountNumber", bank.bankAcNo);
        putIfPresent(part, "branchName", bank.bankBranch);
        putIfPresent(part, "primaryBankFlag", bank.primaryFlag);
    }
    return part;
}

Dict toDict(SipTransferOptionModel const& instalments)
{
    auto part = Dict::object();
    putIfPresent(part, "installmentAmount", instalments.amount);
    putIfPresent(part, "toDate", instalments.endDate);
    putIfPresent(part, "sipDate", instalments.startDate);
    putIfPresent(part, "sipDay", instalments.day);
    putIfPresent(part, "frequency", instalments.frequency);
    part["sipTopupEnabled"] = instalments.sipTopUpModel.has_value();
    // The top-up stays nested because it has a "frequency" of its own, which would replace the
    // instalments' one if both sat at the same level.
    if (instalments.sipTopUpModel)
        part["topupDetails"] = topUpDict(*instalments.sipTopUpModel);
    return part;
}

std::string approvalKeyFor(std::string const& reviewKey, Dict const& body)
{
    // The line break marks where the review key ends, so "ab" with "c" and "a" with "bc" hash
    // differently. The body must not yet hold the approval key member; approvalPost adds it after
    // this call.
    auto digest = crypto::sha256Hex(reviewKey + '\n' + body.dump());
    // The steps below index up to character 31, so a shorter digest cannot be shaped and the
    // review key is used as it is.
    if (digest.size() < 32)
        return reviewKey;
    // Shaped as a UUID of version 8 (made by the app), upper case as the app's other identifiers.
    digest[12] = '8';
    // This digit opens the fourth group, where a UUID allows 8, 9, a or b. Its low two bits are
    // kept to pick one: e is 14, 14 & 3 is 2, and the digit becomes a.
    int const variant = digest[16] <= '9' ? digest[16] - '0' : digest[16] - 'a' + 10;
    digest[16] = "89ab"[variant & 0x3];
    std::string key;
    for (std::size_t i = 0; i < 32; ++i) {
        // The dashes split the digits into groups of 8, 4, 4, 4 and 12; the digest beyond the
        // first 32 characters is not used.
        if (i == 8 || i == 12 || i == 16 || i == 20)
            key += '-';
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(digest[i])));
    }
    return key;
}

}
