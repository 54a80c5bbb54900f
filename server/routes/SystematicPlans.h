// SystematicPlans.h - the investor's systematic plans as the systematic corner lists them, read
// from the one store: what the app registered and the demo investor's fixture plans.
#pragma once

#include "platform/json/DictFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

class StandInServer;

/// The investor's plans, newest first: every SIP, SWP, STP, DTP, flex STP and flex index plan
/// approved in the transaction store, then the fixture's (the demo investor's only). Each plan
/// carries its status as of today: "CANCELLED" once cancelled, "CEASED" as the fixture stopped
/// it, "COMPLETED" after its end date, else "ACTIVE"; it offers its actions only while active.
std::vector<Dict> systematicPlans(StandInServer& server, std::string const& userId);

/// The investor's plan of that id and type; nothing for another investor's or an unknown one.
std::optional<Dict> systematicPlan(StandInServer& server, std::string const& userId, std::string const& id,
    std::string const& type);

/// Why a SIP of this frequency (the corner's name, "Daily", or the code the app sends, "BZ") from
/// `startDate` to `endDate` ("dd-MMM-yyyy") takes no top-up, as the key of its words in
/// `sip.json`'s messages: a daily SIP never does, a quarterly one only over 12 whole months or
/// more. None when it takes one. The corner offers "TopUp" and the approvals take one by this alone.
std::optional<std::string> noTopUpReason(std::string const& frequency, std::string const& startDate, std::string const& endDate);

/// The registration number of an approved SIP, as its approval answers it.
std::string sipRegistrationNumber(std::string const& transactionId);

}
