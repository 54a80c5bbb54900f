/*
 * Serves a folio made through the app in the JSON shapes the other folio routes use. The public
 * builders start from the draft store's record of a submission, found by folio number, and turn
 * its codes into readable text through the lists in folio.json, with purchase.json as a second
 * source of bank codes. createdFolioRecord takes its banks from the folio bank store, while
 * createdFolioBanks builds its one bank from the submission itself. No result is cached here, so
 * each call reads the stores and fixtures again.
 */
#include "server/routes/CreatedFolios.h"

#include "platform/json/Dict.h"
#include "server/FolioBankStore.h"
#include "server/FolioDraftStore.h"
#include "server/StandInServer.h"
#include "server/UserStore.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <cmath>
#include <utility>

namespace server {

namespace {

// A value the app sends as a number or as text, as text ("3", "500000"); empty when absent.
std::string textOf(Dict const& object, std::string_view key)
{
    // Null, booleans, objects and arrays also end as empty text, so callers cannot tell them from
    // an absent value.
    auto const* value = dict::member(object, key);
    if (!value)
        return {};
    if (value->is_string())
        return value->get<std::string>();
    if (value->is_number_integer())
        return std::to_string(value->get<long long>());
    if (value->is_number()) {
        // A whole number sent as 500000.0 becomes "500000" and so still matches a code held as
        // text, while 2.5 takes the other branch and stays "2.5". The 1e15 bound keeps the cast
        // within long long and within the range where a double holds whole numbers exactly.
        auto number = value->get<double>();
        // The JSON text of a fraction, not printf's six places.
        return std::floor(number) == number && std::abs(number) < 1e15 ? std::to_string(static_cast<long long>(number)) : value->dump();
    }
    return {};
}

// The value beside `code` in one of the folio fixture's lists of {codeKey, nameKey}.
std::optional<std::string> lookedUp(std::vector<Dict> const& list, char const* codeKey, char const* nameKey, std::string const& code)
{
    // An empty code never matches, even against an entry whose code is empty. The first matching
    // entry decides: if it lacks a name the result is nullopt, just as for no match.
    for (auto const& entry : list) {
        if (!code.empty() && dict::string(entry, codeKey) == code)
            return dict::string(entry, nameKey);
    }
    return std::nullopt;
}

// A code's description, or the code when the list has none.
std::string described(std::vector<Dict> const& list, char const* codeKey, char const* nameKey, std::string const& code)
{
    return lookedUp(list, codeKey, nameKey, code).value_or(code);
}

// Tries the list of the folio's own tax status first, then every other list. A result equal to the
// code is read as a miss, because described() hands the code back when it finds nothing. If "SB"
// is named "Savings" only under another status, the first try gives "SB" and the loop then finds
// "Savings".
std::string accountTypeDescription(Dict const& fixture, std::string const& taxStatus, std::string const& code)
{
    auto types = dict::object(fixture, "bankAccountTypes");
    auto name = described(dict::array(types, taxStatus), "accountTypeCode", "accountType", code);
    if (name != code || !types.is_object())
        return name;
    // A type of another tax status still reads as its name.
    for (auto const& entry : types.items()) {
        // A member that is not a list leaves name equal to the code, so the test below moves on to
        // the next one.
        if (entry.value().is_array())
            name = described(dict::array(types, entry.key()), "accountTypeCode", "accountType", code);
        if (name != code)
            return name;
    }
    return code;
}

// The submitted bank as a bank record of the folio.
Dict bankRecord(Dict const& fixture, Dict const& paymentBanks, Dict const& bank, std::string const& taxStatus, std::string const& payoutId)
{
    // The submission identifies its bank by name, so the bank code has to be found from an exact
    // match on that name.
    auto name = textOf(bank, "bankName");
    // A bank the folio form does not list may still be one the payments know by its name.
    auto bankCode = lookedUp(dict::array(fixture, "bankList"), "bankName", "bankCode", name);
    if (!bankCode)
        bankCode = lookedUp(dict::array(paymentBanks, "netBankingBanks"), "bankName", "bankCode", name);
    // An unknown bank leaves bankCode empty, whereas an unknown payout mechanism or account type
    // shows its raw code. The submission spells several keys differently, such as "ifsccode" for
    // "ifscCode".
    return Dict {
        { "bankName", name },
        { "bankCode", bankCode.value_or("") },
        { "accountNumber", textOf(bank, "accountNumber") },
        { "accountType", accountTypeDescription(fixture, taxStatus, textOf(bank, "accountType")) },
        { "branchName", textOf(bank, "bankBranch") },
        { "branchCity", textOf(bank, "bankCity") },
        { "ifscCode", textOf(bank, "ifsccode") },
        { "micrNumber", textOf(bank, "micrnumber") },
        { "payoutId", payoutId },
        { "payoutMethod", described(dict::array(fixture, "payoutMechanisms"), "payoutCode", "payoutDescription",
                              textOf(bank, "payoutMechanism")) },
        { "defaultBank", true },
        { "bankEligible", "Y" },
    };
}

Dict nomineeDetail(Dict const& nominee)
{
    bool minor = dict::boolean(nominee, "minor").value_or(false);
    // A minor is reached through the guardian, an adult directly; the other address steps in when
    // the preferred one is missing or empty.
    auto address = dict::object(nominee, minor ? "guardianAddress" : "nomineeAddress");
    if (address.empty())
        address = dict::object(nominee, minor ? "nomineeAddress" : "guardianAddress");
    std::string line;
    // Empty parts are skipped so no stray commas appear: "12 Hill Road", two blanks and "Pune"
    // give "12 Hill Road, Pune".
    for (auto const* key : { "addressLine1", "addressLine2", "addressLine3", "city" }) {
        auto part = textOf(address, key);
        if (!part.empty())
            line += (line.empty() ? "" : ", ") + part;
    }
    Dict detail {
        { "firstName", textOf(nominee, "nomineeName") },
        { "relation", textOf(nominee, "nomineeRelation") },
        { "percentage", dict::integer(nominee, "percentage").value_or(0) },
        { "address1", line },
        { "dob", textOf(nominee, "dob") },
        { "isMinor", minor },
    };
    // The key exists only for minors, so readers must not expect it on an adult nominee.
    if (minor)
        detail["guardianName"] = textOf(nominee, "guardianName");
    return detail;
}

}

std::string folioTaxStatusDescription(StandInServer const& server, std::string const& code)
{
    auto statuses = dict::object(server.fixture("folio.json"), "taxStatus");
    // Adult statuses are searched before minor ones, so a code in both lists reads as the adult
    // one. A listed code without a description gives the same empty text as an unknown code.
    for (auto const* kind : { "ADULT", "MINOR" })
        for (auto const& status : dict::array(statuses, kind))
            if (!code.empty() && dict::string(status, "taxStatusCode") == code)
                return dict::string(status, "taxStatusDescription").value_or("");
    return {};
}

std::string holdingModeText(Dict const& folio)
{
    auto holding = dict::string(folio, "holdmode").value_or("SINGLE");
    // "JOINT" becomes "joint" here and "Joint" below. The lambda takes unsigned char because
    // tolower is undefined for negative char values. A "holdmode" that is present but empty stays
    // empty; the default covers only a missing one.
    std::ranges::transform(holding, holding.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!holding.empty())
        holding[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(holding[0])));
    return holding;
}

