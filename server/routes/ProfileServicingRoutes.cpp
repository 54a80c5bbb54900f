// ProfileServicingRoutes.cpp - the investor's own profile and folio servicing: the basic profile,
// contact changes confirmed by OTP, the password change, the picture, FATCA entries, and a
// mapped folio's details, KYC, contacts, IFSC codes and payout mechanisms. Changes live in the
// user store (contacts, password) or in this file's state for the life of the server.
#include "server/routes/Routes.h"

#include "platform/crypto/RSA.h"
#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Control.h"
#include "server/Envelope.h"
#include "server/FolioBankStore.h"
#include "server/HoldingStore.h"
#include "server/Pictures.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/UserStore.h"
#include "server/routes/CreatedFolios.h"
#include "server/routes/TransactionRouteSupport.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace server {

namespace {

// Registers the HTTP routes through which a signed-in investor reads and changes their own profile
// and the folios mapped to them. The handlers share one State object: it holds contact changes
// waiting for an OTP and working copies of fixture records, so edits show in later replies while
// the fixture stays as it was. Contact changes take two requests, the first parking the new value
// and the second applying it once the OTP matches. Folio requests first pass a common wrapper that
// resolves the folio number against the user's mapping. User data and folio banks go to their own
// stores, so other flows see those changes too.
constexpr std::string_view logoFilesPath = "/profile/logo/files/";

// A contact change that was accepted but not yet confirmed. The verify handlers compare the field
// with "email" and take anything else as the mobile number, so a third kind of contact would need
// changes there and in contactChange.
struct PendingChange {
    std::string field; // "email" or "mobile"
    std::string value;
};

// Uploaded pictures are kept under names with this prefix, and the download route asks the picture
// store only for names that start with it. Both sides have to use the same constant.
constexpr std::string_view logoPrefix = "logo-";

// The picture store's slot of an investor's profile picture.
std::string logoSlot(std::string const& userId)
{
    // The upload keeps a picture under this text and the basic profile looks its name up by the
    // same text, so the two must build it here. The user ID gives each investor a slot of their
    // own.
    return "profile picture of " + userId;
}

/// Handlers run under the router's lock, so this state needs none of its own.
struct State {
    explicit State(StandInServer& server)
        : server(server)
    {
    }

    StandInServer& server;
    // At most one change waits per user. Asking for a mobile change while an e-mail change waits
    // replaces it, and the OTP then confirms only the mobile number.
    std::map<std::string, PendingChange> pendingProfileChanges; // by user ID
    // Keyed by the pair, so two folios of one user can each have a change waiting, apart from the
    // user's own profile change.
    std::map<std::pair<std::string, std::string>, PendingChange> pendingFolioChanges; // by user ID and folio
    std::map<std::string, Dict> fatcaByUser;
    // The key is the folio number alone, so users mapped to the same folio read and change one
    // record.
    std::map<std::string, Dict> folios; // by folio number, copied from the fixture on first use

    // Returns a value of its own, so a caller that keeps a pointer or iterator into the result has
    // to hold that result in a named variable for as long.
    Dict fixture() const { return server.fixture("profileServicing.json"); }
    std::string message(char const* key) const
    {
        return server.message("profileServicing.json", key);
    }

    // On the host the app asked for ("localhost:8443"), so that the app sends its token with the
    // picture; the server's own address when the request names none usable.
    std::string logoUrl(Request const& request, std::string const& name) const
    {
        // The name is appended to the same path the picture route is registered under with a "*",
        // so "default.png" here arrives there as the path remainder.
        return ownOrigin(server, request) + server.paths().data(std::string(logoFilesPath) + name);
    }

    // Returns a reference into the map, not a copy: the delete route erases entries through it,
    // and the next basic profile shows the shortened list. Map references stay valid when other
    // users' entries are added.
    Dict& fatca(std::string const& userId)
    {
        // The fixture is read only on the first call for a user. Reading it again later would
        // bring deleted entries back.
        auto found = fatcaByUser.find(userId);
        if (found == fatcaByUser.end()) {
            auto profile = dict::object(dict::object(fixture(), "basicProfile"), userId);
            found = fatcaByUser.emplace(userId, dict::object(profile, "fatca")).first;
        }
        return found->second;
    }

