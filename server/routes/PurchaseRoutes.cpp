// PurchaseRoutes.cpp - the purchase flow: scheme rules, save and approve over the transaction
// store, the payment banks and mandates, the TPV accounts, the UPI check, and the stand-in
// payment gateway the approved online payments go to.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/HoldingStore.h"
#include "server/Router.h"
#include "server/SchemeCatalogue.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace server {

namespace {

Dict purchase(StandInServer const& server)
{
    return server.fixture("purchase.json");
}

/// The scheme's purchase rules for the folio: minimums of a first and an additional purchase,
/// `addlPurchase` when the folio holds it, growth or dividend from the code's last letter; none for
/// a scheme unknown or not open for purchase. What the rules route answers and the approval holds
/// the amount to.
std::optional<Dict> purchaseRulesOf(StandInServer const& server, std::string const& code, std::string const& folio)
{
    auto found = investorScheme(server, code);
    if (found.empty() || !openFor(found, "purchase"))
        return std::nullopt;
    Dict rules = dict::object(purchase(server), "purchaseRules");
    bool growth = !code.empty() && code.back() == 'G';
    rules["addlPurchase"] = !server.holdings().holding(folio, code).empty();
    rules["isGrowth"] = growth;
    rules["schemeType"] = dict::string(found, "schemeType").value_or("");
    rules["dividendReinvestmentApplicable"] = !growth;
    rules["dividendPayoutApplicable"] = !growth;
    return rules;
}

Response schemeRules(StandInServer const& server, Request const& request, std::string const& userId)
{
    auto folio = request.param("folioNo").value_or("");
    auto rules = purchaseRulesOf(server, request.param("schemeCode").value_or(""), folio);
    if (!rules)
        return failure(server.message("purchase.json", "unknownScheme"));
    if (!folio.empty() && !ownsFolio(server, userId, folio))
        return failure(server.message("purchase.json", "unknownFolio"));
    return success(*rules);
}

/// The amount as the scheme page judges it: whole paise, at least the minimum of a first or an
/// additional purchase; there is no maximum or multiple.
std::optional<std::string> amountRefusal(StandInServer const& server, Dict const& rules, Dict const& body)
{
    auto amount = dict::number(body, "amount");
    if (!amount || !wholePaise(*amount))
        return server.message("purchase.json", "notAnAmount");
    bool additional = dict::boolean(rules, "addlPurchase").value_or(false);
    double minimum = limitFigure(rules, additional ? "minAddlPurchaseAmt" : "minFirstPurchaseAmt").value_or(0);
    if (*amount < minimum)
        return filledIn(server.message("purchase.json", "belowMinimum"), "{amount}", rupees(minimum));
    return std::nullopt;
}

std::string amountText(Dict const& body)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", dict::number(body, "amount").value_or(0));
    return text;
}

/// The banks the investor is offered to pay a scheme by net banking, liquid or not: the gateway's
/// (fewer for a liquid scheme), then the investor's own folios' banks not listed yet, each TPV
/// (paid from the folio's account there). The request names no folio, so every folio's banks.
/// What "/bank/list" answers and the approvals judge a net-banking payment by.
std::vector<Dict> netBankingBanks(StandInServer const& server, std::string const& userId, bool liquid)
{
    auto banks = dict::array(purchase(server), liquid ? "liquidNetBankingBanks" : "netBankingBanks");
    for (auto const& own : investorBanks(server, userId)) {
        auto code = dict::string(own, "bankCode").value_or("");
        bool listed = std::ranges::any_of(banks, [&code](Dict const& bank) { return dict::string(bank, "bankCode") == code; });
        if (!code.empty() && !listed)
            banks.push_back(Dict { { "bankCode", code }, { "bankName", dict::string(own, "bankName").value_or("") }, { "tpvEnableFlag", "Y" },
                { "gateWayVendor", "BILLDESK" }, { "accountNumber", "" } });
    }
    return banks;
}

/// Why a net-banking payment of the purchase is refused: no bank, or one `netBankingBanks` does
/// not offer the investor for the scheme; at a TPV bank (by the list's flag, never the request's)
/// no account, or one that is not the folio's own at that bank. None when it may be paid.
std::optional<std::string> netBankingRefusal(StandInServer const& server, std::string const& userId, Dict const& rules, Dict const& body)
{
    auto code = dict::string(dict::object(body, "paymentInfo"), "bankCode").value_or("");
    if (code.empty())
        return server.message("purchase.json", "noBank");
    auto banks = netBankingBanks(server, userId, dict::string(rules, "schemeType") == "LIQUID");
    auto bank = std::ranges::find_if(banks, [&code](Dict const& each) { return dict::string(each, "bankCode") == code; });
    if (bank == banks.end())
        return server.message("purchase.json", "bankNotOffered");
    if (dict::string(*bank, "tpvEnableFlag") != "Y")
        return std::nullopt;
    auto accounts = folioBanks(server, userId, dict::string(body, "folioNumber").value_or(""));
    std::erase_if(accounts, [&code](Dict const& each) { return dict::string(each, "bankCode") != code; });
    if (accounts.empty())
        return server.message("purchase.json", "noAccounts");
    auto account = dict::string(body, "accountNumber").value_or("");
    if (account.empty())
        return server.message("purchase.json", "noAccount");
    if (std::ranges::none_of(accounts, [&account](Dict const& each) { return dict::string(each, "accountNumber") == account; }))
        return server.message("purchase.json", "notFolioAccount");
    return std::nullopt;
}

