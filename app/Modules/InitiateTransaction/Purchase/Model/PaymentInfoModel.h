// PaymentInfoModel.h - the payment part of a purchase or SIP request.
#pragma once

#include <optional>
#include <string>

namespace plenwick {

/// Filled field by field by the payment screens; a new one has every field absent.
struct PaymentInfoModel {
    std::optional<std::string> bankCode;
    std::optional<double> amount;
    std::optional<std::string> tpvEnableFlag;
    std::optional<std::string> accNo;
    /// A payment-mode code: "EC" for a standing instruction, "OTM" for a one-time mandate…
    std::optional<std::string> paymentMode;
    std::optional<std::string> payoutId;
    std::optional<std::string> cardType;
    std::optional<std::string> webMode;
    std::optional<std::string> accountHolderName;
    std::optional<std::string> accountNumber;
    std::optional<std::string> utr;
    std::optional<std::string> bankBranch;
    std::optional<std::string> schemeAccountNumber;
    std::optional<std::string> bankName;
    std::optional<std::string> bankAcNo;
    std::optional<std::string> ifscCode;
    std::optional<std::string> accountType;
    std::optional<std::string> netBankingUrl;

    bool operator==(PaymentInfoModel const&) const = default;
};

}
