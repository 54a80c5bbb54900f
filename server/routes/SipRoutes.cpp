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
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>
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

/// The scheme's SIP rules, growth from the code's last letter and a few dividend schemes paying out
/// only; none for a scheme unknown or not open for SIP. What the rules route answers and the
/// approvals hold the instalment and its top-up to.
std::optional<Dict> sipRulesOf(StandInServer const& server, std::string const& code)
{
    auto found = sipScheme(server, code);
    if (found.empty())
        return std::nullopt;
    auto fixture = sip(server);
    Dict rules = dict::object(fixture, "sipRules");
    bool growth = !code.empty() && code.back() == 'G';
    bool payoutOnly = false;
    for (auto const& each : dict::array(fixture, "payoutOnlySchemes"))
        payoutOnly = payoutOnly || each == code;
    rules["isGrowth"] = growth;
    rules["schemeType"] = dict::string(found, "schemeType").value_or("");
    rules["dividendReinvestmentApplicable"] = !growth && !payoutOnly;
    rules["dividendPayoutApplicable"] = !growth;
    return rules;
}

Response schemeRules(StandInServer const& server, Request const& request)
{
    auto rules = sipRulesOf(server, request.param("schemeCode").value_or(""));
    if (!rules)
        return failure(server.message("sip.json", "unknownScheme"));
    return success(*rules);
}

std::string sipSays(StandInServer const& server, char const* key)
{
    return server.message("sip.json", key);
}

/// "12.5": a percentage as the messages name it.
std::string percentText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

/// How a refusal of a figure off its limits names them: its messages' keys and the figure's text.
struct LimitWords {
    char const* belowMinimum;
    char const* offMultiple;
    char const* placeholder;
    std::string (*text)(double);
};
constexpr LimitWords instalmentWords { "belowMinimum", "offMultiple", "{amount}", rupees };
constexpr LimitWords topUpAmountWords { "topUpBelowMinimum", "topUpOffMultiple", "{amount}", rupees };
constexpr LimitWords topUpPercentageWords { "topUpBelowMinimumPercentage", "topUpOffPercentageMultiple", "{percentage}", percentText };

/// A figure at least the rules' minimum and a whole multiple of their multiple, as the SIP pages'
/// amount check judges it (an absent minimum is 0, an absent multiple 1).
std::optional<std::string> offLimits(StandInServer const& server, Dict const& rules, double value, std::string const& minimumKey,
    std::string const& multipleKey, LimitWords const& words)
{
    double const minimum = limitFigure(rules, minimumKey.c_str()).value_or(0);
    double const multiple = limitFigure(rules, multipleKey.c_str()).value_or(1);
    if (value < minimum)
        return filledIn(sipSays(server, words.belowMinimum), words.placeholder, words.text(minimum));
    if (multiple > 0 && std::fmod(value, multiple) != 0)
        return filledIn(sipSays(server, words.offMultiple), words.placeholder, words.text(multiple));
    return std::nullopt;
}

/// The instalment within the limits of its frequency, as the instalment page judges it: at least
/// the minimum, a whole multiple.
std::optional<std::string> instalmentRefusal(StandInServer const& server, Dict const& rules, Dict const& body)
{
    static constexpr std::pair<std::string_view, std::string_view> prefixes[] = { { "BZ", "daily" }, { "OM", "mon" }, { "Q", "quarterly" } };
    auto frequency = dict::string(body, "frequency").value_or("");
    auto prefix = std::ranges::find(prefixes, std::string_view(frequency), &std::pair<std::string_view, std::string_view>::first);
    if (prefix == std::end(prefixes))
        return sipSays(server, "noFrequency");
    auto amount = dict::number(body, "installmentAmount");
    if (!amount || !wholePaise(*amount))
        return sipSays(server, "notAnAmount");
    auto const frequencyPrefix = std::string(prefix->second);
    return offLimits(server, rules, *amount, frequencyPrefix + "MinAmt", frequencyPrefix + "AmtMultiples", instalmentWords);
}

/// Where a top-up's figures are in the body: the top-up of a running SIP names them at the top,
/// a new SIP's under its "topupDetails".
struct TopUpKeys {
    char const* frequency;
    char const* amount;
    char const* percentage;
    char const* capAmount;
    char const* capMonth;
};
constexpr TopUpKeys runningSipTopUp { "topupFrequency", "topupAmount", "topupPercentage", "topupCapAmount", "topupCapMonthYear" };
constexpr TopUpKeys newSipTopUp { "frequency", "amount", "percentage", "capAmount", "capMonthYear" };