Response approvePurchase(StandInServer& server, Request const& request, std::string const& userId)
{
    auto const& body = request.params;
    if (!ownsFolio(server, userId, dict::string(body, "folioNumber").value_or("")))
        return failure(server.message("purchase.json", "unknownFolio"));
    auto rules = purchaseRulesOf(server, dict::string(body, "schemeCode").value_or(""), dict::string(body, "folioNumber").value_or(""));
    if (!rules)
        return failure(server.message("purchase.json", "unknownScheme"));
    if (auto refused = amountRefusal(server, *rules, body))
        return failure(*refused);
    auto payment = dict::object(body, "paymentInfo");
    auto mode = dict::string(payment, "paymentMode").value_or("");
    if (mode.empty())
        return failure(server.message("purchase.json", "noPaymentMode"));
    // The modes of the app's payment pages, as the app spells them: net banking (a debit card
    // too), NEFT/RTGS, the fund transfer and the one-time mandate.
    static constexpr std::string_view paymentModes[] = { "WEB", "RTGS", "ZORV", "OTM" };
    if (std::ranges::find(paymentModes, std::string_view(mode)) == std::end(paymentModes))
        return failure(server.message("purchase.json", "unknownPaymentMode"));
    if (mode == "WEB") {
        if (auto refused = netBankingRefusal(server, userId, *rules, body))
            return failure(*refused);
    }
    if (mode == "OTM") {
        MandateUse const use { dict::number(body, "amount"), std::nullopt };
        if (auto refused = mandateRefusal(server, dict::string(body, "folioNumber").value_or(""), dict::string(payment, "payoutId").value_or(""), use))
            return failure(*refused);
    }
    auto& store = server.transactions();
    auto const known = dict::string(body, "id");
    auto const saved = known ? store.find(userId, *known) : std::nullopt;
    // An approved one gets here only when its payment did not complete (`paidAnotherWay`): the
    // purchase is recorded again with the new payment's details.
    auto id = saved && saved->approved ? (store.reapprove(userId, *known, body) ? known : std::nullopt) : store.keep(userId, body);
    if (!id)
        return failure(server.message("purchase.json", "unknownTransaction"));
    store.approve(userId, *id);
    Dict data { { "transactionId", *id }, { "trxnNo", *id }, { "trnxActionFlag", true },
        { "transactionInitiateDate", "12-Dec-2026" } };
    if (mode == "WEB") {
        // A direct-fetch vendor takes a page address; the posting vendors a message, whose
        // "&", "=", "+" and "%" must reach the gateway as they are.
        if (dict::string(payment, "webMode") == "BILLJUNCTION")
            data["data"] = ownOrigin(server, request) + "/pgidsk/PGIDirectPay?ref=" + *id;
        else
            data["data"] = "ref=" + *id + "&amt=" + amountText(body) + "&sig=zorv+demo%";
    }
    return success(data, server.message("purchase.json", "approved"));
}

/// The same purchase as the approved one, with another payment, where the approved payment is
/// made after the approval (at the gateway) and so is not known to have completed: each payment
/// mode's approval is a request of its own.
bool paidAnotherWay(Request const& request, StoredTransaction const& approved)
{
    auto mode = dict::string(dict::object(approved.body, "paymentInfo"), "paymentMode");
    if (mode != "WEB")
        return false;
    auto purchaseOnly = [](Dict body) {
        if (!body.is_object())
            return Dict::object();
        for (auto const* member : { "id", "paymentInfo", "accountNumber", "tpvEnableFlag", approvalKeyMember })
            body.erase(member);
        return body;
    };
    auto const& body = request.params;
    return purchaseOnly(body) == purchaseOnly(approved.body)
        && dict::object(body, "paymentInfo") != dict::object(approved.body, "paymentInfo");
}

Response bankList(Dict const& banks)
{
    return success(Dict { { "bankList", banks.is_array() ? banks : Dict::array() } });
}

