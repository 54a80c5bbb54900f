#include "app/Modules/BaseDataController/BaseDataController.h"

#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/DataEnvironment.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/dispatch/MainQueue.h"
#include "platform/json/Dict.h"
#include "platform/net/DataTask.h"
#include "platform/net/MultipartFormData.h"
#include "platform/net/Reachability.h"
#include "platform/net/Request.h"
#include "platform/net/Response.h"
#include "platform/net/Session.h"
#include "platform/net/URLEncoding.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Image.h"

#include <optional>
#include <string>
#include <string_view>

namespace plenwick {

namespace {

bool isConnected()
{
    auto reachability = net::Reachability::current();
    return reachability && reachability->isReachable();
}

std::shared_ptr<net::Session> pinnedSession()
{
    auto session = dataEnvironment().session;
    return session ? session() : nullptr;
}

std::string genericFailure()
{
    return store::localizedString(genericFailureMessage);
}

bool isUntrusted(net::Response const& response)
{
    return response.error && response.error->kind == net::Error::Kind::ServerTrustFailed;
}

/// The text for a request that brought no usable reply.
std::string failureText(net::Response const& response)
{
    return isUntrusted(response) ? store::localizedString(untrustedConnectionMessage) : genericFailure();
}

net::Headers toHeaders(HTTPHeaders const& headers)
{
    net::Headers fields;
    for (auto const& [name, value] : headers)
        fields.set(name, value);
    return fields;
}

net::Request makeRequest(RequestMethod method, std::string const& url, std::optional<Dict> const& parameters,
    RequestEncoding encoding, HTTPHeaders const& headers)
{
    auto parameterEncoding = encoding == RequestEncoding::JSONEncoding ? net::ParameterEncoding::JSON
                                                                        : net::ParameterEncoding::URL;
    return net::Request::make(std::string(rawValue(method)), url, parameters ? &*parameters : nullptr, parameterEncoding,
        toHeaders(headers));
}

using ErasedPayload = std::shared_ptr<void>;
using PayloadReading = std::function<ErasedPayload(Dict const& data)>;
using EnvelopeReply = Reply<ErasedPayload>;

/// A client error (401 aside, which the token refresh settles): the server refused the request
/// without acting on it, and its envelope, if any, says why.
bool isRefusal(int status)
{
    return status >= 400 && status < 500 && status != 401;
}

/// What the worker made of the body of an HTTP 200 reply, or of a refusal (a body that is no JSON
/// gives none).
struct ParsedEnvelope {
    bool isObject = false;
    bool status = false;
    std::string message;
    ErasedPayload payload;
};

/// Parses the envelope and reads its "data" on the HTTP client's worker: `read` gets "data"
/// when it is present (not null) in a 200 reply, on success only unless `whateverStatus`.
net::BodyReader envelopeReader(PayloadReading read, bool whateverStatus)
{
    return [read = std::move(read), whateverStatus](net::Response const& response) -> ErasedPayload {
        if (response.status != 200 && !isRefusal(response.status))
            return nullptr;
        auto body = dict::parse(response.body);
        if (!body)
            return nullptr;
        auto parsed = std::make_shared<ParsedEnvelope>();
        if (!body->is_object())
            return parsed;
        parsed->isObject = true;
        parsed->status = dict::boolean(*body, "status").value_or(false);
        parsed->message = dict::string(*body, "message").value_or("");
        auto const* data = dict::member(*body, "data");
        if (response.status == 200 && data && !data->is_null() && (parsed->status || whateverStatus))
            parsed->payload = read(*data);
        return parsed;
    };
}

/// Whether the transport knows the request never reached the server. A refused redirect is no
/// such case: the server had the whole request and answered it (a 303 after a POST says it acted).
bool neverSent(net::Response const& response)
{
    return response.error && response.error->kind == net::Error::Kind::CannotConnect;
}

/// The text of a request that brought no envelope. A keyed write says whether it may have taken
/// effect, from the transport's error kind. A 503 says the server did not serve it (the
/// maintenance alert tells why), so it took no effect.
std::string unansweredText(net::Response const& response, KeyedWrite write)
{
    if (write == KeyedWrite::none || isUntrusted(response) || response.status == 503)
        return failureText(response);
    if (write == KeyedWrite::approval)
        return store::localizedString(neverSent(response) ? approvalNotSentMessage : approvalOutcomeUnknownMessage);
    return neverSent(response) ? genericFailure() : store::localizedString(saveOutcomeUnknownMessage);
}

/// The server's words when it refused the request (a client error with a failed envelope that
/// gives a message, such as a 413 for no room): that is its answer, whatever the write.
std::optional<std::string> refusalMessage(net::Response const& response)
{
    if (!isRefusal(response.status) || !response.parsed)
        return std::nullopt;
    auto const& envelope = *std::static_pointer_cast<ParsedEnvelope>(response.parsed);
    if (!envelope.isObject || envelope.status || envelope.message.empty())
        return std::nullopt;
    return envelope.message;
}

/// The reply as the main thread sees it, from what the worker parsed.
EnvelopeReply readEnvelope(net::Response const& response, KeyedWrite write)
{
    if (auto refused = refusalMessage(response))
        return { false, *refused, std::nullopt };
    if (response.error || !response.parsed)
        return { false, unansweredText(response, write), std::nullopt };
    auto const& envelope = *std::static_pointer_cast<ParsedEnvelope>(response.parsed);
    if (!envelope.isObject)
        return { false, write == KeyedWrite::none ? std::string() : unansweredText(response, write), std::nullopt };
    EnvelopeReply reply { envelope.status, envelope.message, std::nullopt };
    if (envelope.payload)
        reply.payload = envelope.payload;
    return reply;
}

/// Sends a data request. A 401 that reaches here was not sent again: on a discarded session
/// (a refused refresh signs out) the stream ends without a reply, so that nothing waits for it;
/// on a session still in use (the refresh met an outage) the caller hears of the failure.
rx::Observable<EnvelopeReply> sendEnvelope(std::shared_ptr<net::Session> session, net::Request request,
    PayloadReading read, bool whateverStatus, KeyedWrite write = KeyedWrite::none)
{
    request.readBody = envelopeReader(std::move(read), whateverStatus);
    return rx::Observable<EnvelopeReply>::create([session, request, write](rx::Observer<EnvelopeReply> const& observer) {
        std::weak_ptr<net::Session> weakSession = session;
        auto task = session->dataTask(request, net::Validation::SuccessfulStatus, [observer, weakSession, write](net::Response const& response) {
            noteConnectionOutcome(response);
            if (response.status == 401) {
                auto live = weakSession.lock();
                if (live && !live->isInvalidated())
                    observer.onNext(EnvelopeReply { false, genericFailure(), std::nullopt });
                observer.onCompleted();
                return;
            }
            observer.onNext(readEnvelope(response, write));
            observer.onCompleted();
        });
        return rx::Disposable::create([task] { task->cancel(); });
    });
}

void showMaintenanceAlert()
{
    if (auto unavailable = dataEnvironment().serviceUnavailable)
        unavailable();
}

OAuthReply readOAuthReply(net::Response const& response)
{
    if (response.error || !response.parsed)
        return { false, failureText(response) };
    auto const* body = static_cast<Dict const*>(response.parsed.get());
    if (response.status == 503) {
        showMaintenanceAlert();
        return { false, std::string() };
    }
    if (response.status != 200 || !body->is_object())
        return { false, genericFailure() };
    auto message = dict::string(*body, "message").value_or("");
    if (auto status = dict::boolean(*body, "status"); status && !*status)
        return { false, message };
    auto accessToken = dict::string(*body, "access_token");
    auto tokenType = dict::string(*body, "token_type");
    // A reply without usable tokens must not replace the ones the device has.
    if (!accessToken || accessToken->empty() || !tokenType || tokenType->empty())
        return { false, genericFailure() };
    ZORVUserDefault::authenticatedTokens(body);
    return { true, message, NoPayload {} };
}

/// Sends a token request: its body is parsed on the worker, the tokens stored on the main thread.
rx::Observable<OAuthReply> sendTokenRequest(std::shared_ptr<net::Session> session, net::Request request)
{
    request.readBody = [](net::Response const& response) -> ErasedPayload {
        auto body = dict::parse(response.body);
        return body ? std::make_shared<Dict>(std::move(*body)) : nullptr;
    };
    return rx::Observable<OAuthReply>::create([session, request](rx::Observer<OAuthReply> const& observer) {
        auto task = session->dataTask(request, net::Validation::None, [observer](net::Response const& response) {
            noteConnectionOutcome(response);
            observer.onNext(readOAuthReply(response));
            observer.onCompleted();
        });
        return rx::Disposable::create([task] { task->cancel(); });
    });
}

}

void noteConnectionOutcome(net::Response const& response)
{
    auto const& environment = dataEnvironment();
    // A 401 is settled by the token refresh, whose own reply tells whether the server is up.
    if (response.hasResponse() && response.status != 503 && response.status != 401) {
        if (auto answered = environment.serverAnswered)
            answered();
    } else if (isUntrusted(response)) {
        if (auto untrusted = environment.untrustedConnection)
            untrusted();
    }
}

BaseDataController const& baseDataController()
{
    static BaseDataController const shared {};
    return shared;
}

rx::Observable<DataReply> BaseDataController::dataRequest(RequestMethod method, std::string const& url,
    std::optional<Dict> const& parameters, RequestEncoding encoding, HTTPHeaders const& headers) const
{
    if (!isConnected())
        return rx::just(DataReply { false, noInternetConnectionMessage, std::nullopt });
    auto session = pinnedSession();
    if (!session)
        return rx::just(DataReply { false, genericFailure(), std::nullopt });
    auto keepObject = [](Dict const& data) -> ErasedPayload {
        return data.is_object() ? std::make_shared<Dict>(data) : nullptr;
    };
    return sendEnvelope(std::move(session), makeRequest(method, url, parameters, encoding, headers), keepObject,
        /*whateverStatus=*/true)
        .map([](EnvelopeReply const& raw) {
            DataReply reply { raw.success, raw.message, std::nullopt };
            if (raw.payload && *raw.payload)
                reply.payload = std::move(*std::static_pointer_cast<Dict>(*raw.payload));
            return reply;
        });
}

rx::Observable<OAuthReply> BaseDataController::oAuthRequest(RequestMethod method, std::string const& url,
    std::optional<Dict> const& parameters, RequestEncoding encoding, HTTPHeaders const& headers) const
{
    if (!isConnected())
        return rx::just(OAuthReply { false, noInternetConnectionMessage });
    auto session = pinnedSession();
    if (!session)
        return rx::just(OAuthReply { false, genericFailure() });
    return sendTokenRequest(std::move(session), makeRequest(method, url, parameters, encoding, headers));
}

void BaseDataController::uploadImageRequest(ui::Image const& image, std::string const& url,
    UploadResponseBlock responseBlock) const
{
    auto fail = [responseBlock](net::Error error) {
        dispatch::MainQueue::main().async([responseBlock, error] { responseBlock(false, std::nullopt, error); });
    };
    auto jpeg = image.jpegData(0.5);
    if (jpeg.empty())
        return fail({ net::Error::Kind::Other, "the image could not be encoded as JPEG" });
    auto session = pinnedSession();
    if (!session)
        return fail({ net::Error::Kind::Other, "no session" });
    net::MultipartFormData form;
    form.append(std::string(jpeg.begin(), jpeg.end()), "file", "image.jpeg", "image/jpeg");
    std::weak_ptr<net::Session> weakSession = session;
    // A 401 renews the token once, as for every data request, and the upload goes once more.
    session->upload(form, url, toHeaders(headerParams()), net::Validation::UnauthorizedOnce,
        [responseBlock, weakSession](net::Response const& response) {
        noteConnectionOutcome(response);
        if (response.status == 401) {
            // A refused refresh signed out and discarded the session: the screen is gone with it.
            auto live = weakSession.lock();
            if (!live || live->isInvalidated())
                return;
        }
        if (response.error && !response.hasResponse()) {
            responseBlock(false, std::nullopt, response.error);
            return;
        }
        auto body = dict::parse(response.body);
        if (!body) {
            responseBlock(false, std::nullopt, net::Error { net::Error::Kind::Other, "the reply is no JSON" });
            return;
        }
        if (response.status < 200 || response.status > 299) {
            responseBlock(false, body,
                net::Error { net::Error::Kind::UnacceptableStatus, "status " + std::to_string(response.status) });
            return;
        }
        responseBlock(true, body, std::nullopt);
    });
}

std::string BaseDataController::url(EndPointUrl endPoint, std::vector<std::string> const& pathSegments,
    std::vector<std::string> const& leadingPathSegments) const
{
    std::string base;
    switch (endPoint) {
    case EndPointUrl::login:
        base = internetProtocol() + hostURI() + loginEndPoint() + apiVersion();
        break;
    case EndPointUrl::twoFactorAuth:
        base = internetProtocol() + hostURI() + loginEndPoint();
        break;
    default:
        base = internetProtocol() + hostURI() + baseEndPoint() + apiVersion();
        break;
    }
    auto result = base;
    // Appended in two steps: GCC 12 at -O3 warns (wrongly) about `"/" + text`.
    for (auto const& segment : leadingPathSegments) {
        result += '/';
        result += net::percentEncodePathSegment(segment);
    }
    result += endPointPath(endPoint);
    for (auto const& segment : pathSegments) {
        result += '/';
        result += net::percentEncodePathSegment(segment);
    }
    return result;
}

rx::Observable<Reply<std::shared_ptr<void>>> BaseDataController::envelopeRequest(APIRequest const& request,
    ErasedReader read) const
{
    auto headers = headerParams();
    for (auto const& [name, value] : request.extraHeaders)
        headers[name] = value;
    auto const address = url(request.endPoint, request.pathSegments, request.leadingPathSegments);
    if (!isConnected())
        return rx::just(EnvelopeReply { false, noInternetConnectionMessage, std::nullopt });
    auto session = pinnedSession();
    if (!session)
        return rx::just(EnvelopeReply { false, genericFailure(), std::nullopt });
    return sendEnvelope(std::move(session), makeRequest(request.method, address, request.parameters, request.encoding, headers),
        std::move(read), /*whateverStatus=*/false, request.keyedWrite);
}

rx::Observable<StatusReply> BaseDataController::request(APIRequest const& request) const
{
    return envelopeRequest(request, [](Dict const&) { return ErasedPayload(); })
        .map([](EnvelopeReply const& raw) {
            return StatusReply { raw.success, raw.message,
                raw.success ? std::optional<NoPayload>(NoPayload {}) : std::nullopt };
        });
}

bool isApprovalOutcomeUnknown(std::string const& message)
{
    return message == store::localizedString(approvalOutcomeUnknownMessage);
}

bool BaseDataController::isInvestorHost(std::string const& url) const
{
    auto prefix = internetProtocol() + hostURI();
    if (hostURI().empty() || !url.starts_with(prefix))
        return false;
    return url.size() == prefix.size() || std::string_view("/?#").find(url[prefix.size()]) != std::string_view::npos;
}

void BaseDataController::downloadImageRequest(std::string const& url, std::optional<HTTPHeaders> const& headers,
    DownloadCompletion completion) const
{
    if (!isConnected()) {
        completion(false, nullptr);
        return;
    }
    auto fields = headers ? toHeaders(*headers) : net::Headers();
    // Credentials travel only to the investor host, and only over the pinned session.
    std::shared_ptr<net::Session> session;
    if (isInvestorHost(url))
        session = pinnedSession();
    if (!session) {
        fields.remove("Authorization");
        session = net::Session::defaultSession();
    }
    auto request = net::Request::make("GET", url, nullptr, net::ParameterEncoding::URL, std::move(fields));
    session->dataTask(std::move(request), net::Validation::None, [completion](net::Response const& response) {
        if (response.body.empty()) {
            completion(false, nullptr);
            return;
        }
        std::vector<uint8_t> bytes(response.body.begin(), response.body.end());
        completion(true, ui::Image::fromData(bytes));
    });
}

rx::Observable<RawReply> BaseDataController::rawRequest(APIRequest const& request, double timeoutSeconds) const
{
    auto headers = headerParams();
    for (auto const& [name, value] : request.extraHeaders)
        headers[name] = value;
    auto session = isConnected() ? pinnedSession() : nullptr;
    if (!session)
        return rx::just(RawReply {});
    auto netRequest = makeRequest(request.method, url(request.endPoint, request.pathSegments, request.leadingPathSegments), request.parameters,
        request.encoding, headers);
    netRequest.timeout = timeoutSeconds;
    return rx::Observable<RawReply>::create([session, netRequest](rx::Observer<RawReply> const& observer) {
        // Validated so that a 401 goes to the token refresher; any other status is handed over.
        auto task = session->dataTask(netRequest, net::Validation::SuccessfulStatus, [observer](net::Response const& response) {
            noteConnectionOutcome(response);
            RawReply reply { response.status, response.headers.value("Content-Type").value_or(""), response.body };
            observer.onNext(std::move(reply));
            observer.onCompleted();
        });
        return rx::Disposable::create([task] { task->cancel(); });
    });
}

}
