#include "app/Modules/BaseDataController/OAuthHandler.h"

#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/BaseDataController.h"
#include "app/Modules/BaseDataController/DataEnvironment.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/net/Request.h"
#include "platform/net/Response.h"
#include "platform/net/Session.h"
#include "platform/services/ProgressHUD.h"

namespace plenwick {

namespace {

std::optional<std::string> nonEmptyText(Dict const& body, char const* key)
{
    auto value = dict::string(body, key);
    if (!value || value->empty())
        return std::nullopt;
    return value;
}

}

OAuthHandler::OAuthHandler() = default;
OAuthHandler::~OAuthHandler() = default;

void OAuthHandler::adapt(net::Request& request)
{
    auto authorization = request.headers.value("Authorization");
    if (!authorization || !rejectedAuthorizations_.contains(*authorization))
        return;
    request.headers.set("Authorization", headerParams()["Authorization"]);
}

void OAuthHandler::retry(net::Request const& request, net::Response const& response, net::Session& session,
    Completion completion)
{
    if (response.status == 401) {
        // Decided on the main thread, where the stored tokens and the refresh state live.
        std::weak_ptr<net::Session> weakSession = session.shared_from_this();
        dispatch::MainQueue::main().post([self = shared_from_this(), weakSession,
                                             authorization = request.headers.value("Authorization").value_or(""),
                                             completion = std::move(completion)]() mutable {
            self->unauthorized(weakSession, authorization, std::move(completion));
        });
        return;
    }
    if (response.status == 503) {
        dispatch::MainQueue::main().post([] {
            if (auto unavailable = dataEnvironment().serviceUnavailable)
                unavailable();
        });
    }
    completion(false, 0);
}

void OAuthHandler::unauthorized(std::weak_ptr<net::Session> const& weakSession, std::string const& authorization,
    Completion completion)
{
    auto session = weakSession.lock();
    // A discarded session is gone with its sign-in: nothing is refreshed or sent for it, and the
    // request ends.
    if (!session || session->isInvalidated()) {
        completion(false, 0);
        return;
    }
    rejectedAuthorizations_.insert(authorization);
    if (isRefreshing_) {
        requestsToRetry_.push_back(std::move(completion));
        return;
    }
    if (authorization != headerParams()["Authorization"]) {
        // Sent before the last refresh: the stored token is newer, so it goes again with that one.
        completion(true, 0);
        return;
    }
    requestsToRetry_.push_back(std::move(completion));
    isRefreshing_ = true;
    tokens(session);
}

void OAuthHandler::tokens(std::shared_ptr<net::Session> const& session)
{
    RefreshedTokens const signedIn { ZORVUserDefault::getAccessToken(), ZORVUserDefault::refreshToken(),
        ZORVUserDefault::getTokenType() };
    Dict body = {
        { "refresh_token", ZORVUserDefault::refreshToken() },
        { "grant_type", "refresh_token" },
    };
    // The grant is sent with the client credential; requests built meanwhile carry it too.
    ZORVUserDefault::resetAuthTokens();
    net::Headers headers;
    for (auto const& [name, value] : headerParams())
        headers.set(name, value);
    auto request = net::Request::make("POST", BaseDataController().url(EndPointUrl::login), &body,
        net::ParameterEncoding::URL, std::move(headers));
    request.readBody = [](net::Response const& response) -> std::shared_ptr<void> {
        if (response.status != 200)
            return nullptr;
        auto reply = dict::parse(response.body).value_or(Dict());
        return std::make_shared<RefreshedTokens>(RefreshedTokens { nonEmptyText(reply, "access_token"),
            nonEmptyText(reply, "refresh_token"), nonEmptyText(reply, "token_type") });
    };
    sendRefresh(session, std::move(request), signedIn, 0);
}

void OAuthHandler::sendRefresh(std::shared_ptr<net::Session> const& session, net::Request request,
    RefreshedTokens const& signedIn, int repeats)
{
    auto grant = request;
    std::weak_ptr<net::Session> weakSession = session;
    session->dataTask(std::move(request), net::Validation::None,
        [self = shared_from_this(), weakSession, grant = std::move(grant), signedIn, repeats](net::Response const& response) {
            noteConnectionOutcome(response);
            bool discarded = response.error
                && (response.error->kind == net::Error::Kind::SessionInvalidated
                    || response.error->kind == net::Error::Kind::Cancelled);
            bool unanswered = !discarded && response.error && !response.hasResponse();
            // The server may have granted it and spent the refresh token: only the same grant, while
            // the server still answers it with the pair it issued, keeps the sign-in. Once one try
            // went unanswered that way, every later one that goes unanswered leaves it as unsure.
            bool mayBeGranted = unanswered && (repeats > 0 || response.error->kind == net::Error::Kind::OutcomeUnknown);
            if (mayBeGranted && repeats < maxRefreshRepeats) {
                self->repeatRefresh(weakSession, grant, signedIn, repeats + 1);
                return;
            }
            self->isRefreshing_ = false;
            if (unanswered || (!discarded && response.status == 503)) {
                self->serverUnreachable(response.status == 503, signedIn);
                return;
            }
            if (response.error || response.status != 200 || !response.parsed) {
                self->refreshFinished(false, discarded, {});
                return;
            }
            self->refreshFinished(true, false, *std::static_pointer_cast<RefreshedTokens>(response.parsed));
        });
}

void OAuthHandler::repeatRefresh(std::weak_ptr<net::Session> const& weakSession, net::Request grant,
    RefreshedTokens const& signedIn, int repeat)
{
    // At once, then after a short pause each, so that every try lands well inside the server's grace.
    static constexpr double pauses[maxRefreshRepeats] = { 0, 1, 2 };
    grant.freshConnection = true;
    grant.timeout = refreshRepeatTimeout;
    dispatch::MainQueue::main().asyncAfter(pauses[repeat - 1],
        [self = shared_from_this(), weakSession, grant = std::move(grant), signedIn, repeat]() mutable {
            auto session = weakSession.lock();
            if (!session || session->isInvalidated()) {
                self->isRefreshing_ = false;
                self->refreshFinished(false, true, {});
                return;
            }
            self->sendRefresh(session, std::move(grant), signedIn, repeat);
        });
}

void OAuthHandler::serverUnreachable(bool unavailable, RefreshedTokens const& signedIn)
{
    // Nobody refused the token: the sign-in comes back as it was, unless another one has been
    // stored meanwhile, and the next request refreshes it again.
    if (ZORVUserDefault::getTokenType() == "Basic" && ZORVUserDefault::getAccessToken() == ZORVUserDefault::clientCredential()
        && ZORVUserDefault::refreshToken() == signedIn.refreshToken) {
        Dict stored = {
            { "access_token", signedIn.accessToken.value_or("") },
            { "refresh_token", signedIn.refreshToken.value_or("") },
            { "token_type", signedIn.tokenType.value_or("") },
        };
        ZORVUserDefault::authenticatedTokens(&stored);
    }
    std::vector<Completion> waiting;
    waiting.swap(requestsToRetry_);
    // Not sent again: while the server is down a resend would only meet the outage.
    for (auto& end : waiting)
        end(false, 0);
    services::ProgressHUD::flash(0);
    if (!unavailable)
        return;
    if (auto alert = dataEnvironment().refreshUnavailable)
        alert();
}

void OAuthHandler::refreshFinished(bool succeeded, bool sessionDiscarded, RefreshedTokens const& tokens)
{
    std::vector<Completion> waiting;
    waiting.swap(requestsToRetry_);
    if (succeeded && tokens.accessToken && tokens.refreshToken && tokens.tokenType) {
        Dict stored = {
            { "access_token", *tokens.accessToken },
            { "refresh_token", *tokens.refreshToken },
            { "token_type", *tokens.tokenType },
        };
        ZORVUserDefault::authenticatedTokens(&stored);
        for (auto& sendAgain : waiting)
            sendAgain(true, 0);
        services::ProgressHUD::flash(0);
        return;
    }
    // Every waiting request ends without a reply: the local logout replaces every screen.
    for (auto& end : waiting)
        end(false, 0);
    services::ProgressHUD::flash(0);
    if (sessionDiscarded)
        return; // signed out already: no second logout, no toast
    if (auto refused = dataEnvironment().sessionRefused)
        refused();
}

}
