// SipTransferOptionModel.h - the instalments of a SIP.
#pragma once

#include "app/Modules/InitiateTransaction/SIP/Model/SIPTopUpModel.h"
#include "platform/json/DictFwd.h"

#include <optional>
#include <string>

namespace plenwick {

struct SipTransferOptionModel {
    std::optional<double> amount;
    /// "dd-MMM-yyyy".
    std::optional<std::string> endDate;
    std::optional<std::string> startDate;
    /// A frequency code ("BZ", "OM", "Q").
    std::optional<std::string> frequency;
    /// The day of the month of `startDate`, without a leading zero.
    std::optional<std::string> day;
    /// Absent: the SIP has no top-up.
    std::optional<SIPTopUpModel> sipTopUpModel;

    /// Reads "installmentAmount", "toDate", "sipDate", "frequency" and "sipDay"; the top-up part
    /// is read from the same flat dictionary and is always present (so it shares "frequency").
    static SipTransferOptionModel fromDict(Dict const& dictValues);

    bool operator==(SipTransferOptionModel const&) const = default;
};

}