/// The SIP a top-up raises, as `noTopUpReason` judges it, and its instalment.
struct ToppedUpSip {
    TopUpSip sip;
    double instalment = 0;
};

/// The day `months` calendar months on, the last of its month when it has no such day.
std::chrono::sys_days monthsOn(std::chrono::sys_days day, int months)
{
    std::chrono::year_month_day date { day };
    auto moved = date.year() / date.month() + std::chrono::months(months);
    auto last = std::chrono::year_month_day_last(moved.year(), std::chrono::month_day_last(moved.month())).day();
    return std::chrono::sys_days(moved.year() / moved.month() / std::min(date.day(), last));
}

/// A top-up as the top-up form judges it, of a SIP that can take one (its caller asks
/// `noTopUpReason`): a yearly or half-yearly step; an amount (at least the scheme's top-up
/// minimum, in its multiple) or a percentage (likewise, at most 100); a cap amount (at least the
/// instalment after the first step) or a cap month (from the start plus the step to the SIP's end).
std::optional<std::string> topUpRefusal(StandInServer const& server, Dict const& rules, ToppedUpSip const& plan, Dict const& topUp,
    TopUpKeys const& keys)
{
    auto step = dict::string(topUp, keys.frequency).value_or("");
    if (step != "Y" && step != "H")
        return sipSays(server, "noTopUp");
    // The form sends a figure it cleared as an empty text.
    auto sent = [&topUp](char const* key) {
        auto const* value = dict::member(topUp, key);
        return value && !(value->is_string() && value->get_ref<std::string const&>().empty());
    };
    if (sent(keys.amount) == sent(keys.percentage))
        return sipSays(server, "noTopUpStep");
    double capMinimum = 0;
    if (sent(keys.amount)) {
        auto amount = dict::number(topUp, keys.amount);
        if (!amount || !wholePaise(*amount))
            return sipSays(server, "topUpNotAnAmount");
        if (auto refused = offLimits(server, rules, *amount, "topupMinAmt", "topupAmtMultples", topUpAmountWords))
            return refused;
        capMinimum = plan.instalment + *amount;
    } else {
        auto percentage = dict::number(topUp, keys.percentage);
        if (!percentage || !std::isfinite(*percentage) || !(*percentage > 0) || *percentage > 100)
            return sipSays(server, "topUpNotAPercentage");
        if (auto refused = offLimits(server, rules, *percentage, "topupMinPercentage", "topupPercentageMultples", topUpPercentageWords))
            return refused;
        capMinimum = plan.instalment * (1 + *percentage / 100);
    }
    if (sent(keys.capAmount) == sent(keys.capMonth))
        return sipSays(server, "noCap");
    if (sent(keys.capAmount)) {
        auto cap = dict::number(topUp, keys.capAmount);
        if (!cap || !wholePaise(*cap))
            return sipSays(server, "capNotAnAmount");
        // In paise, so that 1,000 raised by 10 % is 1,100.00 and not a hair more.
        if (std::llround(*cap * 100) < std::llround(capMinimum * 100))
            return filledIn(sipSays(server, "capBelowMinimum"), "{amount}", rupees(capMinimum));
        return std::nullopt;
    }
    auto month = parseDate(dict::string(topUp, keys.capMonth).value_or(""));
    auto start = parseDate(plan.sip.startDate);
    auto end = parseDate(plan.sip.endDate);
    if (!month || !start || !end)
        return sipSays(server, "noCap");
    auto from = monthsOn(*start, step == "Y" ? 12 : 6);
    if (*month < from || *month > *end)
        return filledIn(filledIn(sipSays(server, "capMonthOutside"), "{from}", dateText(from)), "{to}", dateText(*end));
    return std::nullopt;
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
    auto mandates = oneTimeMandates(server, dict::string(body, "folioNumber").value_or(""));
    return std::ranges::any_of(mandates, [&payoutId](Dict const& each) { return !payoutId.empty() && dict::string(each, "payoutId") == payoutId; });
}