std::string escapeHtml(std::string const& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

/// The gateway's page: what it received, and a "Pay" link to the app's return path.
Response gatewayPage(StandInServer const& server, std::string const& reference)
{
    auto gateway = dict::object(purchase(server), "gateway");
    // The app's "HomePath": reaching it ends the app's gateway page.
    auto homePath = dict::string(gateway, "homePath").value_or("/payment/home");
    std::string page = "<!DOCTYPE html><html><head><meta name=\"viewport\" content=\"width=device-width\"><title>"
        + escapeHtml(dict::string(gateway, "title").value_or("Gateway")) + "</title></head><body><h1>"
        + escapeHtml(dict::string(gateway, "title").value_or("Gateway")) + "</h1><p style=\"overflow-wrap:anywhere\">Payment reference: "
        + escapeHtml(reference) + "</p><p>" + escapeHtml(dict::string(gateway, "note").value_or("")) + "</p><p><a href=\""
        + homePath + "?status=success\">Pay</a></p></body></html>";
    return Response::text(200, page, "text/html;charset=UTF-8");
}

}

void addPurchaseRoutes(StandInServer& server)
{
    auto const& paths = server.paths();
    auto& router = server.router();
    router.add("POST", paths.data("/schemeValidation/purchase"),
        server.requireBearer([&server](Request const& request, std::string const& userId) {
            return schemeRules(server, request, userId);
        }));
    router.add("POST", paths.data("/transaction/purchase/save"),
        server.requireBearer(savedOnce(server, "/transaction/purchase/save", [&server](Request const& request, std::string const& userId, SaveKeeper const& keep) {
            if (!ownsFolio(server, userId, request.param("folioNumber").value_or("")))
                return failure(server.message("purchase.json", "unknownFolio"));
            if (alreadySubmitted(server, userId, request.params))
                return failure(alreadySubmittedMessage);
            auto id = keep(request.params);
            if (!id)
                return failure(server.message("purchase.json", "unknownTransaction"));
            return success(Dict { { "transactionId", *id }, { "trnxActionFlag", true } }, server.message("purchase.json", "saved"));
        })));
    router.add("POST", paths.data("/transaction/purchase/approve"),
        server.requireBearer(approvedOnce(
            server, "/transaction/purchase/approve",
            [&server](Request const& request, std::string const& userId) { return approvePurchase(server, request, userId); },
            paidAnotherWay)));
    router.add("POST", paths.data("/bank/list"), server.requireBearer([&server](Request const& request, std::string const& userId) {
        bool liquid = dict::boolean(request.params, "liquidSchemeFlag").value_or(false);
        return bankList(Dict(netBankingBanks(server, userId, liquid)));
    }));
    router.add("GET", paths.data("/bank/list/*"), server.requireBearer([&server](Request const& request, std::string const&) {
        auto remainder = request.pathRemainder;
        auto card = remainder.substr(0, remainder.find('/'));
        auto debit = dict::object(purchase(server), "debitBanks");
        auto const* banks = dict::member(debit, card);
        return bankList(banks ? *banks : Dict::array());
    }));
    // The folio's own accounts at that bank: a TPV payment comes from one of them.
    router.add("POST", paths.data("/bank/account"), server.requireBearer([&server](Request const& request, std::string const& userId) {
        auto folio = request.param("folioNumber").value_or("");
        if (!ownsFolio(server, userId, folio))
            return failure(server.message("purchase.json", "unknownFolio"));
        auto code = request.param("bankCode").value_or("");
        auto accounts = Dict::array();
        for (auto const& bank : folioBanks(server, userId, folio))
            if (!code.empty() && dict::string(bank, "bankCode") == code)
                accounts.push_back(dict::string(bank, "accountNumber").value_or(""));
        if (accounts.empty())
            return failure(server.message("purchase.json", "noAccounts"));
        return success(Dict { { "accountNumbers", accounts } });
    }));
    router.add("POST", paths.data("/folio/otm"), server.requireBearer([&server](Request const& request, std::string const& userId) {
        auto folio = request.param("folioNo").value_or("");
        if (!ownsFolio(server, userId, folio))
            return failure(server.message("purchase.json", "unknownFolio"));
        return bankList(Dict(usableMandates(server, folio)));
    }));
    router.add("POST", paths.data("/upi/check/virtualAddress"), server.requireBearer([&server](Request const& request, std::string const&) {
        auto name = dict::string(dict::object(purchase(server), "virtualAddresses"), request.param("virtualAddress").value_or(""));
        if (!name)
            return success(Dict { { "valid", false } }, server.message("purchase.json", "unknownAddress"));
        return success(Dict { { "valid", true }, { "name", *name } });
    }));

    auto posted = [&server](Request const& request) {
        return gatewayPage(server, request.param("msg").value_or(""));
    };
    router.add("POST", "/pgidsk/PGICommonGateway", posted);
    router.add("POST", "/pgidsk/PGIMerchantRequestHandler", posted);
    router.add("GET", "/pgidsk/PGIDirectPay", [&server](Request const& request) {
        return gatewayPage(server, request.queryItem("ref").value_or(""));
    });
    router.add("GET", "/payment/home", [](Request const&) {
        return Response::text(200, "<!DOCTYPE html><html><body><p>Payment complete.</p></body></html>", "text/html;charset=UTF-8");
    });
}

}
