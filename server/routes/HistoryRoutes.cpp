// HistoryRoutes.cpp - the investor's transaction history, the approved transactions of the
// transaction store (the fixture's among them): pages of 20 filtered by status, type, dates and
// amounts, newest first; one transaction's summary; the dashboard's counts of the recent ones;
// and the statements sent by e-mail.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/PageWindow.h"
#include "server/routes/TransactionRecords.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

namespace {

std::string historyMessage(StandInServer const& server, char const* key)
{
    return server.message("history.json", key);
}

// The fixture's history, kept in the store as approved transactions. Its dates are days before
// today, so the dashboard's last-fifteen-days shortcuts always find some; seeded from the oldest,
// so that of one day the fixture's first comes first.
void seedHistory(StandInServer& server)
{
    auto userId = dict::string(server.fixture("investor.json"), "userId").value_or("");
    auto list = dict::array(server.fixture("history.json"), "transactions");
    for (auto row = list.rbegin(); row != list.rend(); ++row) {
        auto id = dict::string(*row, "transactionsId").value_or("");
        if (id.empty())
            continue;
        StoredTransaction record { .id = id, .userId = userId, .body = *row, .approved = true };
        record.type = dict::string(*row, "transactionType").value_or("");
        record.status = dict::string(*row, "transactionStatus").value_or("");
        record.day = server.today() - std::chrono::days(dict::integer(*row, "daysAgo").value_or(0));
        server.transactions().seed(std::move(record));
    }
}

// An approved transaction as the history shows it: what its body says, and for what it does
// not say (a transaction the app approved) the catalogue's scheme and the growth or dividend
// option its code ends in.
Dict described(StandInServer const& server, StoredTransaction const& record)
{
    auto const& body = record.body;
    Dict row = Dict::object();
    for (char const* key : { "userTransactionNumber", "folioNumber", "amount", "units", "scheme", "schemeType", "investmentType", "option",
             "action", "dividendReinvestOption" })
        if (auto const* value = dict::member(body, key))
            row[key] = *value;
    auto code = schemeCodeOf(body);
    auto scheme = investorScheme(server, code);
    auto fill = [&row](char const* key, Dict value) {
        if (!row.contains(key))
            row[key] = std::move(value);
    };
    fill("folioNumber", dict::string(body, "folioNo").value_or(""));
    fill("scheme", dict::string(scheme, "schemeName").value_or(""));
    fill("schemeType", dict::string(scheme, "schemeType").value_or(""));
    auto option = !code.empty() && code.back() == 'D' ? "Dividend" : "Growth";
    fill("investmentType", option);
    fill("option", option);
    fill("action", "View Detail");
    // The value as sent: an amount (a SIP's instalment, a flex index's registration), or units.
    for (char const* key : { "installmentAmount", "amountForRegistration", "topupAmount" })
        if (auto amount = dict::number(body, key); amount && !row.contains("amount"))
            row["amount"] = *amount;
    // The units an approval took, where an amount named none.
    if (auto taken = dict::number(body, unitsTakenMember))
        row["units"] = *taken;
    row["transactionsId"] = record.id;
    row["transactionType"] = record.type;
    row["transactionStatus"] = record.status;
    return row;
}

/// The first text of a one-element array (or a plain text); "ALL" and "" match everything.
std::string firstOf(Dict const& params, char const* key)
{
    auto const* value = dict::member(params, key);
    if (value && value->is_array() && !value->empty() && (*value)[0].is_string())
        return (*value)[0].get<std::string>();
    return dict::string(params, key).value_or("");
}

bool matches(StoredTransaction const& record, Dict const& row, Dict const& params)
{
    auto status = firstOf(params, "transactionStatus");
    auto type = firstOf(params, "transactionType");
    if (!status.empty() && status != "ALL" && record.status != status)
        return false;
    if (!type.empty() && type != "ALL" && record.type != type)
        return false;
    if (auto from = parseDate(dict::string(params, "fromDate").value_or("")); from && record.day < *from)
        return false;
    if (auto to = parseDate(dict::string(params, "toDate").value_or("")); to && record.day > *to)
        return false;
    double amount = dict::number(row, "amount").value_or(0);
    if (amount < dict::number(params, "fromAmount").value_or(0))
        return false;
    auto toAmount = dict::number(params, "toAmount").value_or(0);
    return toAmount <= 0 || amount <= toAmount;
}

Dict historyEntry(StoredTransaction const& record, Dict const& row)
{
    Dict entry = Dict::object();
    for (char const* key : { "action", "amount", "units", "folioNumber", "investmentType", "scheme", "schemeType", "transactionStatus",
             "transactionType", "transactionsId" })
        if (auto const* value = dict::member(row, key))
            entry[key] = *value;
    entry["date"] = dateText(record.day);
    return entry;
}

Dict historySummary(StandInServer const& server, StoredTransaction const& record, Dict const& row)
{
    Dict entry = Dict::object();
    for (char const* key : { "userTransactionNumber", "folioNumber", "units", "amount", "option", "action", "dividendReinvestOption" })
        if (auto const* value = dict::member(row, key))
            entry[key] = *value;
    entry["type"] = record.type;
    entry["schemeName"] = dict::string(row, "scheme").value_or("");
    entry["status"] = record.status;
    entry["transactionDate"] = dateText(record.day);
    entry["valueDate"] = dateText(record.day + std::chrono::days(1));
    entry["remarks"] = dict::string(dict::object(server.fixture("history.json"), "remarks"), record.status).value_or("");
    return entry;
}

}

