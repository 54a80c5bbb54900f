// SystematicCornerRoutes.cpp - the investor's systematic plans (`systematicPlans`): pages by type
// and status, a plan's cancellation summary, and its cancellation, noted in the transaction store
// (the plan then reads "CANCELLED" and offers no action). "/__control/systematic-corner"
// {"inflateCount": true} makes "count" exceed the plans served, as a server that miscounts would.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/routes/ServerRoutes.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/PageWindow.h"
#include "server/routes/SystematicPlans.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

namespace {

/// The corner's words, and the control switch's flag.
class Corner {
public:
    explicit Corner(StandInServer& server)
        : server(server)
    {
    }

    std::string message(char const* key) const
    {
        return server.message("systematicCorner.json", key);
    }

    StandInServer& server;
    /// Set by the control router, which does not run under the feature routes' lock.
    std::atomic<bool> inflateCount = false;
};

/// A plan as the list sends it.
Dict overview(Dict const& plan)
{
    Dict record = Dict::object();
    for (char const* key : { "id", "type", "folioNumber", "schemeCode", "sourceScheme", "toScheme", "startDate", "endDate", "amount",
             "units", "status", "actions", "investmentOption", "frequency" })
        if (auto const* value = dict::member(plan, key))
            record[key] = *value;
    return record;
}

/// The instalments a plan runs from its start to its end date, both included, at its frequency;
/// for a plan that runs until it is cancelled (the registrars' open end, a day of 9999), those
/// due so far, today included (none before its start). Nothing for dates that cannot be read,
/// an end before the start or a frequency not known.
std::optional<long long> instalments(Dict const& plan, std::chrono::sys_days today)
{
    using namespace std::chrono;
    auto start = parseDate(dict::string(plan, "startDate").value_or(""));
    auto end = parseDate(dict::string(plan, "endDate").value_or(""));
    auto frequency = dict::string(plan, "frequency").value_or("");
    if (!start || !end || *end < *start)
        return std::nullopt;
    if (year_month_day { *end }.year() == year(9999)) {
        if (today < *start)
            return 0;
        end = std::min(*end, today);
    }
    static constexpr std::pair<std::string_view, int> monthsApart[] = { { "Monthly", 1 }, { "Quarterly", 3 }, { "Half Yearly", 6 },
        { "Yearly", 12 } };
    static constexpr std::pair<std::string_view, int> daysApart[] = { { "Daily", 1 }, { "Weekly", 7 }, { "Fortnightly", 14 } };
    for (auto const& [name, step] : daysApart) {
        if (name == frequency)
            return (*end - *start).count() / step + 1;
    }
    year_month_day from { *start };
    year_month_day to { *end };
    long long months = (static_cast<int>(to.year()) - static_cast<int>(from.year())) * 12LL
        + (static_cast<int>(static_cast<unsigned>(to.month())) - static_cast<int>(static_cast<unsigned>(from.month())))
        - (to.day() < from.day() ? 1 : 0);
    for (auto const& [name, step] : monthsApart) {
        if (name == frequency)
            return months / step + 1;
    }
    return std::nullopt;
}

Dict summary(Dict const& plan, std::chrono::sys_days today)
{
    Dict record = Dict::object();
    for (char const* key : { "folioNumber", "type", "amount", "camsTransactionNumber", "distributor", "mode", "sipRegistrationNumber",
             "frequency" })
        if (auto const* value = dict::member(plan, key))
            record[key] = *value;
    if (auto count = instalments(plan, today))
        record["noOfInstallment"] = std::to_string(*count);
    record["schemeName"] = dict::string(plan, "sourceScheme").value_or("");
    record["fromDate"] = dict::string(plan, "startDate").value_or("");
    record["toDate"] = dict::string(plan, "endDate").value_or("");
    return record;
}

std::optional<Dict> find(StandInServer& server, std::string const& userId, Request const& request)
{
    return systematicPlan(server, userId, dict::string(request.params, "transactionId").value_or(""),
        dict::string(request.params, "transactionType").value_or(""));
}

}

void addSystematicCornerRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto corner = std::make_shared<Corner>(server);

    server.router().add("POST", paths.data("/portfolio/systematic-corner"), server.requireBearer([corner](Request const& request, std::string const& userId) {
        auto type = dict::string(request.params, "type").value_or("ALL");
        auto status = dict::string(request.params, "status").value_or("ALL");
        auto window = pageWindow(request.params);
        if (!window)
            return failure(unreadablePageMessage);
        auto plans = systematicPlans(corner->server, userId);
        std::vector<Dict const*> matching;
        for (auto const& plan : plans)
            if ((type == "ALL" || dict::string(plan, "type") == type) && (status == "ALL" || dict::string(plan, "status") == status))
                matching.push_back(&plan);
        auto page = Dict::array();
        for (size_t row = 0; row < matching.size(); ++row)
            if (window->holds(static_cast<long long>(row)))
                page.push_back(overview(*matching[row]));
        auto count = static_cast<long long>(matching.size()) + (corner->inflateCount ? 25 : 0);
        return success(Dict { { "count", count }, { "schemeOverviewDTOs", page } }, corner->message("message"));
    }));

    server.router().add("POST", paths.data("/transaction/cancel/summary"), server.requireBearer([corner](Request const& request, std::string const& userId) {
        auto plan = find(corner->server, userId, request);
        if (!plan)
            return failure(corner->message("notFoundMessage"));
        return success(Dict { { "summary", summary(*plan, corner->server.today()) } }, corner->message("summaryMessage"));
    }));

    server.router().add("POST", paths.data("/transaction/cancel"), server.requireBearer([corner](Request const& request, std::string const& userId) {
        auto plan = find(corner->server, userId, request);
        if (!plan)
            return failure(corner->message("notFoundMessage"));
        auto actions = dict::array(*plan, "actions");
        if (std::none_of(actions.begin(), actions.end(), [](Dict const& action) { return action == "Cancel"; })
            || !corner->server.transactions().cancelPlan(userId, dict::string(*plan, "id").value_or("")))
            return failure(corner->message("notAllowedMessage"));
        return success(Dict { { "trnxActionMsg", corner->message("cancelledMessage") } }, corner->message("cancelMessage"));
    }));

    server.controlRouter().add("POST", std::string(controlPrefix) + "systematic-corner", [corner](Request const& request) {
        corner->inflateCount = dict::boolean(request.params, "inflateCount").value_or(false);
        return Response::json(200, Dict { { "status", true }, { "message", corner->inflateCount ? "count inflated" : "count true" } });
    });
}

}
