// RequestBody.h - the parts of a transaction's save and approve body, each written by one toDict,
// the keys of saves and approvals, and the approval's reference. Included only by .cpp files.
#pragma once

#include "app/Modules/BaseDataController/RequestBody.h"

#include <optional>
#include <string>

namespace plenwick {

struct BankModel;
struct DistributorModel;
struct InstantRedeemSourceSchemeModel;
struct PurchaseSchemeModel;
struct RedeemAmountModel;
struct STPTargetSchemeModel;
struct SelectAmountModel;
struct SipTransferOptionModel;
struct SourceSchemeModel;
struct TargetSchemeModel;

/// The keys a flow sends a scheme's code and name under; a null `name` leaves the name out.
struct SchemeKeys {
    char const* code;
    char const* name = nullptr;
};

// Every part sets a key only for a present value; a flow adds each part to its body with
// `body.update(toDict(...))`.

/// The distributor page's keys ("brokerCode" carries the ARN).
Dict toDict(DistributorModel const& distributor);

/// The source: "folioNumber" and the scheme under the flow's keys.
Dict toDict(SourceSchemeModel const& source, SchemeKeys keys);
Dict toDict(InstantRedeemSourceSchemeModel const& source, SchemeKeys keys);

/// The target: the scheme under the flow's keys, "dividendOption" and "investmentOption".
Dict toDict(TargetSchemeModel const& target, SchemeKeys keys);
Dict toDict(STPTargetSchemeModel const& target, SchemeKeys keys);
Dict toDict(PurchaseSchemeModel const& target, SchemeKeys keys);

/// How an amount part reads the investor's choice: as chosen, or by amount whatever was chosen.
enum class AmountChoice { asChosen, amountOnly };
/// By amount: "amount" with "units" 0; by units: "units" with "amount" 0; nothing when the chosen
/// value is missing. `amountOnly` (an instant redemption) sends "units" 0 always and "amount"
/// when present.
Dict toDict(SelectAmountModel const& value);
Dict toDict(RedeemAmountModel const& value, AmountChoice choice = AmountChoice::asChosen);

/// How much of a payout bank a body carries.
enum class PayoutBankDetail { payoutOnly, withAccount };
/// "bankName", "payoutId" and "ifscCode"; `withAccount` adds "accountNumber", "branchName" and
/// "primaryBankFlag".
Dict toDict(BankModel const& bank, PayoutBankDetail detail = PayoutBankDetail::withAccount);

/// A SIP's instalments: amount, dates, day and frequency, "sipTopupEnabled" always and the
/// top-up under "topupDetails" when there is one.
Dict toDict(SipTransferOptionModel const& instalments);

/// The member of an approve body that carries its approval key: an extra member, which a server
/// that knows no such key ignores.
inline constexpr char const* approvalKeyMember = "idempotencyKey";

/// The key an approval of `body` is sent under from the review that holds `reviewKey`: a UUID
/// made from both, so a retry of the same body carries the same key and any change of what is
/// approved (amount, units, payment mode, bank) carries another.
std::string approvalKeyFor(std::string const& reviewKey, Dict const& body);

/// An approve: a JSON POST of `body` under its approval key (`approvalKeyFor` the review's key),
/// whose failure without the server's answer says the outcome is not known.
inline APIRequest approvalPost(EndPointUrl endPoint, Dict body, std::optional<std::string> const& reviewKey)
{
    if (reviewKey)
        body[approvalKeyMember] = approvalKeyFor(*reviewKey, body);
    auto request = jsonPost(endPoint, std::move(body));
    request.keyedWrite = KeyedWrite::approval;
    return request;
}

/// The member of a save body that carries its flow's save key (the approvals' member).
inline constexpr char const* saveKeyMember = approvalKeyMember;

/// A save: a JSON POST of `body` under the flow's save key, the same on every save of the flow,
/// so that a save sent again after its answer was lost keeps to the record the first one made;
/// its failure without the server's answer says it may have been saved.
inline APIRequest savePost(EndPointUrl endPoint, Dict body, std::optional<std::string> const& saveKey)
{
    if (saveKey)
        body[saveKeyMember] = *saveKey;
    auto request = jsonPost(endPoint, std::move(body));
    request.keyedWrite = KeyedWrite::save;
    return request;
}

/// An approval's reference: the text under "data" inside the reply's data.
inline std::optional<std::string> readTransactionReference(Dict const& data)
{
    return dict::string(data, "data");
}

}