bool isListedIncomeSlab(StandInServer const& server, std::string const& slab)
{
    auto const slabs = dict::array(server.fixture("folio.json"), "incomeSlabList");
    // Listed codes go through textOf, so a slab listed as the number 3 matches the text "3".
    return !slab.empty() && std::ranges::any_of(slabs, [&](Dict const& listed) { return textOf(listed, "incomeCode") == slab; });
}

void keepKycValue(StandInServer const& server, Dict& savedKyc, std::string const& key, std::string value)
{
    // Erasing, rather than skipping, also removes a slab saved earlier. Other keys are stored as
    // given, even when empty, so readers must test for empty text as well as for absence.
    if (key == "annualIncomeSlab" && !isListedIncomeSlab(server, value))
        savedKyc.erase(key);
    else
        savedKyc[key] = std::move(value);
}

std::optional<Dict> createdFolioRecord(StandInServer const& server, std::string const& userId, std::string const& folioNumber)
{
    auto created = server.folioDrafts().created(folioNumber);
    // Another investor's folio gets the same answer as one that does not exist.
    if (!created || created->userId != userId)
        return std::nullopt;
    auto const fixture = server.fixture("folio.json");
    auto const& folio = created->folio;
    auto applicant = dict::object(folio, "soleApplicantDetail");
    auto taxStatus = textOf(applicant, "taxStatusCode");

    auto banks = Dict::array();
    for (auto const& bank : server.folioBanks().banks(folioNumber))
        banks.push_back(profileBank(bank));
    auto nominees = Dict::array();
    for (auto const& nominee : dict::array(folio, "nominees"))
        nominees.push_back(nomineeDetail(nominee));
    auto user = server.users().find(userId);
    Dict contact { { "emailId", user ? user->email : std::string() }, { "mobileNumber", user ? user->mobile : std::string() } };

    Dict kyc = Dict::object();
    // Each pair is the submission's key and the saved key. The income must already carry its saved
    // name, "annualIncomeSlab", when it reaches keepKycValue, or the slab check would not apply.
    for (auto [from, to] : { std::pair { "politicalStatus", "politicalStatus" }, std::pair { "grossAnnualIncome", "annualIncomeSlab" },
             std::pair { "netWorth", "netWorth" }, std::pair { "netWorthDate", "netWorthDate" }, std::pair { "occupation", "occupation" } })
        keepKycValue(server, kyc, to, textOf(applicant, from));
    auto filled = [&](char const* key) { return !textOf(kyc, key).empty(); };
    // This must follow the loop above, which drops an unlisted slab. With occupation and political
    // status filled, an unlisted slab and a net worth of "500000" still give "Y"; without the net
    // worth they give "N".
    bool kycComplete = filled("occupation") && filled("politicalStatus") && (filled("annualIncomeSlab") || filled("netWorth"));
    bool fatcaComplete = std::ranges::all_of(std::array { "birthCountry", "birthCity", "fatcaAddressType" },
        [&](char const* key) { return !textOf(applicant, key).empty(); });
    auto words = dict::object(fixture, "createdFolioStatus");

    Dict details {
        { "folioHoldingMode", holdingModeText(folio) },
        { "folioTaxStatus", folioTaxStatusDescription(server, taxStatus) },
        { "cobmEnabled", true },
        { "prospectFolio", false },
        { "contactDetails", contact },
        { "bankDetails", banks },
        { "investments", Dict::array() },
        { "nominees", nominees },
        { "otm", Dict::array() },
        { "jointHolders", Dict::array() },
        { "guardianDetails", Dict::object() },
    };
    return Dict {
        { "details", details },
        { "supplementaryKycFlag", kycComplete ? "Y" : "N" },
        { "fatcaStatus", dict::string(words, fatcaComplete ? "fatcaComplete" : "fatcaPending").value_or("") },
        { "savedKyc", kyc },
    };
}

