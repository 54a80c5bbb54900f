/*
 * Gives the transaction routes their shared checks, lookups and wrappers. approvedOnce and
 * savedOnce wrap a route's handler and deal with repeated sends before the route's own logic runs;
 * approvedTaking sets units aside in the holding store around an approval and puts them back when
 * it fails. Folio and bank lookups go through investorFolios, which ties a folio number to its
 * investor, while the mandate functions take a bare folio number and leave ownership to their
 * callers. Checks that refuse return the text to show, and an empty optional means go on.
 */
#include "server/routes/TransactionRouteSupport.h"

#include "platform/json/Dict.h"
#include "server/Envelope.h"
#include "server/FolioBankStore.h"
#include "server/HoldingStore.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/TransactionStore.h"
#include "server/UserStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace server {

namespace {

// Whether an approve's answer is a success, which the first answer under a key is.
std::optional<Dict> successfulAnswer(Response const& response)
{
    // The HTTP status alone does not decide: the body must also parse and carry a true "status".
    // approvedTaking keeps the units, and approvedOnce keeps the answer, only on that.
    auto answer = response.status == 200 ? dict::parse(response.body) : std::nullopt;
    if (!answer || !dict::boolean(*answer, "status").value_or(false))
        return std::nullopt;
    return answer;
}

}

// Groups digits the Indian way, the last three together and then in pairs: 1234567.5 gives
// "12,34,567.50". An amount below zero is written as "0.00".
std::string rupees(double amount)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", std::max(amount, 0.0));
    std::string whole(text, std::strchr(text, '.'));
    std::string grouped;
    for (std::size_t index = 0; index < whole.size(); ++index) {
        std::size_t left = whole.size() - index;
        // A comma goes before a digit when three digits are left, or three plus an even number. In
        // "1234567" that is with five and with three left; the index test keeps one from leading
        // the text.
        if (index > 0 && (left == 3 || (left > 3 && (left - 3) % 2 == 0)))
            grouped += ',';
        grouped += whole[index];
    }
    return grouped + std::strchr(text, '.');
}

// Replaces the first occurrence only; a message without the placeholder comes back unchanged.
std::string filledIn(std::string message, std::string_view placeholder, std::string const& value)
{
    if (auto at = message.find(placeholder); at != std::string::npos)
        message.replace(at, placeholder.size(), value);
    return message;
}

bool wholePaise(double amount)
{
    // The upper bound keeps the count of paise below 1e15, which llround can return and a double
    // holds exactly.
    if (!std::isfinite(amount) || !(amount > 0) || amount >= 1e13)
        return false;
    // As for units: a number sent with two decimals reads as the double the count of paise
    // divided by a hundred gives; a digit past the paisa reads as another one.
    return static_cast<double>(std::llround(amount * 100)) / 100 == amount;
}

