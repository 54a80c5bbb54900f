// RecoveryRoutes.cpp - account recovery over the user store: the forgotten user ID is "mailed",
// a forgotten password is reset after the demo OTP, a locked user ID is unlocked after it, and
// a forgotten-folio request is confirmed by it. "/__control/lock" locks a user for the demo.
#include "server/routes/Routes.h"

#include "platform/crypto/RSA.h"
#include "platform/json/Dict.h"
#include "server/ApiPaths.h"
#include "server/Control.h"
#include "server/Envelope.h"
#include "server/Router.h"
#include "server/StandInServer.h"
#include "server/TokenStore.h"
#include "server/UserStore.h"
#include "server/routes/ServerRoutes.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>

namespace server {

namespace {

// Goes through unsigned char because std::tolower is undefined for a negative char, which a byte
// above 127 would be where char is signed. The text is taken by value, so the caller's string
// stays as it was.
std::string lowerCased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "asha.verma@example.com" → "as*******@example.com": enough to recognise, not to harvest.
std::string maskedEmail(std::string const& email)
{
    // An address without "@" has no part that could be shown, so it becomes three stars as a
    // whole.
    auto at = email.find('@');
    if (at == std::string::npos)
        return "***";
    auto shown = std::min<size_t>(2, at);
    return email.substr(0, shown) + std::string(at - shown, '*') + email.substr(at);
}

// Gives the prefix and 24 hex digits, so "S-" makes a key of 26 characters. The static device is
// shared by the calls; openReset, the one caller here, holds the mutex while it draws from it.
std::string randomKey(char const* prefix)
{
    static std::random_device device;
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = prefix;
    // The remainder by 16 stays within the digits and off the array's closing null, and spreads
    // evenly because 16 divides the device's range.
    for (int i = 0; i < 24; ++i)
        text += digits[device() % 16];
    return text;
}

// The requests waiting for their OTP (and, for a reset, its new password), by key.
class Recoveries {
public:
    // A reset starts unverified in openReset, is marked verified once the OTP matched, and is
    // erased when spent.
    struct Reset {
        std::string userId;
        // The second key of the same reset. The OTP step finds the reset by the secret key it is
        // stored under, the password step by this one.
        std::string urlKey;
        // openReset fills in only the two strings, so a new reset takes this default.
        bool verified = false;
    };

    explicit Recoveries(StandInServer& server)
        : server_(server)
    {
    }

    std::string message(char const* key) const { return server_.message("recovery.json", key); }
    // The parameter's name is passed in because the folio route sends the OTP as "otpNumber" and
    // the others as "otp". The expected OTP is asked of the control at each check and not stored
    // with the request.
    bool otpMatches(Request const& request, char const* key) const
    {
        return request.param(key).value_or("") == server_.control().demoOtp();
    }

    // Returns the secret key first and the URL key second. Both are plain strings, so the compiler
    // would not notice if a caller unpacked them the other way round.
    std::pair<std::string, std::string> openReset(std::string const& userId)
    {
        std::lock_guard lock(mutex_);
        auto secretKey = randomKey("S-");
        auto urlKey = randomKey("U-");
        resets_[secretKey] = { userId, urlKey };
        return { secretKey, urlKey };
    }
    /// Runs `use` on the reset of that secret key under the lock; false when there is none.
    template<class Use>
    bool withReset(std::string const& secretKey, Use use)
    {
        // The lock is held while `use` runs and the mutex is not recursive, so `use` must not call
        // another method of this class that locks, or it would deadlock. It must not keep the
        // reference either, since the entry can be erased later.
        std::lock_guard lock(mutex_);
        auto found = resets_.find(secretKey);
        if (found == resets_.end())
            return false;
        use(found->second);
        return true;
    }
    /// The verified reset of that URL key and user, spent by the call.
    bool spendVerifiedReset(std::string const& urlKey, std::string const& userId)
    {
        // Finding and erasing happen under one lock, so two requests with the same URL key cannot
        // both spend the reset.
        std::lock_guard lock(mutex_);
        // The map is keyed by secret key, hence the walk over its entries. URL key, user and
        // verified flag must hold for the same entry; a reset whose OTP was not yet confirmed is
        // passed over and stays open.
        auto found = std::find_if(resets_.begin(), resets_.end(), [&](auto const& entry) {
            return entry.second.urlKey == urlKey && entry.second.userId == userId && entry.second.verified;
        });
        if (urlKey.empty() || found == resets_.end())
            return false;
        resets_.erase(found);
        return true;
    }

