// PurchaseApproveResponseModel.h - the reply to an approval of a purchase (or a SIP).
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

/// Each key counts only when it holds the expected JSON type (text; a Boolean for the flag).
struct PurchaseApproveResponseModel {
    std::optional<bool> trnxActionFlag;
    std::optional<std::string> trnxActionMsg;
    /// "data": the payment link of an online payment.
    std::optional<std::string> paymentWebLink;
    /// "transactionId", else "trxnNo".
    std::optional<std::string> transactionId;
    std::optional<std::string> srnNo;
    std::optional<std::string> trxnNo;
    std::optional<std::string> transactionInitiateDate;

    /// Always a model.
    static PurchaseApproveResponseModel fromDict(Dict const& dictValues);

    bool operator==(PurchaseApproveResponseModel const&) const = default;
};

}
