#include "server/routes/SystematicPlans.h"

#include "platform/json/Dict.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <chrono>
#include <string_view>

namespace server {

namespace {

/// Where each kind of plan's approved body names what the list shows.
struct PlanShape {
    std::string_view type;
    char const* source;
    char const* target; // nullptr: the plan moves money into or out of one scheme
    char const* amount; // nullptr: the plan names no amount
    char const* start; // nullptr: it starts on its approval day
    char const* end; // nullptr: it runs until it is cancelled
    char const* registrationPrefix;
};

constexpr PlanShape shapes[] = {
    { "SIP", "schemeCode", nullptr, "installmentAmount", "sipDate", "toDate", "" },
    { "SWP", "schemeCode", nullptr, "amount", "startDate", "toDate", "SW" },
    { "STP", "sourceSchemeCode", "targetSchemeCode", "amount", "startDate", "endDate", "ST" },
    { "FLEXSTP", "sourceSchemeCode", "targetSchemeCode", "amount", "startDate", "endDate", "FL" },
    { "DTP", "sourceScheme", "targetScheme", nullptr, nullptr, nullptr, "DT" },
    { "FLEXINDEX", "sourceScheme", "targetScheme", "amountForRegistration", nullptr, nullptr, "FI" },
};

PlanShape const* shapeOf(std::string_view type)
{
    auto found = std::ranges::find(shapes, type, &PlanShape::type);
    return found == std::end(shapes) ? nullptr : found;
}

/// An id's number: the store's ids are "T" and a count.
std::string serial(std::string const& id)
{
    return id.substr(std::min<size_t>(1, id.size()));
}

/// The registrars' end date of a plan that runs until it is cancelled.
constexpr char const* openEnd = "31-Dec-9999";

/// The name the corner shows for a frequency code the flows send; any other text as it is.
std::string frequencyName(std::string const& code)
{
    static constexpr std::pair<std::string_view, std::string_view> names[] = { { "BZ", "Daily" }, { "OW", "Weekly" }, { "OM", "Monthly" },
        { "Q", "Quarterly" }, { "H", "Half Yearly" }, { "Y", "Yearly" } };
    for (auto const& [each, name] : names) {
        if (each == code)
            return std::string(name);
    }
    return code;
}

std::string schemeName(StandInServer const& server, std::string const& code)
{
    return dict::string(investorScheme(server, code), "schemeName").value_or("");
}

std::string text(Dict const& body, char const* key, std::string fallback = {})
{
    if (!key)
        return fallback;
    auto found = dict::string(body, key);
    return found && !found->empty() ? *found : fallback;
}

/// A plan approved in the app, from the body it was approved with.
Dict approvedPlan(StandInServer const& server, StoredTransaction const& record, PlanShape const& shape)
{
    auto const& body = record.body;
    auto code = text(body, shape.source);
    Dict plan { { "id", record.id }, { "type", record.type }, { "folioNumber", text(body, "folioNumber") }, { "schemeCode", code },
        { "sourceScheme", schemeName(server, code) }, { "toScheme", shape.target ? schemeName(server, text(body, shape.target)) : "" },
        { "startDate", text(body, shape.start, dateText(record.day)) }, { "endDate", text(body, shape.end, openEnd) },
        { "amount", shape.amount ? dict::number(body, shape.amount).value_or(0) : 0 }, { "units", 0 }, { "status", "ACTIVE" },
        { "actions", shape.type == "SIP" ? Dict::array({ "Cancel", "TopUp" }) : Dict::array({ "Cancel" }) },
        { "investmentOption", !code.empty() && code.back() == 'D' ? "Dividend" : "Growth" },
        { "sipRegistrationNumber", shape.type == "SIP" ? sipRegistrationNumber(record.id) : shape.registrationPrefix + serial(record.id) },
        { "camsTransactionNumber", record.id }, { "distributor", text(body, "brokerCode", "Direct") } };
    if (auto frequency = text(body, "frequency"); !frequency.empty())
        plan["frequency"] = frequencyName(frequency);
    auto payment = dict::string(dict::object(body, "bankDetailsForECS"), "paymentOption").value_or("");
    plan["mode"] = shape.type != "SIP" ? "Online" : payment == "EC" ? "E-Mandate" : "Mandate";
    return plan;
}

/// The plan's status today: a cancellation or the fixture's ceasing stands; otherwise its dates
/// decide, and only a running plan keeps its actions.
Dict asOfToday(StandInServer& server, std::string const& userId, Dict plan)
{
    auto status = dict::string(plan, "status").value_or("");
    if (server.transactions().isPlanCancelled(userId, dict::string(plan, "id").value_or(""))) {
        status = "CANCELLED";
    } else if (status != "CEASED" && status != "CANCELLED") {
        auto end = parseDate(dict::string(plan, "endDate").value_or(""));
        status = end && *end < server.today() ? "COMPLETED" : "ACTIVE";
    }
    plan["status"] = status;
    if (status != "ACTIVE") {
        plan["actions"] = Dict::array();
    } else if (dict::string(plan, "type") == "SIP" && noTopUpReason(server, plan)) {
        auto actions = dict::array(plan, "actions");
        std::erase(actions, Dict("TopUp"));
        plan["actions"] = Dict(std::move(actions));
    }
    return plan;
}

/// Why a SIP of this frequency and these dates takes no top-up, whatever pays it.
std::optional<std::string> noTopUpByItsTerms(std::string const& frequency, std::string const& startDate, std::string const& endDate)
{
    auto const name = frequencyName(frequency);
    if (name == "Daily")
        return "noTopUpDaily";
    if (name != "Quarterly")
        return std::nullopt;
    auto start = parseDate(startDate);
    auto end = parseDate(endDate);
    if (!start || !end)
        return "noTopUpShortQuarterly";
    std::chrono::year_month_day from { *start }, to { *end };
    auto months = (to.year() - from.year()).count() * 12 + (static_cast<int>(static_cast<unsigned>(to.month())) - static_cast<int>(static_cast<unsigned>(from.month())))
        - (to.day() < from.day() ? 1 : 0);
    if (months < 12)
        return "noTopUpShortQuarterly";
    return std::nullopt;
}

}

std::optional<std::string> noTopUpReason(StandInServer const& server, TopUpSip const& sip)
{
    if (auto reason = noTopUpByItsTerms(sip.frequency, sip.startDate, sip.endDate))
        return reason;
    if (sip.payment == TopUpPayment::folioMandate && usableMandates(server, sip.folioNumber).empty())
        return "noTopUpMandate";
    return std::nullopt;
}

std::optional<std::string> noTopUpReason(StandInServer const& server, Dict const& plan)
{
    TopUpSip const sip { dict::string(plan, "folioNumber").value_or(""), dict::string(plan, "frequency").value_or(""),
        dict::string(plan, "startDate").value_or(""), dict::string(plan, "endDate").value_or(""), TopUpPayment::folioMandate };
    if (auto reason = noTopUpReason(server, sip))
        return reason;
    // Checked last, so that a plan listed already (its TopUp taken away for a reason above) is
    // refused in that reason's words.
    auto actions = dict::array(plan, "actions");
    if (std::ranges::find(actions, Dict("TopUp")) == actions.end())
        return "noTopUpRegistered";
    return std::nullopt;
}

std::string sipRegistrationNumber(std::string const& transactionId)
{
    return "SRN" + serial(transactionId) + "0042";
}

std::vector<Dict> systematicPlans(StandInServer& server, std::string const& userId)
{
    std::vector<Dict> plans;
    for (auto const& record : server.transactions().approved(userId)) {
        // A registration names its form; the history's instalments of the fixture's plans do not.
        auto const* shape = shapeOf(record.type);
        if (shape && record.body.contains("formType"))
            plans.push_back(asOfToday(server, userId, approvedPlan(server, record, *shape)));
    }
    if (dict::string(server.fixture("investor.json"), "userId") == userId) {
        for (auto const& plan : dict::array(server.fixture("systematicCorner.json"), "plans"))
            plans.push_back(asOfToday(server, userId, plan));
    }
    return plans;
}

std::optional<Dict> systematicPlan(StandInServer& server, std::string const& userId, std::string const& id, std::string const& type)
{
    for (auto& plan : systematicPlans(server, userId)) {
        if (!id.empty() && dict::string(plan, "id") == id && dict::string(plan, "type") == type)
            return std::move(plan);
    }
    return std::nullopt;
}

}