/// Why the SIP's own one-time mandate (`ownMandate`) cannot pay for `use`.
std::optional<std::string> otmRefusal(StandInServer const& server, Dict const& body, MandateUse const& use)
{
    return mandateRefusal(server, dict::string(body, "folioNumber").value_or(""),
        dict::string(dict::object(body, "bankDetailsForECS"), "payoutId").value_or(""), use);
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
    auto rules = sipRulesOf(server, dict::string(body, "schemeCode").value_or(""));
    if (!rules)
        return failure(server.message("sip.json", "unknownScheme"));
    if (!dict::member(body, "installmentAmount"))
        return failure(server.message("sip.json", "noAmount"));
    if (auto refused = instalmentRefusal(server, *rules, body))
        return failure(*refused);
    if (!dict::string(body, "sipDate") || !dict::string(body, "toDate"))
        return failure(server.message("sip.json", "noDates"));
    if (dict::boolean(body, "sipTopupEnabled").value_or(false)) {
        // Its top-up is paid by the SIP's own mandate, judged below.
        ToppedUpSip const plan { TopUpSip { dict::string(body, "folioNumber").value_or(""), dict::string(body, "frequency").value_or(""),
                                     dict::string(body, "sipDate").value_or(""), dict::string(body, "toDate").value_or(""), TopUpPayment::sipsOwnMandate },
            dict::number(body, "installmentAmount").value_or(0) };
        if (auto reason = noTopUpReason(server, plan.sip))
            return failure(sipSays(server, reason->c_str()));
        if (auto refused = topUpRefusal(server, *rules, plan, dict::object(body, "topupDetails"), newSipTopUp))
            return failure(*refused);
    }
    auto mode = dict::string(dict::object(body, "bankDetailsForECS"), "paymentOption").value_or("");
    if (mode != "OTM" && mode != "EC")
        return failure(server.message("sip.json", "noMandate"));
    if (!ownMandate(server, userId, body))
        return failure(server.message("sip.json", "notOwnAccount"));
    if (mode == "OTM") {
        // A SIP's end that cannot be read is not shown to come before the mandate's expiry.
        MandateUse const use { dict::number(body, "installmentAmount"),
            parseDate(dict::string(body, "toDate").value_or("")).value_or(std::chrono::sys_days::max()),
            dict::string(body, "frequency") == "BZ" };
        if (auto refused = otmRefusal(server, body, use))
            return failure(*refused);
    }
    auto id = server.transactions().keep(userId, body);
    if (!id)
        return failure(server.message("sip.json", "unknownTransaction"));
    server.transactions().approve(userId, *id);
    return success(Dict { { "transactionId", *id }, { "trxnNo", *id }, { "srnNo", sipRegistrationNumber(*id) },
                       { "trnxActionFlag", true }, { "transactionInitiateDate", dateText(server.today()) } },
        server.message("sip.json", "approved"));
}

/// The running SIP of the investor in the folio that the id names, as the systematic corner lists
/// it: a cancelled, ceased or completed one takes no top-up.
std::optional<Dict> runningSip(StandInServer& server, std::string const& userId, std::string const& folio, std::string const& id)
{
    auto plan = systematicPlan(server, userId, id, "SIP");
    if (!plan || dict::string(*plan, "folioNumber") != folio || dict::string(*plan, "status") != "ACTIVE")
        return std::nullopt;
    return plan;
}

/// The top-up of a running SIP: an approved SIP of the investor's folio that can take one (a
/// one-time mandate on the folio among what that asks), a top-up within its scheme's limits, and
/// one of that folio's one-time mandates.
Response approveTopUp(StandInServer& server, Request const& request, std::string const& userId)
{
    auto const& body = request.params;
    auto folio = dict::string(body, "folioNumber").value_or("");
    if (!ownsFolio(server, userId, folio))
        return failure(server.message("sip.json", "unknownFolio"));
    auto plan = runningSip(server, userId, folio, dict::string(body, "transactionId").value_or(""));
    if (!plan)
        return failure(server.message("sip.json", "unknownSip"));
    // The corner's own rule: a top-up only where it offers "TopUp".
    if (auto reason = noTopUpReason(server, *plan))
        return failure(sipSays(server, reason->c_str()));
    auto code = dict::string(*plan, "schemeCode").value_or("");
    auto rules = sipRulesOf(server, code).value_or(dict::object(sip(server), "sipRules"));
    ToppedUpSip const toppedUp { TopUpSip { folio, dict::string(*plan, "frequency").value_or(""), dict::string(*plan, "startDate").value_or(""),
                                     dict::string(*plan, "endDate").value_or(""), TopUpPayment::folioMandate },
        dict::number(*plan, "amount").value_or(0) };
    if (auto refused = topUpRefusal(server, rules, toppedUp, body, runningSipTopUp))
        return failure(*refused);
    if (dict::string(dict::object(body, "bankDetailsForECS"), "paymentOption") != "OTM")
        return failure(server.message("sip.json", "noMandate"));
    if (!ownMandate(server, userId, body))
        return failure(server.message("sip.json", "notOwnAccount"));
    // Not held to the mandate's maximum, which the top-up form does not ask.
    if (auto refused = otmRefusal(server, body, MandateUse {}))
        return failure(*refused);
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
    auto const today = server.today();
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