    // `pending` is one of this object's own maps, unlocks or folios, handed back in so that it is
    // changed under the mutex.
    std::string open(std::map<std::string, std::string>& pending, std::string const& value, std::string const& prefix = {})
    {
        std::lock_guard lock(mutex_);
        // One counter serves both maps, so numbers do not repeat between them: an unlock may get
        // "1", the next folio request "R2" and the next unlock "3".
        auto id = prefix + std::to_string(++count_);
        pending[id] = value;
        return id;
    }
    // Hands out a copy, so the caller can go on using the value after the lock is gone and after
    // the entry is closed. An unknown or closed id gives nullopt.
    std::optional<std::string> pendingValue(std::map<std::string, std::string>& pending, std::string const& id) const
    {
        std::lock_guard lock(mutex_);
        auto found = pending.find(id);
        return found == pending.end() ? std::nullopt : std::optional(found->second);
    }
    // Closing an id that is no longer there does nothing.
    void close(std::map<std::string, std::string>& pending, std::string const& id)
    {
        std::lock_guard lock(mutex_);
        pending.erase(id);
    }

    // Turns the encrypted password of a request into plain text with the private key from the
    // fixtures.
    std::optional<std::string> decrypt(std::string const& cipherText)
    {
        if (cipherText.empty())
            return std::nullopt;
        // The key is copied out under the lock and the decryption runs after it is released, so
        // other recovery requests do not wait for the RSA work.
        std::string key;
        {
            std::lock_guard lock(mutex_);
            // The file is read on first use and its text kept. If it could not be read the text
            // stays empty, and the next call tries again.
            if (privateKeyPem_.empty()) {
                std::ifstream in(PW_SERVER_FIXTURES_DIR "/demo-rsa-private-key.pem", std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                privateKeyPem_ = text.str();
            }
            key = privateKeyPem_;
        }
        return crypto::decryptPKCS1(cipherText, key);
    }

    // Public so that the routes can name the map they mean, but no lock comes with it: read and
    // change both maps only through open, pendingValue and close.
    std::map<std::string, std::string> unlocks; // id → user ID
    std::map<std::string, std::string> folios;  // request id → e-mail

private:
    StandInServer& server_;
    // Mutable because pendingValue is const and still has to lock. It guards the resets, the
    // counter, the key text and the two public maps.
    mutable std::mutex mutex_;
    // Keyed by secret key.
    std::map<std::string, Reset> resets_;
    int count_ = 0;
    std::string privateKeyPem_;
};

// Declared ahead because addRecoveryRoutes calls them before their definitions, which follow in
// the same unnamed namespace further down.
void addResetRoutes(StandInServer& server, std::shared_ptr<Recoveries> recoveries);
void addUnlockAndFolioRoutes(StandInServer& server, std::shared_ptr<Recoveries> recoveries);

}

void addRecoveryRoutes(StandInServer& server)
{
    // One object serves both groups of routes. The handlers hold copies of the shared pointer, so
    // it lives on after this function returns. It keeps a plain reference to the server, which
    // therefore has to outlive the handlers.
    auto recoveries = std::make_shared<Recoveries>(server);
    addResetRoutes(server, recoveries);
    addUnlockAndFolioRoutes(server, recoveries);

    // For tests and the demo: a locked user cannot sign in until unlocked.
    server.controlRouter().add("POST", std::string(controlPrefix) + "lock", [&server](Request const& request) {
        auto userId = request.param("userId").value_or("");
        // The result of update tells whether there was such a user, and decides both the HTTP
        // status and the message.
        bool found = server.users().update(userId, [](User& user) { user.locked = true; });
        return Response::json(found ? 200 : 404, Dict { { "status", found }, { "message", found ? "locked" : "no such user" } });
    });
}

namespace {

// Wraps a handler so that it runs only for a request with the client credential; otherwise the
// answer is the unauthorized one and the handler is not called. The handler is copied into the
// lambda, the server is held by reference.
template<class Handler>
auto withClient(StandInServer& server, Handler handler)
{
    return [&server, handler](Request const& request) {
        if (!server.tokens().hasClientCredential(request))
            return Response::unauthorized("Bad client credentials");
        return handler(request);
    };
}

// A password reset takes three steps: "/forgot/password" opens it and returns both keys,
// "request/verify" marks it verified by secret key and OTP, and "reset" spends it by URL key and
// sets the new password.
void addResetRoutes(StandInServer& server, std::shared_ptr<Recoveries> recoveries)
{
    auto const& paths = server.paths();

    server.router().add("POST", paths.data("/forgot/userid"), withClient(server, [&server, recoveries](Request const& request) {
        auto user = server.users().findByPan(request.param("panNumber").value_or(""));
        // The check for an empty address matters: without it a user with no e-mail would match a
        // request that sends none, as both sides would be "". Unknown PAN and wrong address get
        // the same message.
        if (!user || user->email.empty() || lowerCased(user->email) != lowerCased(request.param("emailID").value_or("")))
            return failure(recoveries->message("userNotFoundMessage"));
        // The answer carries the masked address, not the user ID itself.
        return success(Dict { { "email", maskedEmail(user->email) } }, recoveries->message("userIdSentMessage"));
    }));

    server.router().add("POST", paths.data("/forgot/password"), withClient(server, [&server, recoveries](Request const& request) {
        auto userId = request.param("userID").value_or("");
        auto user = server.users().find(userId);
        // As with the e-mail above, a user without a PAN must not match a request that leaves it
        // out.
        if (!user || user->pan.empty() || upperCased(user->pan) != upperCased(request.param("panNumber").value_or("")))
            return failure(recoveries->message("userNotFoundMessage"));
        auto [secretKey, urlKey] = recoveries->openReset(userId);
        return success(Dict { { "email", maskedEmail(user->email) }, { "secretKey", secretKey }, { "urlKey", urlKey } },
            recoveries->message("otpSentMessage"));
    }));

    server.router().add("POST", paths.data("/forgot/password/request/verify"), withClient(server, [recoveries](Request const& request) {
        bool sameUser = false;
        // The lambda runs inside the call, so sameUser is settled by the time withReset returns.
        // It stays false when the secret key is unknown.
        bool known = recoveries->withReset(request.param("secretKey").value_or(""), [&](Recoveries::Reset& reset) {
            sameUser = reset.userId == request.param("userName").value_or("");
        });
        if (!known || !sameUser)
            return failure(recoveries->message("requestExpiredMessage"));
        // A wrong OTP changes nothing, so the same secret key can be used for another try.
        if (!recoveries->otpMatches(request, "otp"))
            return failure(recoveries->message("invalidOtpMessage"));
        // Set only after the user and the OTP were checked; spendVerifiedReset finds nothing
        // without it.
        recoveries->withReset(request.param("secretKey").value_or(""), [](Recoveries::Reset& reset) { reset.verified = true; });
        return success(Dict::object(), recoveries->message("otpVerifiedMessage"));
    }));

    server.router().add("POST", paths.data("/forgot/password/regenerate/otp"), withClient(server, [recoveries](Request const& request) {
        // The empty lambda makes this a plain test of whether the reset exists.
        if (!recoveries->withReset(request.param("secretKey").value_or(""), [](Recoveries::Reset&) { }))
            return failure(recoveries->message("requestExpiredMessage"));
        return success(Dict::object(), recoveries->message("otpResentMessage"));
    }));

    // The password sign-in checks changes here; the reset is spent by it.
    server.router().add("POST", paths.data("/forgot/password/reset"), withClient(server, [&server, recoveries](Request const& request) {
        auto userId = request.param("userName").value_or("");
        // The password is checked before the reset is spent. In the other order a password that
        // cannot be decrypted would use up the reset, and the user would have to start again with
        // a new OTP.
        auto password = recoveries->decrypt(request.param("newPassword").value_or(""));
        if (!password || password->empty())
            return failure(recoveries->message("passwordInvalidMessage"));
        if (!recoveries->spendVerifiedReset(request.param("urlKey").value_or(""), userId))
            return failure(recoveries->message("requestExpiredMessage"));
        server.users().update(userId, [&](User& user) { user.password = *password; });
        return success(Dict::object(), recoveries->message("passwordResetMessage"));
    }));
}

// Both flows work alike: a request opens a pending id, resend only checks that the id is still
// open, and verify checks the OTP, acts and closes the id.
void addUnlockAndFolioRoutes(StandInServer& server, std::shared_ptr<Recoveries> recoveries)
{
    auto const& paths = server.paths();

    // The user ID with the e-mail address or the mobile number it was registered with.
    server.router().add("POST", paths.data("/unlock/userid/request"), withClient(server, [&server, recoveries](Request const& request) {
        auto user = server.users().find(request.param("userId").value_or(""));
        auto email = request.param("email").value_or("");
        auto mobile = request.param("mobileNumber").value_or("");
        // The mobile number counts only when no e-mail was sent: a wrong e-mail with the right
        // number is refused. The tests for empty values keep a missing parameter from matching a
        // user whose field is empty.
        bool matches = user
            && ((!email.empty() && lowerCased(email) == lowerCased(user->email)) || (email.empty() && !mobile.empty() && mobile == user->mobile));
        if (!matches)
            return failure(recoveries->message("userNotFoundMessage"));
        // Reached only when a user was found, since matches is false without one, so the
        // pointer-like access holds. That the ID is not locked is told only after the contact
        // matched.
        if (!user->locked)
            return failure(recoveries->message("notLockedMessage"));
        auto id = recoveries->open(recoveries->unlocks, user->userId);
        return success(Dict { { "id", id } }, recoveries->message("otpSentMessage"));
    }));

    server.router().add("POST", paths.data("/unlock/verify/otp"), withClient(server, [&server, recoveries](Request const& request) {
        auto id = request.param("id").value_or("");
        auto userId = recoveries->pendingValue(recoveries->unlocks, id);
        if (!userId)
            return failure(recoveries->message("requestExpiredMessage"));
        if (!recoveries->otpMatches(request, "otp"))
            return failure(recoveries->message("invalidOtpMessage"));
        server.users().update(*userId, [](User& user) { user.locked = false; });
        // Closed only after the unlock, so a wrong OTP leaves the id open for another try, while a
        // used id is answered as expired.
        recoveries->close(recoveries->unlocks, id);
        return success(Dict::object(), recoveries->message("unlockedMessage"));
    }));

    server.router().add("POST", paths.data("/unlock/resend/otp"), withClient(server, [recoveries](Request const& request) {
        if (!recoveries->pendingValue(recoveries->unlocks, request.param("id").value_or("")))
            return failure(recoveries->message("requestExpiredMessage"));
        return success(Dict::object(), recoveries->message("otpResentMessage"));
    }));

    // Folio-level addresses are the user store's and the fixture's.
    server.router().add("POST", paths.data("/folio/forgot/otp-request"), withClient(server, [&server, recoveries](Request const& request) {
        auto email = lowerCased(request.param("emailAddressAtFolioLevel").value_or(""));
        auto listed = dict::array(server.fixture("recovery.json"), "folioEmails");
        // is_string comes first because get<std::string> throws on an entry of another type. The
        // empty test before it keeps a missing address from matching an empty entry.
        bool known = !email.empty() && std::any_of(listed.begin(), listed.end(), [&](Dict const& entry) {
            return entry.is_string() && lowerCased(entry.get<std::string>()) == email;
        });
        if (!known)
            return failure(recoveries->message("folioNotFoundMessage"));
        // The "R" goes in front of the shared count, as in "R2". The address is kept as the value,
        // but the verify and resend routes only ask whether the id is there.
        auto id = recoveries->open(recoveries->folios, email, "R");
        return success(Dict { { "requestId", id } }, recoveries->message("otpSentMessage"));
    }));

    server.router().add("POST", paths.data("/folio/forgot/otp/verify"), withClient(server, [recoveries](Request const& request) {
        auto id = request.param("requestId").value_or("");
        if (!recoveries->pendingValue(recoveries->folios, id))
            return failure(recoveries->message("requestExpiredMessage"));
        if (!recoveries->otpMatches(request, "otpNumber"))
            return failure(recoveries->message("invalidOtpMessage"));
        recoveries->close(recoveries->folios, id);
        return success(Dict::object(), recoveries->message("foliosSentMessage"));
    }));

    server.router().add("POST", paths.data("/folio/forgot/otp-request/resend"), withClient(server, [recoveries](Request const& request) {
        if (!recoveries->pendingValue(recoveries->folios, request.param("requestId").value_or("")))
            return failure(recoveries->message("requestExpiredMessage"));
        return success(Dict::object(), recoveries->message("otpResentMessage"));
    }));
}

}

}