    /// The folio's record when it is mapped to the user; nullptr otherwise.
    Dict* folio(std::string const& userId, std::string const& folioNumber)
    {
        // The mapping is checked on each call, before the cached records are looked at, so a
        // record that is already loaded is still not handed to a user without the folio.
        auto user = server.users().find(userId);
        if (!user || folioNumber.empty() || !user->folioMap.is_object())
            return nullptr;
        // The mapping is searched by its values, not its keys, and a value that is not a string is
        // passed over.
        bool mapped = std::any_of(user->folioMap.begin(), user->folioMap.end(),
            [&](Dict const& value) { return value.is_string() && value.get<std::string>() == folioNumber; });
        if (!mapped)
            return nullptr;
        auto found = folios.find(folioNumber);
        if (found == folios.end()) {
            // The lookup below yields a pointer into this object, so it needs a name that lives
            // until the record has been copied.
            auto fixtureFolios = dict::object(fixture(), "folios");
            auto const* record = dict::member(fixtureFolios, folioNumber);
            // A folio made in the app is served as its submission carried it.
            auto kept = record && record->is_object() ? *record : createdFolioRecord(server, userId, folioNumber).value_or(Dict::object());
            found = folios.emplace(folioNumber, std::move(kept)).first;
        }
        // The pointer leads into the map, whose elements do not move when others are added, so a
        // handler may write through it and the change lasts for later requests.
        return &found->second;
    }
};

std::string text(Request const& request, std::string_view name)
{
    // An absent parameter and an empty one both come out as the empty string, so the checks built
    // on this cannot tell them apart.
    return request.param(name).value_or("");
}

bool isMobile(std::string const& value)
{
    // Exactly ten ASCII digits: "9876543210" passes, while "+919876543210" fails on its length and
    // "98765 4321" on its space.
    return value.size() == 10 && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isEmail(std::string const& value)
{
    auto at = value.find('@');
    return at != std::string::npos && at > 0 && value.find('.', at) != std::string::npos
        && value.find(' ') == std::string::npos;
}

// A new e-mail or mobile number waits for the OTP; a malformed one is refused at once.
std::optional<PendingChange> contactChange(Request const& request, std::string field)
{
    auto value = text(request, "value");
    // Any field other than "email" is judged as a mobile number.
    if (field == "email" ? !isEmail(value) : !isMobile(value))
        return std::nullopt;
    return PendingChange { std::move(field), std::move(value) };
}

/// The folio's schemes as the details list them (each opens its unclaimed amounts): its holdings.
Dict folioInvestments(StandInServer const& server, std::string const& folioNumber)
{
    auto list = Dict::array();
    for (auto const& holding : server.holdings().holdings(folioNumber)) {
        list.push_back(Dict { { "schemeCode", dict::string(holding, "schemeCode").value_or("") },
            { "schemeName", dict::string(holding, "schemeName").value_or("") }, { "schemeType", dict::string(holding, "schemeType").value_or("") } });
    }
    return list;
}

/// The folio's one-time mandates as the details list them: the same mandates the purchase and
/// SIP offer, each on one of the folio's banks.
Dict folioMandates(StandInServer const& server, std::string const& folioNumber)
{
    // The banks are fetched once and searched for each mandate, because the account type is taken
    // from the bank with the same account number. A mandate that matches none is still listed,
    // with an empty type.
    auto banks = server.folioBanks().banks(folioNumber);
    auto list = Dict::array();
    for (auto const& mandate : oneTimeMandates(server, folioNumber)) {
        auto account = dict::string(mandate, "accountNumber").value_or("");
        auto bank = std::ranges::find_if(banks, [&](Dict const& each) { return dict::string(each, "accountNumber") == account; });
        std::string limit;
        // Grouping commas and currency signs are dropped so that the text can be read as a whole
        // number: "1,00,000" becomes "100000" and is sent as 100000.
        std::ranges::copy_if(dict::string(mandate, "maxAmount").value_or(""), std::back_inserter(limit), [](char c) { return c >= '0' && c <= '9'; });
        list.push_back(Dict { { "bankName", dict::string(mandate, "bankName").value_or("") }, { "accountNumber", account },
            { "accountType", bank == banks.end() ? "" : dict::string(*bank, "accountType").value_or("") },
            { "registrationDate", dict::string(mandate, "omStartDate").value_or("") },
            { "startDate", dict::string(mandate, "omStartDate").value_or("") },
            { "expiredDate", dict::string(mandate, "omExpiryDate").value_or("") },
            { "maxAmount", limit.empty() || limit.size() > 15 ? 0LL : std::stoll(limit) }, { "umrNumber", dict::string(mandate, "omUmrn").value_or("") } });
    }
    return list;
}

void addProfileOwnRoutes(StandInServer& server, std::shared_ptr<State> const& state)
{
    auto const& paths = server.paths();
    auto& router = server.router();

    router.add("GET", paths.data("/basicProfile"), server.requireBearer([state](Request const& request, std::string const& userId) {
        auto user = state->server.users().find(userId);
        if (!user)
            return failure(state->message("notFound"));
        auto stored = dict::object(dict::object(state->fixture(), "basicProfile"), userId);
        // A fixture record's basic info wins over what the user store holds. Either way this is a
        // copy, so the additions below touch only this reply.
        auto basicInfo = stored.contains("basicInfo") ? dict::object(stored, "basicInfo") : user->basicInfo;
        // What the investor's own folio carried fills what registration could not say.
        auto fromFolio = createdFolioBasicInfo(state->server, userId);
        for (auto const& [key, value] : fromFolio.items()) {
            // Only gaps are filled, so a value that is already there is kept over the folio's.
            if (dict::string(basicInfo, key).value_or("").empty())
                basicInfo[key] = value;
        }
        // These are set last and replace whatever the fixture or the folio gave, so a mobile
        // number just confirmed by OTP appears in the next reply.
        basicInfo["name"] = profileName(user->profile);
        basicInfo["panNumber"] = user->pan;
        basicInfo["mobileNo"] = user->mobile;
        auto logo = state->server.pictures().nameOf(logoSlot(userId));
        Dict data {
            { "accountDetails", Dict { { "emailId", user->email }, { "userId", user->userId } } },
            { "basicInfo", basicInfo },
            { "fatca", state->fatca(userId) },
            { "profileImageUrl", state->logoUrl(request, logo.value_or("default.png")) },
        };
        return success(data, state->message("profile"));
    }));

    // The two routes differ only in the field name, which each handler captures as a pointer. That
    // is sound because it points to a string literal, which lives as long as the program.
    for (auto [path, field] : { std::pair { "/profile/edit/email", "email" }, std::pair { "/profile/edit/mobile", "mobile" } }) {
        router.add("POST", paths.data(path), server.requireBearer([state, field](Request const& request, std::string const& userId) {
            auto user = state->server.users().find(userId);
            if (!user)
                return failure(state->message("notFound"));
            // Both sides are upper-cased, so "abcde1234f" matches a stored "ABCDE1234F".
            if (upperCased(text(request, "panNumber")) != upperCased(user->pan))
                return failure(state->message("panMismatch"));
            auto change = contactChange(request, field);
            if (!change)
                return failure(state->message("invalidValue"));
            // Nothing reaches the user store yet. A repeated request overwrites the waiting value,
            // so the OTP confirms the latest one.
            state->pendingProfileChanges[userId] = *change;
            return success(Dict::object(), state->message("otpSent"));
        }));
    }

    router.add("POST", paths.data("/profile/edit/verify/otp"), server.requireBearer([state](Request const& request, std::string const& userId) {
        auto pending = state->pendingProfileChanges.find(userId);
        if (pending == state->pendingProfileChanges.end())
            return failure(state->message("noPendingChange"));
        // A wrong OTP returns before the erase, so the change keeps waiting and the investor can
        // try again.
        if (text(request, "otp") != state->server.control().demoOtp())
            return failure(state->message("invalidOtp"));
        // Copied out first, because erasing the entry destroys the value that the update below
        // still needs.
        auto change = pending->second;
        state->pendingProfileChanges.erase(pending);
        state->server.users().update(userId, [&change](User& user) {
            (change.field == "email" ? user.email : user.mobile) = change.value;
        });
        return success(Dict::object(), state->message("otpVerified"));
    }));
    router.add("GET", paths.data("/profile/edit/resend/otp"), server.requireBearer([state](Request const&, std::string const& userId) {
        if (!state->pendingProfileChanges.contains(userId))
            return failure(state->message("noPendingChange"));
        return success(Dict::object(), state->message("otpResent"));
    }));

    router.add("POST", paths.data("/change/password"), server.requireBearer([state](Request const& request, std::string const& userId) {
        // Both passwords arrive encrypted for the demo key. An empty parameter or an absent key
        // file gives nullopt, which the checks below treat as a refusal.
        auto decrypt = [&](char const* name) -> std::optional<std::string> {
            auto cipher = text(request, name);
            auto pem = state->server.fixtureBytes("demo-rsa-private-key.pem");
            if (cipher.empty() || !pem)
                return std::nullopt;
            return crypto::decryptPKCS1(cipher, *pem);
        };
        auto oldPassword = decrypt("oldPassword");
        auto newPassword = decrypt("newPassword");
        auto user = state->server.users().find(userId);
        // An unknown user, an old password that could not be decrypted and one that does not match
        // all get the same message. The new password is judged only after this, so its message
        // appears only when the old one was right.
        if (!user || !oldPassword || *oldPassword != user->password)
            return failure(state->message("wrongPassword"));
        if (!newPassword || newPassword->empty())
            return failure(state->message("passwordRefused"));
        state->server.users().update(userId, [&](User& stored) { stored.password = *newPassword; });
        return success(Dict::object(), state->message("passwordChanged"));
    }));

    router.add("POST", paths.data("/profile/upload/logo"), server.requireBearer([state](Request const& request, std::string const& userId) {
        // The part is found by its form name "file", not by its position, and an empty one is
        // refused like an absent one.
        auto file = std::find_if(request.files.begin(), request.files.end(), [](FilePart const& part) { return part.name == "file"; });
        if (file == request.files.end() || file->content.empty())
            return failure(state->message("uploadRefused"));
        // This has to come before the picture is kept: the call below dereferences the detected
        // picture type without testing it.
        if (auto refused = refusedPicture(file->content))
            return *refused;
        // A new picture replaces the investor's last one, which stays only while a draft names it.
        auto kept = state->server.pictures().keep(std::string(logoPrefix), logoSlot(userId), userId, file->content, *pictureType(file->content));
        // The store can refuse a picture that passed the check above; its ready-made response is
        // returned as it is.
        if (kept.refusal)
            return *kept.refusal;
        return success(Dict { { "logoUrl", state->logoUrl(request, kept.name) } }, state->message("uploaded"));
    }));
    // The app sends its token with images of its own host; a picture goes only to its owner.
    router.add("GET", paths.data(std::string(logoFilesPath) + "*"), server.requireBearer([state](Request const& request, std::string const& userId) {
        // The stock picture comes from the fixtures and has no owner, so it is answered before the
        // store, which is asked with the user ID.
        if (request.pathRemainder == "default.png") {
            auto bytes = state->server.fixtureBytes("defaultProfilePicture.png");
            return bytes ? pictureReply(*bytes, "image/png") : Response::notFound();
        }
        auto picture = request.pathRemainder.starts_with(logoPrefix) ? state->server.pictures().reply(request.pathRemainder, userId) : std::nullopt;
        return picture ? *picture : Response::notFound();
    }));

    router.add("POST", paths.data("/profile/delete/fatca"), server.requireBearer([state](Request const& request, std::string const& userId) {
        auto user = state->server.users().find(userId);
        if (!user || upperCased(text(request, "panNumber")) != upperCased(user->pan))
            return failure(state->message("panMismatch"));
        auto& fatca = state->fatca(userId);
        // Testing for the member first matters, since indexing a JSON object with an absent key
        // would add a null entry to the saved record.
        auto* list = fatca.is_object() && fatca.contains("outSideIndiaTaxDetails") ? &fatca["outSideIndiaTaxDetails"] : nullptr;
        auto taxId = text(request, "taxIdNumber");
        if (!list || !list->is_array())
            return failure(state->message("fatcaNotFound"));
        // The size before and after tells whether anything matched. Every entry with the tax ID
        // goes: of three entries, two sharing the ID, one remains.
        auto before = list->size();
        list->erase(std::remove_if(list->begin(), list->end(),
                        [&](Dict const& entry) { return dict::string(entry, "taxIdentificationNumber") == taxId; }),
            list->end());
        if (list->size() == before)
            return failure(state->message("fatcaNotFound"));
        return success(Dict::object(), state->message("fatcaDeleted"));
    }));
}

// What keeps a KYC update from being complete, as the message naming it; nullptr when nothing
// does. The income or the net worth stands for the other (an update with neither would erase
// both; a slab the app does not list is none), and a net worth comes with the date it was worth that.
char const* kycUpdateGap(StandInServer const& server, Request const& request)
{
    // The checks run in a fixed order and the first gap is the one reported. The strings returned
    // are keys that the caller looks up in the message file.
    auto given = [&](char const* key) { return !text(request, key).empty(); };
    if (!given("occupation"))
        return "kycOccupationMissing";
    if (!given("politicalStatus"))
        return "kycPoliticalStatusMissing";
    // For example, an unlisted slab with a net worth of "500000" passes here, but with no date it
    // stops at the next check.
    if (!isListedIncomeSlab(server, text(request, "annualIncomeSlab")) && !given("netWorth"))
        return "kycIncomeMissing";
    if (given("netWorth") && !given("netWorthDate"))
        return "kycNetWorthDateMissing";
    // Reached with a listed slab, where a date alone would otherwise pass although it dates
    // nothing.
    if (given("netWorthDate") && !given("netWorth"))
        return "kycNetWorthMissing";
    return nullptr;
}

void addFolioServicingRoutes(StandInServer& server, std::shared_ptr<State> const& state)
{
    auto const& paths = server.paths();
    auto& router = server.router();

    // A handler for a mapped folio, named in the body by `key`.
    auto folioRoute = [&](char const* path, char const* key, std::function<Response(Request const&, Dict&, std::string const&)> handler) {
        // The handler and the state are captured by value because the route outlives this
        // function; the wrapper's own references to the paths and the router serve only while
        // routes are being added.
        router.add("POST", paths.data(path), server.requireBearer([state, key, handler](Request const& request, std::string const& userId) {
            // The parameter is "folioNo" on some routes and "folioNumber" on others, so each
            // registration has to name the one its request uses.
            auto folioNumber = text(request, key);
            auto* folio = state->folio(userId, folioNumber);
            if (!folio)
                return failure(state->message("folioNotFound"));
            // User ID and folio number travel as one string split at the first newline: user "U1"
            // and folio "123" give "U1", a newline and "123". The handlers that need either part
            // cut it there.
            return handler(request, *folio, userId + "\n" + folioNumber);
        }));
    };

    // A folio's banks are the one list the transaction flows read too.
    auto folioNumberOf = [](std::string const& key) { return key.substr(key.find('\n') + 1); };
    folioRoute("/profile/folio/details", "folioNumber", [state, folioNumberOf](Request const&, Dict& folio, std::string const& key) {
        // A copy of the record's details. The banks, mandates and investments put into it are
        // rebuilt on each request, so a bank change shows at once and no stale list stays in the
        // record.
        auto details = dict::object(folio, "details");
        auto banks = Dict::array();
        for (auto const& bank : state->server.folioBanks().banks(folioNumberOf(key)))
            banks.push_back(profileBank(bank));
        details["bankDetails"] = std::move(banks);
        details["otm"] = folioMandates(state->server, folioNumberOf(key));
        details["investments"] = folioInvestments(state->server, folioNumberOf(key));
        return success(details, state->message("folioDetails"));
    });
    folioRoute("/profile/get/supplementaryKYC/status", "folioNo", [state](Request const&, Dict& folio, std::string const&) {
        // Without a stored flag the answer is "N"; a successful KYC update stores "Y".
        auto const* flag = dict::member(folio, "supplementaryKycFlag");
        return success(Dict { { "supplementaryKycFlag", flag ? *flag : Dict("N") } }, state->message("kycStatus"));
    });
    folioRoute("/profile/get/fatca/status", "folioNo", [state](Request const&, Dict& folio, std::string const&) {
        return success(Dict { { "fatcaStatus", dict::string(folio, "fatcaStatus").value_or("") } }, state->message("fatcaStatus"));
    });
    folioRoute("/profile/get/fatca/complete/details", "folioNo", [state](Request const&, Dict& folio, std::string const&) {
        return success(dict::object(folio, "savedKyc"), state->message("fatcaDetails"));
    });
    folioRoute("/profile/supplementaryKYC/update", "folioNumber", [state](Request const& request, Dict& folio, std::string const&) {
        // Checked before the record is touched, so a refused update leaves the saved values and
        // the status flag as they were.
        if (auto gap = kycUpdateGap(state->server, request))
            return failure(state->message(gap));
        // Indexing creates the member as null on a first update, and the next step turns it into
        // an object. Being a reference, it writes straight into the record that the
        // complete-details route reads.
        auto& saved = folio["savedKyc"];
        if (!saved.is_object())
            saved = Dict::object();
        for (auto const* key : { "annualIncomeSlab", "netWorth", "netWorthDate", "occupation", "politicalStatus" })
            keepKycValue(state->server, saved, key, text(request, key));
        folio["supplementaryKycFlag"] = "Y";
        return success(Dict::object(), state->message("kycUpdated"));
    });

    // A change to one of the folio's banks, by its account number.
    auto changeBank = [state, folioNumberOf](Request const& request, std::string const& key, std::function<void(Dict&)> const& change) {
        // Returns what the bank store's update reports; the callers read false as no bank with
        // that account number in the folio.
        return state->server.folioBanks().update(folioNumberOf(key), text(request, "bankAccountNumber"), change);
    };
    folioRoute("/folio/bank/update/ifsc", "folioNumber", [state, changeBank](Request const& request, Dict&, std::string const& key) {
        auto ifsc = text(request, "ifscCode");
        // The update runs even for a code of the wrong length, because its result also tells
        // whether the account exists. The length test inside keeps such a code from being stored.
        bool changed = changeBank(request, key, [&](Dict& bank) {
            if (ifsc.size() == 11)
                bank["ifscCode"] = ifsc;
        });
        // An unknown account is reported ahead of a bad code: a 10-character code gives
        // "bankNotFound" for an unknown account and "invalidValue" for a known one.
        if (!changed || ifsc.size() != 11)
            return failure(state->message(changed ? "invalidValue" : "bankNotFound"));
        return success(Dict::object(), state->message("ifscUpdated"));
    });
    folioRoute("/folio/bank/update/pay-mech", "folioNumber", [state, changeBank](Request const& request, Dict&, std::string const& key) {
        auto code = text(request, "payMech");
        auto mechanisms = dict::array(state->fixture(), "payoutMechanisms");
        // The iterator points into the local list above, which has to stay alive until the last
        // comparison with its end.
        auto found = std::find_if(mechanisms.begin(), mechanisms.end(),
            [&](Dict const& mechanism) { return dict::string(mechanism, "payoutCode") == code; });
        bool changed = changeBank(request, key, [&](Dict& bank) {
            // The bank keeps the readable description, not the code the request sent; the code
            // stands in only where the mechanism has no description.
            if (found != mechanisms.end())
                bank["payoutMethod"] = dict::string(*found, "payoutDescription").value_or(code);
        });
        // Both failures are judged after the update, the account first. An unknown code has
        // changed nothing by then, since the callback writes only when the mechanism was found.
        if (!changed)
            return failure(state->message("bankNotFound"));
        if (found == mechanisms.end())
            return failure(state->message("invalidValue"));
        return success(Dict::object(), state->message("payoutUpdated"));
    });
    router.add("GET", paths.data("/folio/payout-mechanism/cobm"), server.requireBearer([state](Request const&, std::string const&) {
        return success(Dict { { "payoutMechanisms", dict::array(state->fixture(), "payoutMechanisms") } },
            state->message("payoutMechanisms"));
    }));

    for (auto [path, field] : { std::pair { "/profile/folio/edit/email", "email" }, std::pair { "/profile/folio/edit/mobile", "mobile" } }) {
        folioRoute(path, "folioNumber", [state, field](Request const& request, Dict&, std::string const& key) {
            auto change = contactChange(request, field);
            if (!change)
                return failure(state->message("invalidValue"));
            auto split = key.find('\n');
            // The new value waits outside the folio record, so the details route goes on showing
            // the old contact until the OTP is verified.
            state->pendingFolioChanges[{ key.substr(0, split), key.substr(split + 1) }] = *change;
            return success(Dict::object(), state->message("otpSent"));
        });
    }
    folioRoute("/profile/folio/edit/verify/otp", "folioNumber", [state](Request const& request, Dict& folio, std::string const& key) {
        auto split = key.find('\n');
        auto pending = state->pendingFolioChanges.find({ key.substr(0, split), key.substr(split + 1) });
        if (pending == state->pendingFolioChanges.end())
            return failure(state->message("noPendingChange"));
        if (text(request, "otp") != state->server.control().demoOtp())
            return failure(state->message("invalidOtp"));
        // Indexing creates the levels that are absent, so a folio without contact details can take
        // its first one. The reference leads into the kept record, which the details route reads
        // next.
        auto& contact = folio["details"]["contactDetails"];
        if (!contact.is_object())
            contact = Dict::object();
        // The record's member names differ from the pending field names: "email" is stored as
        // "emailId" and "mobile" as "mobileNumber".
        contact[pending->second.field == "email" ? "emailId" : "mobileNumber"] = pending->second.value;
        // Erased only after the value has been copied into the record, since the iterator is still
        // read in the step before.
        state->pendingFolioChanges.erase(pending);
        return success(Dict::object(), state->message("otpVerified"));
    });
    folioRoute("/profile/folio/edit/resend/otp", "folioNumber", [state](Request const&, Dict&, std::string const& key) {
        auto split = key.find('\n');
        // Only tells whether a change is waiting for this user and folio; the waiting value is
        // left as it is.
        if (!state->pendingFolioChanges.contains({ key.substr(0, split), key.substr(split + 1) }))
            return failure(state->message("noPendingChange"));
        return success(Dict::object(), state->message("otpResent"));
    });
}

}

void addProfileServicingRoutes(StandInServer& server)
{
    // One state serves both groups of routes. Each handler that uses it holds a shared pointer,
    // which keeps it alive after this function returns; the server is held by reference and must
    // outlive the handlers.
    auto state = std::make_shared<State>(server);
    addProfileOwnRoutes(server, state);
    addFolioServicingRoutes(server, state);
}

}