Dict createdFolioBasicInfo(StandInServer const& server, std::string const& userId)
{
    auto user = server.users().find(userId);
    std::optional<CreatedFolio> newest;
    if (user && user->folioMap.is_object()) {
        // There is no early exit: the last match in the map's iteration order wins, so "newest"
        // relies on later folios coming later in that order. Entries that are not text, or not
        // created by this user, are passed over.
        for (auto const& number : user->folioMap) {
            auto created = number.is_string() ? server.folioDrafts().created(number.get<std::string>()) : std::nullopt;
            if (created && created->userId == userId)
                newest = std::move(created);
        }
    }
    if (!newest)
        return Dict::object();
    auto applicant = dict::object(newest->folio, "soleApplicantDetail");
    auto addressTypes = dict::array(server.fixture("folio.json"), "addressTypeResponses");
    // An unlisted address type reads as empty here, not as its raw code.
    return Dict { { "taxStatus", folioTaxStatusDescription(server, textOf(applicant, "taxStatusCode")) },
        { "addressType", lookedUp(addressTypes, "value", "addressDescription", textOf(applicant, "fatcaAddressType")).value_or("") } };
}

Dict createdFolioBanks(StandInServer const& server, std::string const& folioNumber)
{
    auto banks = Dict::array();
    auto created = server.folioDrafts().created(folioNumber);
    if (!created)
        return banks;
    auto bank = dict::object(created->folio, "bankDetails");
    if (bank.empty())
        return banks;
    auto taxStatus = textOf(dict::object(created->folio, "soleApplicantDetail"), "taxStatusCode");
    // The submission carries one bank, so the fixed suffix gives the same payout id on each call:
    // folio "1234" always has "1234-B1".
    banks.push_back(bankRecord(server.fixture("folio.json"), server.fixture("purchase.json"), bank, taxStatus, folioNumber + "-B1"));
    return banks;
}

}
