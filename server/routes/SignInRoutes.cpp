// SignInRoutes.cpp - the sign-in road: first sign-in (password, login OTP or device PIN), login
// OTPs, the second factor at the token endpoint (OTP or PAN) and the device PIN's save.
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

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

// What a secret link stands for. Each step hands out the link of the next one, so a step is
// only taken right after the one before it, by the same user.
enum class Pending {
    SecondFactorOtp, ///< after a password or PIN sign-in: the OTP at the token endpoint
    LoginOtp,        ///< after a login-OTP request: the OTP sign-in
    Pan,             ///< after an OTP sign-in: the PAN at the token endpoint
};

struct Link {
    std::string userId;
    Pending pending;
    Clock::time_point expiry;
};

constexpr auto linkLifetime = std::chrono::minutes(10);

class SignIn {
public:
    explicit SignIn(StandInServer& server)
        : server_(server)
    {
    }

    std::string message(char const* key) const { return server_.message("signin.json", key); }

    /// A user who may sign in: known, with a password, and not locked.
    std::optional<User> investor(std::string const& userId) const
    {
        auto user = server_.users().find(userId);
        if (!user || user->password.empty() || user->locked)
            return std::nullopt;
        return user;
    }
    std::string otp() const { return server_.control().demoOtp(); }
    bool isLocked(std::string const& userId) const
    {
        auto user = server_.users().find(userId);
        return user && user->locked;
    }

    std::string issueLink(std::string const& userId, Pending pending)
    {
        std::lock_guard lock(mutex_);
        dropExpired();
        auto link = randomHex(32);
        links_[link] = { userId, pending, Clock::now() + linkLifetime };
        return link;
    }

    /// The live link of that kind, or nothing.
    std::optional<Link> link(std::string const& link, Pending pending)
    {
        std::lock_guard lock(mutex_);
        dropExpired();
        auto found = links_.find(link);
        if (found == links_.end() || found->second.pending != pending)
            return std::nullopt;
        return found->second;
    }

    void spend(std::string const& link)
    {
        std::lock_guard lock(mutex_);
        links_.erase(link);
    }

    /// A resend keeps the link alive for another while.
    bool renew(std::string const& link)
    {
        std::lock_guard lock(mutex_);
        dropExpired();
        auto found = links_.find(link);
        if (found == links_.end() || found->second.pending == Pending::Pan)
            return false;
        found->second.expiry = Clock::now() + linkLifetime;
        return true;
    }

    void savePin(std::string const& device, std::string const& userId, std::string const& pin)
    {
        std::lock_guard lock(mutex_);
        pins_[device] = { userId, pin };
    }

    /// The user whose PIN on this device is `pin`.
    std::optional<std::string> userForPin(std::string const& device, std::string const& pin) const
    {
        std::lock_guard lock(mutex_);
        auto found = pins_.find(device);
        if (found == pins_.end() || found->second.second != pin)
            return std::nullopt;
        return found->second.first;
    }

    /// The text the app encrypted with the server's public key.
    std::optional<std::string> decrypt(std::string const& cipherText)
    {
        if (cipherText.empty())
            return std::nullopt;
        return crypto::decryptPKCS1(cipherText, privateKey());
    }

private:
    void dropExpired()
    {
        auto now = Clock::now();
        std::erase_if(links_, [now](auto const& entry) { return entry.second.expiry <= now; });
    }

