// RegistrationRoutes.cpp - self-registration: the carousel's pictures, the PAN check, and the
// registration of new and existing investors (KYC or folio check, user ID, OTP), which adds a
// user to the user store.
#include "server/routes/Routes.h"

#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/Control.h"
#include "server/TokenStore.h"
#include "server/UserStore.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

namespace server {

namespace {

// Registers the handlers for the steps a person goes through before having a user ID. A
// registration opens in one of two ways, a verified KYC entry or a matching folio, and the reply
// carries an id such as "REG-1". Later calls send that id back with the PAN: otp/generate stores
// the chosen user ID and password under it, and otp/verify turns the whole into a User and closes
// it. The handlers share one Registrations table, so a step that comes too early finds nothing to
// work on and fails. Texts, known PANs and folios come from the JSON fixtures.
constexpr std::string_view slidesPath = "/carousel/slides/";

// Signed out the app sends the client credential; signed in (the PIN screen after a restart
// has reset it) a bearer token.
bool isTheApp(StandInServer& server, Request const& request)
{
    // Either proof is enough here, whereas the registration steps behind withClient accept the
    // client credential alone.
    return server.tokens().hasClientCredential(request) || server.tokens().bearerUser(request).has_value();
}

std::vector<std::string> slideNames(StandInServer& server)
{
    std::vector<std::string> names;
    for (auto const& slide : dict::array(server.fixture("carousel.json"), "slides")) {
        // Entries that are not strings are skipped, so they are neither listed nor served.
        if (slide.is_string())
            names.push_back(slide.get<std::string>());
    }
    return names;
}

// Five letters, four digits, one letter: "ABCDE1234F" passes, "ABCD12345F" fails at index 4. Both
// letter cases pass, so callers upper-case the PAN themselves.
bool isPanShaped(std::string const& pan)
{
    if (pan.size() != 10)
        return false;
    for (size_t i = 0; i < pan.size(); ++i) {
        // Indexes 5 to 8 must be digits and the other six letters.
        bool digit = i >= 5 && i < 9;
        // The casts matter: the cctype functions are undefined for negative values, which a plain
        // char may hold for non-ASCII bytes.
        if (digit ? !std::isdigit(static_cast<unsigned char>(pan[i])) : !std::isalpha(static_cast<unsigned char>(pan[i])))
            return false;
    }
    return true;
}

// One registration in progress, from the KYC or folio check to the verified OTP.
struct Registration {
    // Upper case already, as both handlers that open a registration convert it first.
    std::string pan;
    // True only when opened by the folio check. It decides the investor type, whether folio
    // creation is enabled and whether the new user gets a folio map.
    bool existingInvestor = false;
    std::string panHolderName;
    std::string emailId;
    std::string contactNumber;
    // Stays empty for a new investor, who has no folio yet.
    std::string folioNo;
    // The date of birth given and the address the KYC registry or the folio keeps.
    std::string dob;
    std::string permanentAddress;
    // Set when the OTP was sent: what the new user will sign in with.
    std::string userId;
    std::string password;
};

// The table of registrations between their first check and the verified OTP. A user ID chosen here
// is held against other registrations although no user has it yet.
class Registrations {
public:
    explicit Registrations(StandInServer& server)
        : server_(server)
    {
    }

    Dict fixture() const { return server_.fixture("registration.json"); }
    std::string message(char const* key) const { return server_.message("registration.json", key); }

    std::string open(Registration registration)
    {
        // Counting starts at 1 and never goes back, so an id is not reused after its registration
        // is closed.
        auto id = "REG-" + std::to_string(++count_);
        pending_[id] = std::move(registration);
        return id;
    }

    /// The registration of that id, when it is for that PAN (in any letter case).
    Registration* find(std::string const& id, std::string const& pan)
    {
        auto found = pending_.find(id);
        // The id alone is not enough: a wrong PAN gets the same null as an unknown id, and callers
        // answer both with one message.
        if (found == pending_.end() || upperCased(found->second.pan) != upperCased(pan))
            return nullptr;
        // Points into the map. Adding other registrations leaves it valid, but close() on this id
        // makes it dangle.
        return &found->second;
    }

