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

/// How a SIP's top-up is paid: by one of its folio's one-time mandates (a running SIP's top-up,
/// whose form offers those only), or by the mandate of the new SIP it comes with (an e-mandate or
/// a one-time mandate, which the SIP's approval judges).
enum class TopUpPayment { folioMandate, sipsOwnMandate };

/// A SIP as its top-up is judged: its folio, frequency (the corner's name, "Daily", or the code
/// the app sends, "BZ"), dates ("dd-MMM-yyyy") and how the top-up is paid.
struct TopUpSip {
    std::string folioNumber;
    std::string frequency;
    std::string startDate;
    std::string endDate;
    TopUpPayment payment = TopUpPayment::folioMandate;
};

/// Why a top-up of this SIP could not be sent, as the key of its words in `sip.json`'s messages:
/// a daily SIP never takes one, a quarterly one only over 12 whole months or more, and one paid by
/// the folio's one-time mandate needs one on the folio that can pay (`usableMandates`). None when
/// it can. A new SIP's approval takes its own top-up by it.
std::optional<std::string> noTopUpReason(StandInServer const& server, TopUpSip const& sip);

/// Why a SIP of the corner (a plan as `systematicPlans` lists it) takes no top-up from its folio's
/// mandate: `noTopUpReason` of its terms and folio, then a registration that takes none (a
/// fixture plan whose actions lack "TopUp"). The corner offers "TopUp" by this alone and the
/// top-up approval refuses by it.
std::optional<std::string> noTopUpReason(StandInServer const& server, Dict const& plan);

/// The registration number of an approved SIP, as its approval answers it.
std::string sipRegistrationNumber(std::string const& transactionId);

}