// Reads a limit sent either as a number or as text. Text must be a figure from start to end:
// "5000" gives 5000, while "12abc", an empty text and an infinite value give nothing.
std::optional<double> limitFigure(Dict const& limits, char const* key)
{
    if (auto number = dict::number(limits, key))
        return number;
    auto text = dict::string(limits, key).value_or("");
    char* end = nullptr;
    double value = text.empty() ? 0 : std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Dict withUnitsTaken(Dict body, Thousandths taken)
{
    // A body of another shape is replaced by an empty object, since a named member can only be set
    // on an object.
    if (!body.is_object())
        body = Dict::object();
    body[unitsTakenMember] = unitsOf(taken);
    return body;
}

// Speaks only for pending and locked units. Other reasons, such as a scheme that is not held, pass
// here and are left for take to report in approvedTaking.
std::optional<std::string> nothingFreeRefusal(StandInServer const& server, std::string const& folioNumber, std::string const& schemeCode)
{
    auto why = server.holdings().nothingFree(folioNumber, schemeCode);
    if (why == HoldingStore::Taking::Refusal::pending)
        return pendingUnitsMessage;
    if (why == HoldingStore::Taking::Refusal::locked)
        return lockedUnitsMessage;
    return std::nullopt;
}

// The order of the checks decides which refusal the investor reads: one value given, something
// free, whole paise, the route's limits, then the holding store. Nothing is set aside until take
// succeeds, so the earlier refusals have nothing to undo.
Response approvedTaking(StandInServer& server, std::string const& folioNumber, std::string const& schemeCode, double amount,
    double units, TakeLimits const& limits, std::function<Response(Thousandths taken)> const& approve)
{
    using Refusal = HoldingStore::Taking::Refusal;
    // One of the two, a positive number: a negative one beside the other would pass as nothing.
    bool oneValue = (amount > 0) != (units > 0) && amount >= 0 && units >= 0 && std::isfinite(amount) && std::isfinite(units);
    if (!oneValue)
        return failure(oneValueMessage);
    if (auto nothingFree = nothingFreeRefusal(server, folioNumber, schemeCode))
        return failure(*nothingFree);
    // Only an amount is checked here; units that are too fine are refused by take as
    // finerThanKept.
    if (amount > 0 && !wholePaise(amount))
        return failure(paiseMessage);
    // An empty limits function means the route sets no limits of its own.
    if (auto refused = limits ? limits() : std::nullopt)
        return failure(*refused);
    // The units are taken before approve runs, so that approve gets the exact count and another
    // request cannot take the same units meanwhile.
    auto taking = server.holdings().take(folioNumber, schemeCode, amount, units);
    if (taking.refusal == Refusal::notHeld)
        return failure("This scheme is not held in the folio.");
    if (taking.refusal == Refusal::nothing)
        return failure(oneValueMessage);
    if (taking.refusal == Refusal::locked)
        return failure(lockedUnitsMessage);
    if (taking.refusal == Refusal::pending)
        return failure(pendingUnitsMessage);
    if (taking.refusal == Refusal::finerThanKept)
        return failure(finerUnitsMessage);
    // What is left is a request for more than is free. In this case taking.units holds the free
    // units, not taken ones, and is floored at zero for the message.
    if (taking.refusal != Refusal::none) {
        char free[32];
        std::snprintf(free, sizeof free, "%.3f", unitsOf(std::max<Thousandths>(taking.units, 0)));
        return failure("This is more than the free units of the scheme after your pending transactions. Free now: ₹"
            + rupees(taking.freeAmount) + " (" + free + " units).");
    }
    auto response = approve(taking.units);
    // A refused approval must return exactly the units taken above, or they would stay missing
    // from the folio's free units.
    if (!successfulAnswer(response))
        server.holdings().giveBack(folioNumber, schemeCode, taking.units);
    return response;
}

// Wraps an approval so that a repeat under the same key gets the first answer. With or without a
// key, a body naming an already approved record is refused unless reapproval allows it; an empty
// reapproval allows none.
InvestorHandler approvedOnce(StandInServer& server, std::string route, InvestorHandler approve, Reapproval reapproval)
{
    return [&server, route = std::move(route), approve = std::move(approve), reapproval = std::move(reapproval)](
               Request const& request, std::string const& userId) {
        // What is approved: the body without its key. The first answer is kept beside it.
        auto approval = request.params.is_object() ? request.params : Dict::object();
        // The key is removed so that the comparison below looks only at what is being approved.
        approval.erase(approvalKeyMember);
        auto& store = server.transactions();
        auto approveUnlessApproved = [&]() -> Response {
            if (auto id = dict::string(request.params, "id"); id && !id->empty()) {
                auto saved = store.find(userId, *id);
                if (saved && saved->approved && !(reapproval && reapproval(request, *saved)))
                    return failure(alreadySubmittedMessage);
            }
            return approve(request, userId);
        };
        auto sent = dict::string(request.params, approvalKeyMember);
        // Without a key there is nothing to recognise a repeat by, so only the check of the saved
        // record applies.
        if (!sent || sent->empty())
            return approveUnlessApproved();
        std::optional<Response> response;
        // The route is part of the stored key, so one key sent to two routes names two approvals.
        // A failed answer returns nothing to keep, and its response goes back to the caller as it
        // is.
        auto first = store.approveOnce(userId, route + " key " + *sent, [&]() -> std::optional<Dict> {
            response = approveUnlessApproved();
            auto answer = successfulAnswer(*response);
            if (!answer)
                return std::nullopt;
            return Dict { { "approval", approval }, { "answer", *answer } };
        });
        // This relies on approveOnce having run the callback whenever it returns nothing;
        // otherwise response would still be empty.
        if (!first)
            return *response;
        // A key stands for one body. If it was first used for 500 rupees and is sent again with
        // 700, the answer is a refusal and not the approval of the 500.
        if (dict::object(*first, "approval") != approval)
            return failure(otherApprovalUnderKeyMessage);
        return Response::json(200, dict::object(*first, "answer"));
    };
}

InvestorHandler savedOnce(StandInServer& server, std::string route, SaveHandler save)
{
    return [&server, route = std::move(route), save = std::move(save)](Request const& request, std::string const& userId) {
        auto& store = server.transactions();
        // Measured on the raw body, before anything is copied or looked up. The message names the
        // limit in whole kilobytes.
        if (request.body.size() > maxSavedBodyBytes)
            return failureWithStatus(413, filledIn(server.message("savedItems.json", "transactionTooLarge"), "{limit}",
                                              std::to_string(maxSavedBodyBytes / 1024)));
        // A draft is a record of named fields: another shape would be listed without a kind or a
        // scheme, and could not be reopened.
        if (!request.params.is_object())
            return failureWithStatus(400, server.message("savedItems.json", "transactionNotAnObject"));
        // A copy, because the request is const and the folio, key and id may be changed before the
        // route sees them.
        auto keyed = request;
        // A folio named other than as text is none of the investor's: the route's own check
        // refuses it in its words, where a missing one would pass as a draft without a folio.
        if (auto const* folio = dict::member(keyed.params, "folioNumber"); folio && !folio->is_string() && !folio->is_null())
            keyed.params["folioNumber"] = "";
        std::string key;
        // The key is taken out of the parameters so that it does not reach the route as part of
        // the draft. An empty key counts as none.
        if (auto sent = dict::string(request.params, saveKeyMember)) {
            if (saveKeyTooLong(*sent))
                return failureWithStatus(400, filledIn(server.message("savedItems.json", "saveKeyTooLong"), "{limit}",
                                                  std::to_string(maxSaveKeyCharacters)));
            keyed.params.erase(saveKeyMember);
            if (!sent->empty())
                key = route + " key " + *sent;
        }
        // An id in the body wins over the key. Otherwise a repeated save gets the id of the record
        // its key first made, and so updates that record instead of adding another.
        if (!key.empty() && !dict::string(keyed.params, "id")) {
            // Named before the route's checks, so that they see the record (an approved one is refused).
            if (auto first = store.savedUnder(userId, key))
                keyed.params["id"] = *first;
        }
        // A save naming no record of the investor's starts one, within the investor's room.
        if (!dict::string(keyed.params, "id") && !store.roomToSave(userId))
            return failureWithStatus(413, filledIn(server.message("savedItems.json", "transactionRoomFull"), "{limit}",
                                              std::to_string(store.saved(userId).size())));
        // Holds references to this call's locals, so the route may use it only while save runs and
        // must not store it.
        SaveKeeper const keep = [&store, &userId, &key](Dict const& body) { return store.keep(userId, body, key); };
        return save(keyed, userId, keep);
    };
}

bool saveKeyTooLong(std::string_view key)
{
    // Counts UTF-8 characters, not bytes, by skipping continuation bytes, whose top two bits are
    // 10: "é" is the bytes C3 A9 and counts once.
    auto characters = std::ranges::count_if(key, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return static_cast<std::size_t>(characters) > maxSaveKeyCharacters;
}

// False for a body without an id and for an id the investor has no record of, so a new transaction
// passes.
bool alreadySubmitted(StandInServer& server, std::string const& userId, Dict const& body)
{
    auto id = dict::string(body, "id");
    auto saved = id ? server.transactions().find(userId, *id) : std::nullopt;
    return saved && saved->approved;
}

bool intoItsSource(Dict const& body, char const* sourceMember, std::string const& targetCode)
{
    // An empty target never matches, and neither does a body that lacks the source member.
    return !targetCode.empty() && dict::string(body, sourceMember) == targetCode;
}

Dict investorScheme(StandInServer const& server, std::string const& schemeCode)
{
    for (auto const& scheme : dict::array(server.fixture("investor.json"), "schemes")) {
        if (dict::string(scheme, "schemeCode") == schemeCode)
            return scheme;
    }
    return Dict::object();
}

// Gives an empty object for a folio that is not the investor's; ownsFolio and the lookups above
// rest on that. An empty number finds nothing, so a request that leaves the folio out never picks
// one.
Dict investorFolio(StandInServer const& server, std::string const& userId, std::string const& folioNumber)
{
    for (auto& folio : investorFolios(server, userId)) {
        if (!folioNumber.empty() && dict::string(folio, "folioNumber") == folioNumber)
            return std::move(folio);
    }
    return Dict::object();
}

std::vector<Dict> investorFolios(StandInServer const& server, std::string const& userId)
{
    auto user = server.users().find(userId);
    if (!user)
        return {};
    std::vector<Dict> folios;
    auto investor = server.fixture("investor.json");
    // The fixture's folios go only to the user the fixture names; everyone else starts from an
    // empty list.
    if (dict::string(investor, "userId") == userId)
        folios = dict::array(investor, "folios");
    // Searches the list as it grows, so a number the fixture already gave, or one that the map
    // repeats, is added once and the first entry stays.
    auto listed = [&folios](std::string const& number) {
        return std::ranges::any_of(folios, [&number](Dict const& folio) { return dict::string(folio, "folioNumber") == number; });
    };
    if (user->folioMap.is_object()) {
        auto name = profileName(user->profile);
        for (auto const& entry : user->folioMap.items()) {
            auto number = entry.value().is_string() ? entry.value().get<std::string>() : std::string();
            if (number.empty() || listed(number))
                continue;
            folios.push_back(Dict { { "folioId", number }, { "folioNumber", number }, { "activeFlag", true }, { "minorFlag", false },
                { "investorName", name } });
        }
    }
    // Overwrites the holdings of fixture and mapped folios alike with what the holding store has
    // now, so units taken by approvals show up in every lookup built on this.
    for (auto& folio : folios) {
        auto held = server.holdings().holdings(dict::string(folio, "folioNumber").value_or(""));
        folio["holdings"] = Dict(std::move(held));
    }
    return folios;
}

std::vector<Dict> folioBanks(StandInServer const& server, std::string const& userId, std::string const& folioNumber)
{
    // The bank store is asked by folio number alone, so ownership has to be settled here first.
    if (!ownsFolio(server, userId, folioNumber))
        return {};
    return server.folioBanks().banks(folioNumber);
}

std::vector<Dict> investorBanks(StandInServer const& server, std::string const& userId)
{
    std::vector<Dict> banks;
    for (auto const& folio : investorFolios(server, userId)) {
        for (auto& bank : server.folioBanks().banks(dict::string(folio, "folioNumber").value_or(""))) {
            auto account = dict::string(bank, "accountNumber").value_or("");
            // Two folios paying into one account give a single entry, the first. Account number
            // and bank code must both match, so equal numbers at two banks stay apart.
            bool listed = std::ranges::any_of(banks, [&](Dict const& each) {
                return dict::string(each, "accountNumber") == account && dict::string(each, "bankCode") == dict::string(bank, "bankCode");
            });
            if (!account.empty() && !listed)
                banks.push_back(std::move(bank));
        }
    }
    return banks;
}

std::vector<Dict> oneTimeMandates(StandInServer const& server, std::string const& folioNumber)
{
    return dict::array(dict::object(server.fixture("purchase.json"), "mandates"), folioNumber);
}

// The first failing check gives the text, in the order: known, active, not expired, frequency,
// maximum, last day. An amount or last day missing from use skips its check.
std::optional<std::string> mandateRefusal(StandInServer const& server, std::string const& folioNumber, std::string const& payoutId,
    MandateUse const& use)
{
    auto says = [&server](char const* key) { return server.message("purchase.json", key); };
    auto mandates = oneTimeMandates(server, folioNumber);
    auto mandate = std::ranges::find_if(mandates, [&payoutId](Dict const& each) { return !payoutId.empty() && dict::string(each, "payoutId") == payoutId; });
    if (mandate == mandates.end())
        return says("noMandate");
    if (dict::string(*mandate, "omStatus") != "ACTIVE")
        return says("mandateNotActive");
    // An expiry that cannot be read is not shown to be ahead.
    auto const expiryText = dict::string(*mandate, "omExpiryDate").value_or("");
    auto const expiry = parseDate(expiryText);
    // A mandate that expires today can still be used; from tomorrow it is refused.
    if (!expiry || *expiry < server.today())
        return says("mandateExpired");
    if (use.daily && dict::string(*mandate, "otmFrequency") != "AWP")
        return says("notAsPresented");
    if (use.amount) {
        // A maximum that cannot be read (or is below zero, or "-0", which no figure names) covers
        // nothing, and is not named.
        auto maximum = limitFigure(*mandate, "maxAmount");
        if (!maximum || std::signbit(*maximum))
            return says("unknownMandateMaximum");
        if (*use.amount > *maximum)
            return filledIn(says("aboveMandateMaximum"), "{amount}", rupees(*maximum));
    }
    // The mandate must reach the last payment: an expiry on lastDay itself passes, one a day
    // earlier is refused.
    if (use.lastDay && *expiry < *use.lastDay)
        return filledIn(says("mandateExpiresFirst"), "{date}", expiryText);
    return std::nullopt;
}

// Filters by mandateRefusal itself, so the list offered and the refusal follow the same rules. A
// mandate without a payoutId drops out, as an empty id matches none.
std::vector<Dict> usableMandates(StandInServer const& server, std::string const& folioNumber)
{
    auto mandates = oneTimeMandates(server, folioNumber);
    std::erase_if(mandates, [&](Dict const& mandate) {
        return mandateRefusal(server, folioNumber, dict::string(mandate, "payoutId").value_or("")).has_value();
    });
    return mandates;
}

// True only for a payout id among the banks of the investor's own folio. For an instant payout a
// bank marked "N" is refused, while one without the mark is accepted.
bool paysToFolioBank(StandInServer const& server, std::string const& userId, Dict const& body, bool instant)
{
    auto payoutId = dict::string(body, "payoutId");
    if (!payoutId || payoutId->empty())
        return false;
    return std::ranges::any_of(folioBanks(server, userId, dict::string(body, "folioNumber").value_or("")), [&](Dict const& bank) {
        return dict::string(bank, "payoutId") == payoutId && !(instant && dict::string(bank, "bankEligible") == "N");
    });
}

bool ownsFolio(StandInServer const& server, std::string const& userId, std::string const& folioNumber)
{
    return !investorFolio(server, userId, folioNumber).empty();
}

namespace {

// Calendar order matters: dateText indexes by month number less one, and parseDate turns the
// position back into the number.
constexpr std::array<char const*, 12> months { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

}

std::string dateText(std::chrono::sys_days day)
{
    std::chrono::year_month_day date { day };
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%s-%04d", static_cast<unsigned>(date.day()), months[static_cast<unsigned>(date.month()) - 1],
        static_cast<int>(date.year()));
    return text;
}

// Reads just the form dateText writes, such as "15-Aug-2025": day at 0, month at 3, year at 7,
// with the month's capitals as listed.
std::optional<std::chrono::sys_days> parseDate(std::string const& text)
{
    if (text.size() != 11 || text[2] != '-' || text[6] != '-')
        return std::nullopt;
    auto month = std::find_if(months.begin(), months.end(), [&text](char const* name) { return text.compare(3, 3, name) == 0; });
    if (month == months.end())
        return std::nullopt;
    try {
        std::chrono::year_month_day date { std::chrono::year(std::stoi(text.substr(7))),
            std::chrono::month(static_cast<unsigned>(month - months.begin() + 1)), std::chrono::day(static_cast<unsigned>(std::stoi(text.substr(0, 2)))) };
        // Refuses days the calendar lacks, such as "31-Feb-2025", which sys_days would otherwise
        // carry over into March.
        if (!date.ok())
            return std::nullopt;
        return std::chrono::sys_days(date);
    } catch (...) {
        // stoi throws when no number can be read; that counts as an unreadable date, not as an
        // error for the caller.
        return std::nullopt;
    }
}

}