    std::string const& privateKey()
    {
        std::lock_guard lock(mutex_);
        if (privateKeyPem_.empty()) {
            std::ifstream in(PW_SERVER_FIXTURES_DIR "/demo-rsa-private-key.pem", std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            privateKeyPem_ = text.str();
        }
        return privateKeyPem_;
    }

    static std::string randomHex(size_t length)
    {
        static std::random_device device;
        static constexpr char digits[] = "0123456789abcdef";
        std::string text;
        for (size_t i = 0; i < length; ++i)
            text += digits[device() % 16];
        return text;
    }

    StandInServer& server_;
    mutable std::mutex mutex_;
    std::map<std::string, Link> links_;
    // Device ("User-Agent") → (user, PIN).
    std::map<std::string, std::pair<std::string, std::string>> pins_;
    std::string privateKeyPem_;
};

bool isFourDigits(std::string const& pin)
{
    return pin.size() == 4 && std::all_of(pin.begin(), pin.end(), [](unsigned char c) { return std::isdigit(c); });
}

// The first sign-in's reply: the link of the next step.
Response nextStep(SignIn& signIn, std::string const& userId, Pending pending, char const* messageKey)
{
    auto link = signIn.issueLink(userId, pending);
    auto message = signIn.message(messageKey);
    return success(Dict { { "message", message }, { "secretLink", link }, { "userName", userId } }, message);
}

Response firstLogin(SignIn& signIn, Request const& request)
{
    if (request.header("applicationPlatform").value_or("") != "IOS")
        return failure(signIn.message("unsupportedPlatform"));
    auto userId = request.param("username").value_or("");
    auto password = request.param("password").value_or("");

    if (request.header("authentication-type").value_or("") == "PIN") {
        auto pin = signIn.decrypt(request.param("pin").value_or(""));
        auto device = request.header("User-Agent").value_or("");
        auto user = pin && !device.empty() ? signIn.userForPin(device, *pin) : std::nullopt;
        if (!user)
            return failure(signIn.message("invalidPin"));
        return nextStep(signIn, *user, Pending::SecondFactorOtp, "otpSent");
    }

    if (request.header("login-type").value_or("") == "OTP") {
        auto linkText = request.header("secret-link").value_or("");
        auto link = signIn.link(linkText, Pending::LoginOtp);
        if (!link || link->userId != userId)
            return failure(signIn.message("sessionExpired"));
        // The link stays for another try until the right OTP comes.
        if (password != signIn.otp())
            return failure(signIn.message("invalidOtp"));
        signIn.spend(linkText);
        return nextStep(signIn, userId, Pending::Pan, "verifyPan");
    }

    // A locked user learns why, until the unlock flow clears the lock.
    if (signIn.isLocked(userId))
        return failure(signIn.message("userLocked"));
    auto plain = signIn.decrypt(password);
    auto investor = signIn.investor(userId);
    if (!investor || !plain || *plain != investor->password)
        return failure(signIn.message("invalidCredentials"));
    return nextStep(signIn, userId, Pending::SecondFactorOtp, "otpSent");
}

// The token endpoint answers a refused second factor as an envelope, which the app shows.
Response refusedGrant(std::string const& message)
{
    return Response::json(200, Dict { { "status", false }, { "message", message } });
}

Response secondFactorGrant(StandInServer& server, SignIn& signIn, Request const& request)
{
    auto loginType = request.header("login-type").value_or("");
    // A password alone earns no token here: the first sign-in is "/investor/first/login".
    if (loginType != "OTP" && loginType != "PAN")
        return Response::json(400, Dict { { "error", "unsupported_grant_type" }, { "error_description", "A second factor is required" } });
    if (request.header("applicationPlatform").value_or("") != "IOS")
        return refusedGrant(signIn.message("unsupportedPlatform"));
    auto userId = request.param("username").value_or("");
    auto password = request.param("password").value_or("");
    auto linkText = request.header("secret-link").value_or("");

    std::optional<Link> link;
    bool accepted = false;
    char const* refusal = "sessionExpired";
    if (loginType == "OTP") {
        link = signIn.link(linkText, Pending::SecondFactorOtp);
        accepted = password == signIn.otp();
        refusal = "invalidOtp";
    } else {
        link = signIn.link(linkText, Pending::Pan);
        auto investor = signIn.investor(userId);
        accepted = investor && !password.empty() && upperCased(password) == upperCased(investor->pan);
        refusal = "invalidPan";
    }
    if (!link || link->userId != userId)
        return refusedGrant(signIn.message("sessionExpired"));
    if (!accepted)
        return refusedGrant(signIn.message(refusal));
    signIn.spend(linkText);
    return Response::json(200, server.tokens().issue(userId).toDict());
}

}

void addSignInRoutes(StandInServer& server)
{
    auto signIn = std::make_shared<SignIn>(server);
    auto const& paths = server.paths();
    auto& tokens = server.tokens();

    // Before sign-in the app sends the client credential; anything else is no client of ours.
    auto withClient = [&tokens](auto handler) {
        return [&tokens, handler](Request const& request) {
            if (!tokens.hasClientCredential(request))
                return Response::unauthorized("Bad client credentials");
            return handler(request);
        };
    };

    server.router().add("POST", paths.login("/investor/first/login"),
        withClient([signIn](Request const& request) { return firstLogin(*signIn, request); }));

    server.router().add("POST", paths.data("/login/otp/generate"), withClient([signIn](Request const& request) {
        auto userId = request.param("userId").value_or("");
        if (!signIn->investor(userId))
            return failure(signIn->message("invalidUser"));
        auto link = signIn->issueLink(userId, Pending::LoginOtp);
        auto message = signIn->message("loginOtpSent");
        return success(Dict { { "message", message }, { "secretLink", link } }, message);
    }));

    server.router().add("POST", paths.data("/login/otp/resend"), withClient([signIn](Request const& request) {
        if (!signIn->renew(request.param("secretLink").value_or("")))
            return failure(signIn->message("sessionExpired"));
        auto message = signIn->message("otpResent");
        return success(Dict { { "message", message } }, message);
    }));

    server.addTokenGrant("password", [&server, signIn](Request const& request) {
        return secondFactorGrant(server, *signIn, request);
    });

    server.router().add("POST", paths.data("/user/save"),
        server.requireBearer([signIn](Request const& request, std::string const& userId) {
            auto pin = signIn->decrypt(request.param("pin").value_or(""));
            if (!pin || !isFourDigits(*pin))
                return failure(signIn->message("pinFormat"));
            auto device = request.header("User-Agent").value_or("");
            if (device.empty())
                return failure(signIn->message("invalidPin"));
            signIn->savePin(device, userId, *pin);
            auto message = signIn->message("pinSaved");
            return success(Dict { { "message", message } }, message);
        }));
}

}
