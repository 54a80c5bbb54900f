// HistoryRoutes.cpp - the demo investor's transaction history: pages of 20 filtered by status,
// type, dates and amounts, newest first; one transaction's summary; and the statements sent
// by e-mail. A transaction's date is kept in the fixture as days before today, so the
// dashboard's last-fifteen-days shortcuts always find some.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace server {

namespace {

using Days = std::chrono::sys_days;

class History {
public:
    explicit History(StandInServer& server)
        : server_(server)
    {
    }

    /// The investor's transactions, newest first; none for another user.
    std::vector<Dict> of(std::string const& userId) const
    {
        if (dict::string(server_.fixture("investor.json"), "userId") != userId)
            return {};
        auto list = dict::array(server_.fixture("history.json"), "transactions");
        std::stable_sort(list.begin(), list.end(),
            [](Dict const& a, Dict const& b) { return dict::integer(a, "daysAgo").value_or(0) < dict::integer(b, "daysAgo").value_or(0); });
        return list;
    }

    Days dayOf(Dict const& transaction) const { return today() - std::chrono::days(dict::integer(transaction, "daysAgo").value_or(0)); }

    std::string message(char const* key) const
    {
        return dict::string(dict::object(server_.fixture("history.json"), "messages"), key).value_or(key);
    }
    std::string remark(std::string const& status) const
    {
        return dict::string(dict::object(server_.fixture("history.json"), "remarks"), status).value_or("");
    }

    bool ownsFolio(std::string const& userId, std::string const& folio) const
    {
        auto list = of(userId);
        return std::any_of(list.begin(), list.end(), [&folio](Dict const& row) { return dict::string(row, "folioNumber") == folio; });
    }

private:
    StandInServer& server_;
};

/// The first text of a one-element array (or a plain text); "ALL" and "" match everything.
std::string firstOf(Dict const& params, char const* key)
{
    auto const* value = dict::member(params, key);
    if (value && value->is_array() && !value->empty() && (*value)[0].is_string())
        return (*value)[0].get<std::string>();
    return dict::string(params, key).value_or("");
}

bool matches(History const& history, Dict const& row, Dict const& params)
{
    auto status = firstOf(params, "transactionStatus");
    auto type = firstOf(params, "transactionType");
    if (!status.empty() && status != "ALL" && dict::string(row, "transactionStatus") != status)
        return false;
    if (!type.empty() && type != "ALL" && dict::string(row, "transactionType") != type)
        return false;
    auto day = history.dayOf(row);
    if (auto from = parseDate(dict::string(params, "fromDate").value_or("")); from && day < *from)
        return false;
    if (auto to = parseDate(dict::string(params, "toDate").value_or("")); to && day > *to)
        return false;
    double amount = dict::number(row, "amount").value_or(0);
    if (amount < dict::number(params, "fromAmount").value_or(0))
        return false;
    auto toAmount = dict::number(params, "toAmount").value_or(0);
    return toAmount <= 0 || amount <= toAmount;
}

Dict listed(History const& history, Dict const& row)
{
    Dict record = Dict::object();
    for (char const* key : { "action", "amount", "folioNumber", "investmentType", "scheme", "schemeType", "transactionStatus", "transactionType",
             "transactionsId" })
        if (auto const* value = dict::member(row, key))
            record[key] = *value;
    record["date"] = dateText(history.dayOf(row));
    return record;
}

Dict summary(History const& history, Dict const& row)
{
    Dict record = Dict::object();
    for (char const* key : { "userTransactionNumber", "folioNumber", "units", "amount", "option", "action", "dividendReinvestOption" })
        if (auto const* value = dict::member(row, key))
            record[key] = *value;
    record["type"] = dict::string(row, "transactionType").value_or("");
    record["schemeName"] = dict::string(row, "scheme").value_or("");
    record["status"] = dict::string(row, "transactionStatus").value_or("");
    record["transactionDate"] = dateText(history.dayOf(row));
    record["valueDate"] = dateText(history.dayOf(row) + std::chrono::days(1));
    record["remarks"] = history.remark(record["status"].get<std::string>());
    return record;
}

}

Response mailStatement(StandInServer& server, Request const& request, std::string const& userId, bool folioRequired)
{
    History history(server);
    if (dict::string(dict::object(request.params, "commonReportCO"), "docDestination") != "email")
        return failure(history.message("incomplete"));
    auto folio = dict::string(request.params, "folioNumber").value_or("");
    if ((folioRequired || !folio.empty()) && !history.ownsFolio(userId, folio))
        return failure(history.message("unknownFolio"));
    return success(Dict { { "docDestination", "email" } }, history.message("mailed"));
}

void addHistoryRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto history = std::make_shared<History>(server);

    server.router().add("POST", paths.data("/transaction/list"), server.requireBearer([history](Request const& request, std::string const& userId) {
        auto pageIndex = std::max(0LL, dict::integer(request.params, "pageIndex").value_or(0));
        auto pageLimit = std::clamp(dict::integer(request.params, "pageLimit").value_or(20), 1LL, 100LL);
        std::vector<Dict> matching;
        for (auto const& row : history->of(userId))
            if (matches(*history, row, request.params))
                matching.push_back(row);
        auto page = Dict::array();
        for (auto index = pageIndex * pageLimit; index < static_cast<long long>(matching.size()) && index < (pageIndex + 1) * pageLimit; ++index)
            page.push_back(listed(*history, matching[static_cast<size_t>(index)]));
        return success(Dict { { "totalTransactions", matching.size() }, { "transactionList", page } }, history->message("success"));
    }));

    server.router().add("POST", paths.data("/transaction/summary"), server.requireBearer([history](Request const& request, std::string const& userId) {
        auto folio = dict::string(request.params, "folioNumber");
        auto uuid = dict::string(request.params, "uuid");
        for (auto const& row : history->of(userId))
            if (folio && uuid && dict::string(row, "folioNumber") == folio && dict::string(row, "transactionsId") == uuid)
                return success(summary(*history, row), history->message("success"));
        return failure(history->message("notFound"));
    }));

    // Capital gain and dividend statements may go without a folio.
    struct Statement {
        char const* path;
        bool folioRequired;
    };
    for (auto const& statement : { Statement { "/statement/accountStatement", true }, Statement { "/statement/capitalGain", false },
             Statement { "/statement/balanceConfirmation", true }, Statement { "/statement/dividend", false } }) {
        server.router().add("POST", paths.data(statement.path),
            server.requireBearer([&server, required = statement.folioRequired](Request const& request, std::string const& userId) {
                return mailStatement(server, request, userId, required);
            }));
    }
}

}
