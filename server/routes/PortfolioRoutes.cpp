// PortfolioRoutes.cpp - the investor's folio numbers, pages of holdings, latest notifications
// and the dashboard's snapshots.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/HoldingStore.h"
#include "server/Router.h"
#include "server/SchemeCatalogue.h"
#include "server/StandInServer.h"
#include "server/UserStore.h"
#include "server/routes/PageWindow.h"
#include "server/routes/Placeholders.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace server {

namespace {

double cents(double value) { return std::round(value * 100) / 100; }

/// A NAV as the server writes it: four decimals.
std::string navText(double nav)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", nav);
    return text;
}

/// The investor's holdings as the portfolio reply sends them, folio by folio, from the holding
/// store.
class Holdings {
public:
    explicit Holdings(StandInServer& server)
        : server_(server)
    {
    }

    std::vector<Dict> of(std::string const& userId) const
    {
        std::vector<Dict> records;
        for (auto const& folio : investorFolios(server_, userId)) {
            auto folioNumber = dict::string(folio, "folioNumber").value_or("");
            for (auto const& held : dict::array(folio, "holdings")) {
                double units = dict::number(held, "totalCurrentValueUnits").value_or(0);
                double nav = dict::number(held, "currentNavValue").value_or(0);
                double averageNav = dict::number(held, "navAverage").value_or(nav);
                records.push_back(Dict {
                    { "scheme", dict::string(held, "schemeName").value_or("") },
                    { "schemeCode", dict::string(held, "schemeCode").value_or("") },
                    { "schemeType", dict::string(held, "schemeType").value_or("") },
                    { "folioNumber", folioNumber },
                    { "purchaseValue", cents(units * averageNav) },
                    { "currentValue", dict::number(held, "totalCurrentValueAmount").value_or(0) },
                    { "totalUnit", units },
                    { "nav", navText(nav) },
                    { "navAverage", navText(averageNav) },
                    { "irr", dict::number(held, "irr").value_or(0) },
                    { "navDate", server_.holdings().navDate() },
                    { "action", holdingActions(investorScheme(server_, dict::string(held, "schemeCode").value_or("")), held) },
                });
            }
        }
        return records;
    }

    std::string message(char const* key) const { return server_.message("portfolio.json", key); }

private:
    StandInServer& server_;
};

/// The dashboard's investment snapshot over the same holdings as the portfolio: its totals, and
/// per asset class (a tax saver counts as equity) the amount, its share and the three largest
/// schemes.
Dict investmentSnapshot(std::vector<Dict> const& records)
{
    double market = 0;
    double cost = 0;
    std::vector<std::string> const classes { "EQUITY", "DEBT", "LIQUID" };
    std::map<std::string, std::map<std::string, double>> bySchemeOfClass;
    for (auto const& record : records) {
        double value = dict::number(record, "currentValue").value_or(0);
        market += value;
        cost += dict::number(record, "purchaseValue").value_or(0);
        auto type = dict::string(record, "schemeType").value_or("");
        bySchemeOfClass[type == "ELSS" ? "EQUITY" : type][dict::string(record, "scheme").value_or("")] += value;
    }
    auto share = [market](double amount) { return market > 0 ? cents(amount * 100 / market) : 0.0; };
    auto rows = Dict::array();
    for (auto const& name : classes) {
        auto const& schemes = bySchemeOfClass[name];
        if (schemes.empty())
            continue;
        std::vector<std::pair<std::string, double>> ranked(schemes.begin(), schemes.end());
        std::ranges::stable_sort(ranked, std::greater {}, &std::pair<std::string, double>::second);
        double amount = 0;
        auto top = Dict::array();
        for (size_t index = 0; index < ranked.size(); ++index) {
            amount += ranked[index].second;
            if (index < 3)
                top.push_back(Dict { { "schemeName", ranked[index].first }, { "totalAmount", cents(ranked[index].second) } });
        }
        rows.push_back(Dict { { "aumType", name }, { "amount", cents(amount) }, { "percentage", share(amount) }, { "topSchemesList", top } });
    }
    rows.push_back(Dict { { "aumType", "Total" }, { "amount", cents(market) }, { "percentage", market > 0 ? 100.0 : 0.0 } });
    return Dict {
        { "schemeCount", records.size() },
        { "constantDataDTO",
            { { "totalCurrentPercentage", cost > 0 ? cents((market - cost) * 100 / cost) : 0.0 }, { "totalCurrentValue", cents(market) },
                { "totalPurchaseValue", cents(cost) } } },
        { "schemesResponseDTO", { { "aumAndSchemesStatsList", rows } } },
    };
}

}

void addPortfolioRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto holdings = std::make_shared<Holdings>(server);

    // The app sends one empty pair ("?="); any query is accepted.
    // An investor without a folio gets no list, which the app shows as "No Folios found".
    server.router().add("GET", paths.data("/folio/list"), server.requireBearer([holdings, &server](Request const&, std::string const& userId) {
        auto folios = Dict::array();
        for (auto const& folio : investorFolios(server, userId))
            if (auto number = dict::string(folio, "folioNumber"))
                folios.push_back(*number);
        if (folios.empty())
            return success(Dict::object(), holdings->message("noFolios"));
        return success(Dict { { "folioMap", folios } }, holdings->message("folioListMessage"));
    }));

    // A notification of a folio ("folioNumber") is shown only to an investor who holds it; one of
    // a scheme ("schemeCode") only while that folio holds it, named from the holding store
    // ("{scheme}", "{nav}") so that it never names a plan the folio does not hold. The account it
    // names ("{account}") is that folio's first bank, by its last four digits as the flows'
    // masked numbers show it; without a bank it reads without one.
    server.router().add("GET", paths.data("/notification/latest"), server.requireBearer([&server](Request const&, std::string const& userId) {
        auto fixture = server.fixture("notifications.json");
        auto list = Dict::array();
        for (auto notification : dict::array(fixture, "notificationList")) {
            auto folio = dict::string(notification, "folioNumber");
            auto schemeCode = dict::string(notification, "schemeCode");
            if ((folio || schemeCode) && !(folio && ownsFolio(server, userId, *folio)))
                continue;
            auto holding = schemeCode ? server.holdings().holding(*folio, *schemeCode) : Dict::object();
            if (schemeCode && holding.empty())
                continue;
            auto text = dict::string(notification, "description").value_or("");
            std::string account;
            if (text.find("{account}") != std::string::npos) {
                auto banks = folioBanks(server, userId, *folio);
                if (banks.empty()) {
                    text = dict::string(notification, "descriptionWithoutAccount").value_or("");
                } else {
                    auto number = dict::string(banks.front(), "accountNumber").value_or("");
                    account = dict::string(banks.front(), "bankName").value_or("") + " account ending "
                        + number.substr(number.size() - std::min<size_t>(4, number.size()));
                }
            }
            auto const nav = navText(dict::number(holding, "currentNavValue").value_or(0));
            notification["description"] = filled(text, { { "{scheme}", dict::string(holding, "schemeName").value_or("") },
                                                           { "{folio}", folio.value_or("") }, { "{nav}", nav }, { "{account}", account } });
            notification.erase("descriptionWithoutAccount");
            notification.erase("folioNumber");
            notification.erase("schemeCode");
            list.push_back(std::move(notification));
        }
        return success(Dict { { "notificationList", list } }, dict::string(fixture, "message").value_or("Success"));
    }));

    // The dashboard's snapshots: of the portfolio's holdings, and of the history. The dashboard
    // is the tabbed area's first tab: a sign-in that asks for it is past its first one, so the
    // next profile sends the investor straight there.
    auto dashboardMessage = [&server] { return dict::string(server.fixture("dashboard.json"), "message").value_or("Success"); };
    server.router().add("POST", paths.data("/dashboard/widgets/investment"),
        server.requireBearer([&server, holdings, dashboardMessage](Request const&, std::string const& userId) {
            server.users().setFirstSignIn(userId, false);
            return success(investmentSnapshot(holdings->of(userId)), dashboardMessage());
        }));
    server.router().add("GET", paths.data("/transaction/recentSnapshot"),
        server.requireBearer([&server, dashboardMessage](Request const&, std::string const& userId) {
            server.users().setFirstSignIn(userId, false);
            return success(transactionSnapshot(server, userId), dashboardMessage());
        }));

    // The investor's held schemes that moved most over the period, as many as asked for (at most
    // five); none for an investor who holds nothing.
    server.router().add("POST", paths.data("/dashboard/contributorChange"), server.requireBearer([&server, holdings](Request const& request, std::string const& userId) {
        auto fixture = server.fixture("contributors.json");
        auto period = dict::array(dict::object(fixture, "periods"), request.param("frequencyFilter").value_or(""));
        auto held = holdings->of(userId);
        std::erase_if(period, [&held](Dict const& contributor) {
            return std::ranges::none_of(held, [&](Dict const& record) { return dict::string(record, "scheme") == dict::string(contributor, "schemeName"); });
        });
        auto wanted = std::clamp(dict::integer(request.params, "numberOfContributors").value_or(3), 0LL, 5LL);
        // Moved most: the largest change in percent, up or down; ties keep the fixture's order.
        std::ranges::stable_sort(period, std::greater {},
            [](Dict const& contributor) { return std::abs(dict::number(contributor, "percentChangeInNav").value_or(0)); });
        auto list = Dict::array();
        for (size_t index = 0; index < period.size() && static_cast<long long>(index) < wanted; ++index)
            list.push_back(period[index]);
        return success(Dict { { "contributorList", list } }, dict::string(fixture, "message").value_or("Success"));
    }));

    // Pages of holdings: of one folio when the body names one, of every folio otherwise,
    // narrowed to a scheme type unless it is "ALL".
    server.router().add("POST", paths.data("/folio/portfolio"), server.requireBearer([holdings](Request const& request, std::string const& userId) {
        auto const* folio = dict::member(request.params, "folioNumber");
        auto schemeType = request.param("schemeType").value_or("ALL");
        auto window = pageWindow(request.params);
        if (!window)
            return failure(unreadablePageMessage);
        std::vector<Dict> chosen;
        double cost = 0;
        double market = 0;
        for (auto& record : holdings->of(userId)) {
            if (folio && (!folio->is_string() || dict::string(record, "folioNumber") != folio->get<std::string>()))
                continue;
            if (schemeType != "ALL" && dict::string(record, "schemeType") != schemeType)
                continue;
            cost += dict::number(record, "purchaseValue").value_or(0);
            market += dict::number(record, "currentValue").value_or(0);
            record.erase("schemeType");
            chosen.push_back(std::move(record));
        }
        auto page = Dict::array();
        for (size_t row = 0; row < chosen.size(); ++row)
            if (window->holds(static_cast<long long>(row)))
                page.push_back(chosen[row]);
        return success(
            Dict {
                { "count", chosen.size() },
                { "portfolioConstantDataDTO", { { "totalCurrentValue", cents(market) }, { "totalPurchaseValue", cents(cost) } } },
                { "portfolioDTOs", page },
            },
            holdings->message("message"));
    }));
}

}
