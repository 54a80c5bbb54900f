// SipRoutes.cpp - the SIP flow: the scheme's SIP rules, save and approve over the transaction
// store, the investor's own e-mandate banks and the scheme's non-business dates.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/SchemeCatalogue.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/SystematicPlans.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <vector>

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

/// The investor's own accounts at the banks that offer e-mandate registration (the fixture's
/// "eMandateBankCodes").
std::vector<Dict> eMandateAccounts(StandInServer const& server, std::string const& userId)
{
    auto offering = dict::array(sip(server), "eMandateBankCodes");
    auto accounts = investorBanks(server, userId);
    std::erase_if(accounts, [&offering](Dict const& bank) {
        auto code = dict::string(bank, "bankCode").value_or("");
        return code.empty() || std::ranges::find(offering, Dict(code)) == offering.end();
    });
    return accounts;
}

/// Whether the mandate debits an account of the investor's own: an e-mandate one of
/// `eMandateAccounts` (that bank's account of that number), a one-time mandate one registered for
/// the SIP's folio.
bool ownMandate(StandInServer const& server, std::string const& userId, Dict const& body)
{
    auto mandate = dict::object(body, "bankDetailsForECS");
    if (dict::string(mandate, "paymentOption") == "EC") {
        auto account = dict::string(mandate, "accNumber").value_or("");
        auto bankName = dict::string(mandate, "bankName");
        return std::ranges::any_of(eMandateAccounts(server, userId), [&](Dict const& bank) {
            return !account.empty() && dict::string(bank, "accountNumber") == account && bankName && dict::string(bank, "bankName") == bankName;
        });
    }
    auto payoutId = dict::string(mandate, "payoutId").value_or("");
    auto mandates = dict::array(dict::object(server.fixture("purchase.json"), "mandates"), dict::string(body, "folioNumber").value_or(""));
    return std::ranges::any_of(mandates, [&payoutId](Dict const& each) { return !payoutId.empty() && dict::string(each, "payoutId") == payoutId; });
}

/// An e-mandate bank as the mandate choice lists it, with its biller page on this server so that
/// the demo can follow the link.
Dict eMandateBank(Dict const& bank, std::string const& origin)
{
    auto code = dict::string(bank, "bankCode").value_or("");
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Dict { { "bankName", dict::string(bank, "bankName").value_or("") }, { "bankCode", dict::string(bank, "bankCode").value_or("") },
        { "accountNumber", dict::string(bank, "accountNumber").value_or("") }, { "payoutId", dict::string(bank, "payoutId").value_or("") },
        { "netBankingUrl", origin + "/netbanking/" + code + "/biller" } };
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
    if (!ownMandate(server, userId, body))
        return failure(server.message("sip.json", "notOwnAccount"));
    auto id = server.transactions().keep(userId, body);
    if (!id)
        return failure(server.message("sip.json", "unknownTransaction"));
    server.transactions().approve(userId, *id);
    auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return success(Dict { { "transactionId", *id }, { "trxnNo", *id }, { "srnNo", sipRegistrationNumber(*id) },
                       { "trnxActionFlag", true }, { "transactionInitiateDate", dateText(today) } },
        server.message("sip.json", "approved"));
}

/// Whether the id names a running SIP of the investor in the folio, as the systematic corner
/// lists it: a cancelled, ceased or completed one takes no top-up.
bool approvedSip(StandInServer& server, std::string const& userId, std::string const& folio, std::string const& id)
{
    auto plan = systematicPlan(server, userId, id, "SIP");
    return plan && dict::string(*plan, "folioNumber") == folio && dict::string(*plan, "status") == "ACTIVE";
}

/// The top-up of a running SIP: an approved SIP of the investor's folio, a yearly or half-yearly
/// step and one of that folio's one-time mandates.
Response approveTopUp(StandInServer& server, Request const& request, std::string const& userId)
{
    auto const& body = request.params;
    auto folio = dict::string(body, "folioNumber").value_or("");
    if (!ownsFolio(server, userId, folio))
        return failure(server.message("sip.json", "unknownFolio"));
    if (!approvedSip(server, userId, folio, dict::string(body, "transactionId").value_or("")))
        return failure(server.message("sip.json", "unknownSip"));
    auto step = dict::string(body, "topupFrequency").value_or("");
    if (step != "Y" && step != "H")
        return failure(server.message("sip.json", "noTopUp"));
    if (dict::string(dict::object(body, "bankDetailsForECS"), "paymentOption") != "OTM")
        return failure(server.message("sip.json", "noMandate"));
    if (!ownMandate(server, userId, body))
        return failure(server.message("sip.json", "notOwnAccount"));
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
    // The request names no folio: the bearer's investor is whose banks are listed.
    router.add("GET", paths.data("/bank/list/sip"), server.requireBearer([&server](Request const& request, std::string const& userId) {
        auto banks = Dict::array();
        auto origin = ownOrigin(server, request);
        for (auto const& bank : eMandateAccounts(server, userId))
            banks.push_back(eMandateBank(bank, origin));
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