Dict transactionSnapshot(StandInServer& server, std::string const& userId)
{
    // The tiles open the history of the last fifteen days by status: each count is that list's.
    auto const today = server.today();
    auto from = today - std::chrono::days(15);
    std::map<std::string, long long> counts;
    long long all = 0;
    for (auto const& record : server.transactions().approved(userId)) {
        if (record.day < from || record.day > today)
            continue;
        ++counts[record.status];
        ++all;
    }
    return Dict { { "allCount", all }, { "expiredCount", counts["EXPIRED"] }, { "pendingCount", counts["PENDING"] },
        { "processedCount", counts["PROCESSED"] }, { "proposedCount", counts["PROPOSED"] }, { "rejectedCount", counts["REJECTED"] },
        { "reversedCount", counts["REVERSED"] } };
}

Response mailStatement(StandInServer& server, Request const& request, std::string const& userId, bool folioRequired)
{
    if (dict::string(dict::object(request.params, "commonReportCO"), "docDestination") != "email")
        return failure(historyMessage(server, "incomplete"));
    auto folio = dict::string(request.params, "folioNumber").value_or("");
    if ((folioRequired || !folio.empty()) && !ownsFolio(server, userId, folio))
        return failure(historyMessage(server, "unknownFolio"));
    return success(Dict { { "docDestination", "email" } }, historyMessage(server, "mailed"));
}

void addHistoryRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    seedHistory(server);

    // The store's approved transactions, newest first: the fixture's and the app's.
    server.router().add("POST", paths.data("/transaction/list"), server.requireBearer([&server](Request const& request, std::string const& userId) {
        auto window = pageWindow(request.params);
        if (!window)
            return failure(unreadablePageMessage);
        auto page = Dict::array();
        long long count = 0;
        for (auto const& record : server.transactions().approved(userId)) {
            auto row = described(server, record);
            if (!matches(record, row, request.params))
                continue;
            if (window->holds(count))
                page.push_back(historyEntry(record, row));
            ++count;
        }
        return success(Dict { { "totalTransactions", count }, { "transactionList", page } }, historyMessage(server, "success"));
    }));

    server.router().add("POST", paths.data("/transaction/summary"), server.requireBearer([&server](Request const& request, std::string const& userId) {
        auto folio = dict::string(request.params, "folioNumber");
        auto uuid = dict::string(request.params, "uuid");
        auto record = uuid ? server.transactions().find(userId, *uuid) : std::nullopt;
        if (record && record->approved) {
            auto row = described(server, *record);
            if (folio && dict::string(row, "folioNumber") == folio)
                return success(historySummary(server, *record, row), historyMessage(server, "success"));
        }
        return failure(historyMessage(server, "notFound"));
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