    /// The latest registration of a PAN that has sent its OTP.
    Registration* awaitingOtp(std::string const& pan)
    {
        Registration* latest = nullptr;
        for (auto& [id, registration] : pending_) {
            // A registration without a user ID has not been through otp/generate, so there is no
            // OTP to send again.
            if (upperCased(registration.pan) == upperCased(pan) && !registration.userId.empty())
                latest = &registration;
        }
        return latest;
    }

    // Also releases the hold on the user ID; by then the user store must have it, or another
    // registration could take it.
    void close(std::string const& id) { pending_.erase(id); }

    /// Free: no user has it and no other registration waits for its OTP with it.
    bool isAvailable(std::string const& userId, std::string const& exceptId = {}) const
    {
        if (server_.users().contains(userId))
            return false;
        // exceptId lets a registration ask again for the user ID it already holds. The empty
        // default excludes nothing, since ids start with "REG-".
        return std::none_of(pending_.begin(), pending_.end(),
            [&](auto const& entry) { return entry.first != exceptId && entry.second.userId == userId; });
    }

private:
    StandInServer& server_;
    std::map<std::string, Registration> pending_;
    int count_ = 0;
};

// Turns "priya%2Enair" into "priya.nair". A plus sign stays a plus sign, as this is a path segment
// and not form data.
std::string percentDecoded(std::string const& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both hex digits must be there before they are read: "50%" and "%zz" are copied through
        // unchanged, and std::stoi never sees text it would throw on.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own increment passes the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// "Priya Nair" → "priya.nair": letters and digits of the first and last words, lower case.
std::string userIdBase(std::string const& userName)
{
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word, which would otherwise never be pushed.
    for (char c : userName + " ") {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // A name without a letter or digit gives "investor". One word stands alone, and middle words
    // are dropped: "Priya K. Nair" gives "priya.nair".
    std::string base = words.empty() ? "investor" : words.front();
    if (words.size() > 1)
        base += "." + words.back();
    // Cut before generateUserId adds its number, so a final suggestion can be slightly longer than
    // 40.
    return base.substr(0, 40);
}

// A profile as the sign-in's profile fetch expects it of a first sign-in.
Dict firstTimeProfile(Registration const& registration, std::string const& id)
{
    // The last space divides the name: "Priya K Nair" becomes "Priya K" and "Nair". A single word
    // is all first name, with an empty last name.
    auto name = registration.panHolderName;
    auto space = name.rfind(' ');
    auto first = space == std::string::npos ? name : name.substr(0, space);
    auto last = space == std::string::npos ? std::string() : name.substr(space + 1);
    // Folio creation is enabled exactly for those who came without a folio. The handshake token is
    // built from the registration's id, as in "registered-REG-1".
    return {
        { "firstName", first },
        { "lastName", last },
        { "panNumber", upperCased(registration.pan) },
        { "userName", registration.userId },
        { "firstTimeLogin", true },
        { "investorType", registration.existingInvestor ? "EXISTING" : "NEW" },
        { "folioCreationEnabled", !registration.existingInvestor },
        { "handshakeToken", "registered-" + id },
    };
}

// Returns the first entry whose `key` equals `value` in any letter case, so the fixture's order
// decides between duplicates.
std::optional<Dict> fixtureEntry(Dict const& fixture, char const* list, std::string const& key, std::string const& value)
{
    for (auto const& entry : dict::array(fixture, list)) {
        if (upperCased(dict::string(entry, key).value_or("")) == upperCased(value))
            return entry;
    }
    return std::nullopt;
}

// Declared ahead because addRegistrationRoutes calls it and its definition comes further down, in
// the same unnamed namespace reopened.
void addNewInvestorRoutes(StandInServer& server, std::shared_ptr<Registrations> registrations);

}

void addRegistrationRoutes(StandInServer& server)
{
    auto const& paths = server.paths();

    server.router().add("GET", paths.data("/carousel/images"), [&server](Request const& request) {
        if (!isTheApp(server, request))
            return Response::unauthorized();
        // The addresses are absolute and start at the host the client used; the path must match
        // the picture route below, so both are built from slidesPath.
        auto origin = ownOrigin(server, request) + server.paths().data(slidesPath);
        Dict urls = Dict::array();
        for (auto const& name : slideNames(server))
            urls.push_back(origin + name);
        auto message = dict::string(server.fixture("carousel.json"), "message").value_or("Success");
        return success(Dict { { "imageUrls", urls } }, message);
    });

    // The pictures themselves are public, as any web image would be; only listed names are served.
    server.router().add("GET", paths.data(std::string(slidesPath) + "*"), [&server](Request const& request) {
        auto names = slideNames(server);
        if (std::find(names.begin(), names.end(), request.pathRemainder) == names.end())
            return Response::notFound();
        // The name has been matched against the list by now, so the request cannot name some other
        // fixture. A listed picture whose file is absent still gives 404.
        auto bytes = server.fixtureBytes("carousel/" + request.pathRemainder);
        if (!bytes)
            return Response::notFound();
        auto type = request.pathRemainder.ends_with(".png") ? "image/png" : "image/jpeg";
        return Response::text(200, std::move(*bytes), type);
    });

    // A PAN is verified when the registry (the fixture) knows it, in any letter case.
    server.router().add("POST", paths.data("/registration/verifyPan"), [&server](Request const& request) {
        if (!isTheApp(server, request))
            return Response::unauthorized();
        auto fixture = server.fixture("registration.json");
        auto pan = request.param("panNumber").value_or("");
        // Needed before the registry lookup, which compares exactly; the fixture's verifiedPans
        // must therefore be in upper case.
        std::transform(pan.begin(), pan.end(), pan.begin(), [](unsigned char c) { return std::toupper(c); });
        if (!isPanShaped(pan))
            return failure(dict::string(fixture, "panInvalidMessage").value_or("Invalid PAN"));
        auto known = dict::array(fixture, "verifiedPans");
        // An unknown PAN is still a success reply with the flag false; only a malformed one is a
        // failure.
        bool verified = std::any_of(known.begin(), known.end(), [&](Dict const& entry) { return entry == pan; });
        auto message = dict::string(fixture, verified ? "panVerifiedMessage" : "panUnknownMessage").value_or("");
        return success(Dict { { "panVerifiedFlag", verified } }, message);
    });

    // The handlers' copies of the shared_ptr keep the table alive after this function returns.
    addNewInvestorRoutes(server, std::make_shared<Registrations>(server));
}

}

namespace server {

namespace {

void addNewInvestorRoutes(StandInServer& server, std::shared_ptr<Registrations> registrations)
{
    auto const& paths = server.paths();
    // Registration is open to the signed-out app only.
    auto withClient = [&server](auto handler) {
        return [&server, handler](Request const& request) {
            if (!server.tokens().hasClientCredential(request))
                return Response::unauthorized("Bad client credentials");
            return handler(request);
        };
    };

    // The KYC registry is the fixture: a known PAN is KYC-verified or not; a PAN with a user ID
    // is registered already; one that holds a folio belongs to an existing investor.
    server.router().add("POST", paths.data("/registration/verifyKYC"), withClient([&server, registrations](Request const& request) {
        auto fixture = registrations->fixture();
        auto pan = upperCased(request.param("panNumber").value_or(""));
        if (!isPanShaped(pan))
            return failure(registrations->message("panInvalidMessage"));
        // The date has only to be present here; it is kept as given and ends up in the new user's
        // basic info.
        if (request.param("dob").value_or("").empty())
            return failure(registrations->message("dobRequiredMessage"));
        // The order of the checks decides the answer: a PAN with a user is reported as registered
        // even if the fixture also lists it as an existing investor or under KYC.
        if (auto user = server.users().findByPan(pan)) {
            bool existing = dict::string(user->profile, "investorType") == "EXISTING";
            auto message = registrations->message("alreadyRegisteredMessage");
            return success(Dict { { "registrationType", existing ? "EXISTING_REGISTERED" : "NEW_REGISTERED" }, { "message", message } },
                message);
        }
        // No registration is opened and no id returned here; an existing investor gets one from
        // /registration/verify, by proving the folio.
        if (fixtureEntry(fixture, "existingInvestors", "pan", pan)) {
            auto message = registrations->message("existingInvestorMessage");
            return success(Dict { { "registrationType", "EXISTING" }, { "message", message } }, message);
        }
        // A PAN the registry does not list reads as an empty entry, and so as not verified.
        auto entry = fixtureEntry(fixture, "kyc", "pan", pan).value_or(Dict::object());
        bool verified = dict::boolean(entry, "kycVerified").value_or(false);
        auto message = registrations->message(verified ? "kycVerifiedMessage" : "kycNotVerifiedMessage");
        Dict data = { { "registrationType", "NEW" }, { "kycVerifiedFlag", verified }, { "message", message } };
        // Only a verified PAN gets an id, without which the OTP steps cannot go on.
        if (verified) {
            Registration registration { .pan = pan,
                .panHolderName = dict::string(entry, "panHolderName").value_or(""),
                .emailId = dict::string(entry, "emailId").value_or(""),
                .contactNumber = dict::string(entry, "contactNumber").value_or(""),
                .dob = request.param("dob").value_or(""),
                .permanentAddress = dict::string(entry, "permanentAddress").value_or("") };
            // The reply's fields are copied out first, as open() below takes the registration by
            // move.
            data["panHolderName"] = registration.panHolderName;
            data["emailId"] = registration.emailId;
            data["contactNumber"] = registration.contactNumber;
            data["id"] = registrations->open(std::move(registration));
        }
        return success(data, message);
    }));

    server.router().add("POST", paths.data("/registration/verify"), withClient([&server, registrations](Request const& request) {
        auto fixture = registrations->fixture();
        auto pan = upperCased(request.param("pan").value_or(""));
        auto folio = request.param("folioNo").value_or("");
        auto account = request.param("bankAccountNo").value_or("");
        auto entry = fixtureEntry(fixture, "existingInvestors", "folioNo", folio);
        // Folio, bank account and PAN must all belong to one entry, and one message covers any
        // mismatch. An entry without a bankAccountNo fails even against an empty account, because
        // an absent optional never equals a string.
        if (!entry || dict::string(*entry, "bankAccountNo") != account || upperCased(dict::string(*entry, "pan").value_or("")) != pan)
            return failure(registrations->message("folioMismatchMessage"));
        // Asked only after the folio matched, so a caller with wrong details learns just of the
        // mismatch.
        if (server.users().findByPan(pan))
            return failure(registrations->message("folioHasUserIdMessage"));
        Registration registration { .pan = pan,
            .existingInvestor = true,
            .panHolderName = dict::string(*entry, "panHolderName").value_or(""),
            .emailId = dict::string(*entry, "emailId").value_or(""),
            .contactNumber = dict::string(*entry, "contactNumber").value_or(""),
            .folioNo = folio,
            .dob = dict::string(*entry, "dob").value_or(""),
            .permanentAddress = dict::string(*entry, "permanentAddress").value_or("") };
        Dict data = { { "contactNumber", registration.contactNumber }, { "dob", dict::string(*entry, "dob").value_or("") },
            { "emailId", registration.emailId }, { "verified", true }, { "panHolderName", registration.panHolderName },
            { "pan", pan } };
        data["id"] = registrations->open(std::move(registration));
        return success(data, registrations->message("folioVerifiedMessage"));
    }));

    server.router().add("POST", paths.data("/registration/generateUserId"), withClient([registrations](Request const& request) {
        auto base = userIdBase(request.param("userName").value_or(""));
        // Pads short names to six characters: "li" becomes "li0000".
        while (base.size() < 6)
            base += "0";
        auto candidate = base;
        // Tries the plain base first, then numbers from 1: with "priya.nair" taken, "priya.nair1"
        // is next. The suggestion is not held; that happens in otp/generate.
        for (int suffix = 1; !registrations->isAvailable(candidate); ++suffix)
            candidate = base + std::to_string(suffix);
        auto message = registrations->message("userIdGeneratedMessage");
        return success(Dict { { "userId", candidate }, { "message", message } }, message);
    }));

    // The user ID is the path's last segment (percent-encoded by the app); the query repeats it.
    server.router().add("GET", paths.data("/registration/userId/availability/*"), withClient([registrations](Request const& request) {
        auto userId = percentDecoded(request.pathRemainder);
        // Tested after decoding, so a "%20" in the path counts as the space it stands for. An
        // empty ID or one with white space is reported as taken.
        bool available = !userId.empty() && userId.find_first_of(" \t\r\n") == std::string::npos && registrations->isAvailable(userId);
        auto message = registrations->message(available ? "userIdAvailableMessage" : "userIdTakenMessage");
        return success(Dict { { "userIdAvailableFlag", available }, { "message", message } }, message);
    }));

    // Keeps the chosen user ID and password with the registration until the OTP is verified.
    server.router().add("POST", paths.data("/registration/otp/generate"), withClient([registrations](Request const& request) {
        auto id = request.param("id").value_or("");
        auto* registration = registrations->find(id, request.param("panNumber").value_or(""));
        if (!registration)
            return failure(registrations->message("registrationNotFoundMessage"));
        auto userId = request.param("userId").value_or("");
        auto password = request.param("password").value_or("");
        // Checked again because another registration may have taken the ID since it was suggested.
        // Passing the id lets the same request be repeated without clashing with itself.
        if (userId.empty() || !registrations->isAvailable(userId, id))
            return failure(registrations->message("userIdTakenMessage"));
        if (password.empty())
            return failure(registrations->message("passwordRequiredMessage"));
        // Set only after every check, so a refused request leaves the registration as it was. From
        // here the user ID is held and otp/verify will accept the registration; a repeated call
        // replaces both values.
        registration->userId = userId;
        registration->password = password;
        auto message = registrations->message("otpSentMessage");
        return success(Dict { { "message", message } }, message);
    }));

    server.router().add("POST", paths.data("/registration/resendOTP"), withClient([registrations](Request const& request) {
        // The request is matched by PAN alone, and nothing in the registration changes.
        if (!registrations->awaitingOtp(request.param("panNumber").value_or("")))
            return failure(registrations->message("registrationNotFoundMessage"));
        auto message = registrations->message("otpResentMessage");
        return success(Dict { { "message", message } }, message);
    }));

    // The demo OTP completes the registration: the user joins the store, a first-time investor.
    server.router().add("POST", paths.data("/registration/otp/verify"), withClient([&server, registrations](Request const& request) {
        auto id = request.param("id").value_or("");
        auto* registration = registrations->find(id, request.param("panNumber").value_or(""));
        // An empty user ID means that otp/generate has not succeeded yet, so there is nothing to
        // complete.
        if (!registration || registration->userId.empty())
            return failure(registrations->message("registrationNotFoundMessage"));
        // A wrong OTP leaves the registration open, and the caller can try again.
        if (request.param("otp").value_or("") != server.control().demoOtp())
            return failure(registrations->message("invalidOtpMessage"));
        // The values are copied, not moved, so the registration is still whole if the store
        // refuses the user.
        User user { .userId = registration->userId,
            .password = registration->password,
            .pan = upperCased(registration->pan),
            .email = registration->emailId,
            .mobile = registration->contactNumber,
            .profile = firstTimeProfile(*registration, id),
            .basicInfo = Dict { { "dob", registration->dob }, { "permanentAddress", registration->permanentAddress },
                { "kycStatus", "KYC Verified" }, { "kycVerified", true } } };
        // A new investor's user starts without a folio map entry from here.
        if (registration->existingInvestor)
            user.folioMap = Dict { { "folio1", registration->folioNo } };
        // On refusal the registration stays open, so otp/generate can be called again with another
        // user ID.
        if (!server.users().add(std::move(user)))
            return failure(registrations->message("userIdTakenMessage"));
        // Last use of the table: `registration` dangles after this, and closing before the add
        // would lose the details on a refusal.
        registrations->close(id);
        auto message = registrations->message("registeredMessage");
        return success(Dict { { "message", message } }, message);
    }));
}

}

}
