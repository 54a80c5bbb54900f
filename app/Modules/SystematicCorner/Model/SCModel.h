// SCModel.h - one registered systematic plan as the plan list's reply gives it.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

/// A SIP, SWP, STP, DTP, flex-STP or flex-index plan. The SIP top-up reads it field by field,
/// so the fields keep the server's keys; "id" fills both `identifier` and `transactionId`.
struct SCModel {
    std::optional<std::string> folioNumber;
    /// The plan type code ("SIP" for a SIP).
    std::optional<std::string> type;
    std::optional<std::string> toScheme;
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    /// Rupees; a number only (the text "1500" leaves it empty).
    std::optional<double> amount;
    std::optional<double> units;
    std::optional<std::string> status;
    /// The actions the server allows ("Cancel" and others); a list of texts only.
    std::optional<std::vector<std::string>> actions;
    std::optional<std::string> identifier;
    std::optional<std::string> schemeCode;
    std::optional<std::string> investmentOption;
    /// "Monthly" selects monthly top-ups.
    std::optional<std::string> frequency;
    /// The scheme name the row shows.
    std::optional<std::string> sourceScheme;
    std::optional<std::string> transactionId;

    /// Never fails: a missing or mistyped key leaves its field empty.
    static SCModel fromDict(Dict const& dictValues);

    bool operator==(SCModel const&) const = default;
};

}
