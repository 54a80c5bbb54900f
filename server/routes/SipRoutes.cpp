// SipRoutes.cpp - the SIP flow: the scheme's SIP rules, save and approve over the transaction
// store, the e-mandate banks and the scheme's non-business dates.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/SchemeCatalogue.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <chrono>
#include <string>

namespace server {

namespace {

Dict sip(StandInServer const& server)
{
    return server.fixture("sip.json");
}

Dict sipScheme(StandInServer const& server, std::string const& schemeCode)
{
    return catalogueSchemeOpenFor(server, schemeCode, "sip");
}

/// Growth from the code's last letter; a few dividend schemes pay out only.
Response schemeRules(StandInServer const& server, Request const& request)
{
    auto code = request.param("schemeCode").value_or("");
    auto found = sipScheme(server, code);
    if (found.empty())
        return failure(server.message("sip.json", "unknownScheme"));
    auto fixture = sip(server);
    Dict rules = dict::object(fixture, "sipRules");
    bool growth = code.back() == 'G';
    bool payoutOnly = false;
    for (auto const& each : dict::array(fixture, "payoutOnlySchemes"))
        payoutOnly = payoutOnly || each == code;
    rules["isGrowth"] = growth;
    rules["schemeType"] = dict::string(found, "schemeType").value_or("");
    rules["dividendReinvestmentApplicable"] = !growth && !payoutOnly;
    rules["dividendPayoutApplicable"] = !growth;
    return success(rules);
}

Response approveSip(StandInServer& server, Request const& request, std::string const& userId)
{
    auto const& body = request.params;
    if (!ownsFolio(server, userId, dict::string(body, "folioNumber").value_or("")))
        return failure(server.message("sip.json", "unknownFolio"));
    if (sipScheme(server, dict::string(body, "schemeCode").value_or("")).empty())
        return failure(server.message("sip.json", "unknownScheme"));
    if (dict::number(body, "installmentAmount").value_or(0) <= 0)
        return failure(server.message("sip.json", "noAmount"));
    if (!dict::string(body, "sipDate") || !dict::string(body, "toDate"))
        return failure(server.message("sip.json", "noDates"));
    auto mode = dict::string(dict::object(body, "bankDetailsForECS"), "paymentOption").value_or("");
    if (mode != "OTM" && mode != "EC")
        return failure(server.message("sip.json", "noMandate"));
    auto id = server.transactions().keep(userId, body);
    if (!id)
        return failure(server.message("sip.json", "unknownTransaction"));
    server.transactions().approve(userId, *id);
    auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return success(Dict { { "transactionId", *id }, { "trxnNo", *id }, { "srnNo", "SRN" + id->substr(1) + "0042" },
                       { "trnxActionFlag", true }, { "transactionInitiateDate", dateText(today) } },
        server.message("sip.json", "approved"));
}

/// The top-up of a running SIP: the investor's folio, a plan amount, a yearly or half-yearly
/// step and a one-time mandate.
Response approveTopUp(StandInServer& server, Request const& request, std::string const& userId)
{
    auto const& body = request.params;
    if (!ownsFolio(server, userId, dict::string(body, "folioNumber").value_or("")))
        return failure(server.message("sip.json", "unknownFolio"));
    if (dict::string(body, "transactionId").value_or("").empty())
        return failure(server.message("sip.json", "unknownTransaction"));
    auto step = dict::string(body, "topupFrequency").value_or("");
    if (step != "Y" && step != "H")
        return failure(server.message("sip.json", "noTopUp"));
    if (dict::string(dict::object(body, "bankDetailsForECS"), "paymentOption") != "OTM")
        return failure(server.message("sip.json", "noMandate"));
    auto id = server.transactions().keep(userId, body);
    if (!id)
        return failure(server.message("sip.json", "unknownTransaction"));
    server.transactions().approve(userId, *id);
    return success(Dict { { "transactionId", *id }, { "trxnNo", *id }, { "trnxActionFlag", true } }, server.message("sip.json", "toppedUp"));
}

/// Weekends and the fixture's holidays of the next 120 days, and today.
Response nonBusinessDates(StandInServer const& server, Request const& request)
{
    if (request.queryItem("schemeCode").value_or("").empty())
        return failure(server.message("sip.json", "noSchemeCode"));
    auto fixture = sip(server);
    auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    auto dates = Dict::array();
    for (int offset = 0; offset < 120; ++offset) {
        auto day = today + std::chrono::days(offset);
        std::chrono::weekday weekday(day);
        auto text = dateText(day);
        bool holiday = weekday == std::chrono::Saturday || weekday == std::chrono::Sunday;
        for (auto const& each : dict::array(fixture, "holidays"))
            holiday = holiday || (each.is_string() && text.starts_with(each.get<std::string>()));
        if (holiday)
            dates.push_back(text);
    }
    return success(Dict { { "nonBuisnessDates", dates }, { "currentDate", dateText(today) } });
}

}

void addSipRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    router.add("POST", paths.data("/schemeValidation/sip"),
        server.requireBearer([&server](Request const& request, std::string const&) { return schemeRules(server, request); }));
    router.add("POST", paths.data("/transaction/sip/save"),
        server.requireBearer(savedOnce(server, "/transaction/sip/save", [&server](Request const& request, std::string const& userId, SaveKeeper const& keep) {
            if (!ownsFolio(server, userId, request.param("folioNumber").value_or("")))
                return failure(server.message("sip.json", "unknownFolio"));
            if (alreadySubmitted(server, userId, request.params))
                return failure(alreadySubmittedMessage);
            auto id = keep(request.params);
            if (!id)
                return failure(server.message("sip.json", "unknownTransaction"));
            return success(Dict { { "transactionId", *id }, { "trnxActionFlag", true } }, server.message("sip.json", "saved"));
        })));
    router.add("POST", paths.data("/transaction/sip/approve"),
        server.requireBearer(approvedOnce(server, "/transaction/sip/approve",
            [&server](Request const& request, std::string const& userId) { return approveSip(server, request, userId); })));
    router.add("POST", paths.data("/transaction/existing/sip/topup/approve"),
        server.requireBearer(approvedOnce(server, "/transaction/existing/sip/topup/approve",
            [&server](Request const& request, std::string const& userId) { return approveTopUp(server, request, userId); })));
    router.add("GET", paths.data("/bank/list/sip"), server.requireBearer([&server](Request const& request, std::string const&) {
        // The biller pages are on this server, so the demo can follow the link.
        auto banks = Dict::array();
        auto host = "https://" + request.header("Host").value_or("localhost");
        for (auto bank : dict::array(sip(server), "emandateBanks")) {
            if (auto path = dict::string(bank, "netBankingUrl"))
                bank["netBankingUrl"] = host + *path;
            banks.push_back(bank);
        }
        return success(Dict { { "bankList", banks } });
    }));
    router.add("GET", paths.data("/nonBusinessDate"),
        server.requireBearer([&server](Request const& request, std::string const&) { return nonBusinessDates(server, request); }));
    // The net-banking page an e-mandate's biller registration starts from.
    router.add("GET", "/netbanking/*", [](Request const&) {
        return Response::text(200,
            "<!DOCTYPE html><html><head><meta name=\"viewport\" content=\"width=device-width\"><title>Net banking</title></head>"
            "<body><h1>Net banking</h1><p>Sign in to add ZORV Mutual Fund as a biller.</p></body></html>",
            "text/html;charset=UTF-8");
    });
}

}
