#include "app/Modules/BaseDataController/OAuthHandler.h"

#include "app/AppDelegate.h"
#include "app/Helper/ToastMessage.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/net/Request.h"
#include "platform/net/Response.h"
#include "platform/net/Session.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace plenwick {

namespace {

constexpr char const* sessionExpiredMessage = "Your session has expired. Please login to continue.";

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

bool OAuthHandler::isRefreshing() const
{
    std::lock_guard guard(lock_);
    return isRefreshing_;
}

size_t OAuthHandler::waitingCount() const
{
    std::lock_guard guard(lock_);
    return requestsToRetry_.size();
}

void OAuthHandler::adapt(net::Request& request)
{
    auto authorization = request.headers.value("Authorization");
    if (!authorization)
        return;
    {
        std::lock_guard guard(lock_);
        if (!rejectedAuthorizations_.contains(*authorization))
            return;
    }
    request.headers.set("Authorization", headerParams()["Authorization"]);
}

void OAuthHandler::retry(net::Request const& request, net::Response const& response, net::Session& session,
    Completion completion)
{
    if (response.status == 401) {
        // A discarded session is gone with its sign-in: nothing is refreshed or sent for it.
        if (session.isInvalidated())
            return;
        bool startRefresh = false;
        {
            std::lock_guard guard(lock_);
            requestsToRetry_.push_back(std::move(completion));
            if (auto authorization = request.headers.value("Authorization"))
                rejectedAuthorizations_.insert(*authorization);
            if (!isRefreshing_) {
                isRefreshing_ = true;
                startRefresh = true;
            }
        }
        if (startRefresh) {
            std::weak_ptr<net::Session> weakSession = session.shared_from_this();
            dispatch::MainQueue::main().post([self = shared_from_this(), weakSession] {
                auto alive = weakSession.lock();
                if (!alive || alive->isInvalidated())
                    return;
                self->tokens(alive, [self](bool succeeded, RefreshedTokens const& tokens) {
                    self->refreshFinished(succeeded, tokens);
                });
            });
        }
        return;
    }
    if (response.status == 503) {
        dispatch::MainQueue::main().post([] {
            if (auto* delegate = AppDelegate::shared())
                delegate->serverUnavailableAlert();
        });
    }
    completion(false, 0);
}

void OAuthHandler::tokens(std::shared_ptr<net::Session> const& session,
    std::function<void(bool succeeded, RefreshedTokens const& tokens)> completion)
{
    Dict body = {
        { "refresh_token", ZORVUserDefault::refreshToken() },
        { "grant_type", "refresh_token" },
    };
    // The grant is sent with the client credential; requests built meanwhile carry it too.
    ZORVUserDefault::resetAuthTokens();
    net::Headers headers;
    for (auto const& [name, value] : headerParams())
        headers.set(name, value);
    auto url = internetProtocol() + hostURI() + loginEndPoint() + apiVersion() + endPointPath(EndPointUrl::login);
    auto request = net::Request::make("POST", url, &body, net::ParameterEncoding::URL, std::move(headers));
    session->dataTask(std::move(request), net::Validation::None,
        [self = shared_from_this(), completion = std::move(completion)](net::Response const& response) {
            {
                std::lock_guard guard(self->lock_);
                self->isRefreshing_ = false;
            }
            if (response.error || response.status != 200) {
                completion(false, {});
                return;
            }
            auto reply = dict::parse(response.body).value_or(Dict());
            completion(true, { nonEmptyText(reply, "access_token"), nonEmptyText(reply, "refresh_token"),
                                 nonEmptyText(reply, "token_type") });
        });
}

void OAuthHandler::refreshFinished(bool succeeded, RefreshedTokens const& tokens)
{
    std::vector<Completion> waiting;
    {
        std::lock_guard guard(lock_);
        waiting.swap(requestsToRetry_);
    }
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
    // The waiting requests are dropped unanswered: the local logout replaces every screen.
    waiting.clear();
    services::ProgressHUD::flash(0);
    auto* delegate = AppDelegate::shared();
    if (delegate)
        delegate->logOutFromApp();
    ui::View* window = delegate && delegate->window ? delegate->window.get() : ui::Application::shared().keyWindow();
    if (window)
        showToastMessage(*window, sessionExpiredMessage);
}

}
