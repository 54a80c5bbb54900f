#include "app/Modules/BaseDataController/BaseDataController.h"

#include "app/AppDelegate.h"
#include "app/Helper/ZORVUserDefault.h"
#include "app/Modules/BaseDataController/APIRequest.h"
#include "app/Modules/BaseDataController/SessionManager.h"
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
    auto* delegate = AppDelegate::shared();
    if (!delegate)
        return nullptr;
    auto manager = delegate->zorvSessionManager();
    return manager ? manager->session() : nullptr;
}

std::string genericFailure()
{
    return store::localizedString(genericFailureMessage);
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

DataReply readDataReply(net::Response const& response)
{
    if (response.error)
        return { false, genericFailure(), std::nullopt };
    auto body = dict::parse(response.body);
    if (!body || response.status < 200 || response.status > 299)
        return { false, genericFailure(), std::nullopt };
    if (response.status != 200)
        return { false, genericFailure(), std::nullopt };
    if (!body->is_object())
        return { false, std::string(), std::nullopt };
    std::optional<Dict> data;
    if (auto const* member = dict::member(*body, "data"); member && member->is_object())
        data = *member;
    return { dict::boolean(*body, "status").value_or(false), dict::string(*body, "message").value_or(""), std::move(data) };
}

/// The envelope of an HTTP 200 reply, keeping its "data" whatever its JSON type.
Reply<Dict> readEnvelope(net::Response const& response)
{
    if (response.error)
        return { false, genericFailure(), std::nullopt };
    auto body = dict::parse(response.body);
    if (!body || response.status != 200)
        return { false, genericFailure(), std::nullopt };
    if (!body->is_object())
        return { false, std::string(), std::nullopt };
    std::optional<Dict> data;
    if (auto const* member = dict::member(*body, "data"))
        data = *member;
    return { dict::boolean(*body, "status").value_or(false), dict::string(*body, "message").value_or(""), std::move(data) };
}

void showMaintenanceAlert()
{
    if (auto* delegate = AppDelegate::shared())
        delegate->serverUnavailableAlert();
}

OAuthReply readOAuthReply(net::Response const& response)
{
    if (response.error)
        return { false, genericFailure() };
    auto body = dict::parse(response.body);
    if (!body)
        return { false, genericFailure() };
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
    ZORVUserDefault::authenticatedTokens(&*body);
    return { true, message };
}

template<class Reply>
rx::Observable<Reply> send(std::shared_ptr<net::Session> session, net::Request request, net::Validation validation,
    Reply (*read)(net::Response const&))
{
    return rx::Observable<Reply>::create([session, request, validation, read](rx::Observer<Reply> const& observer) {
        auto task = session->dataTask(request, validation, [observer, read](net::Response const& response) {
            observer.onNext(read(response));
            observer.onCompleted();
        });
        return rx::Disposable::create([task] { task->cancel(); });
    });
}

}

rx::Observable<DataReply> BaseDataController::dataRequest(RequestMethod method, std::string const& url,
    std::optional<Dict> const& parameters, RequestEncoding encoding, HTTPHeaders const& headers) const
{
    if (!isConnected())
        return rx::just(DataReply { false, noInternetConnectionMessage, std::nullopt });
    auto session = pinnedSession();
    if (!session)
        return rx::just(DataReply { false, genericFailure(), std::nullopt });
    return send<DataReply>(std::move(session), makeRequest(method, url, parameters, encoding, headers),
        net::Validation::SuccessfulStatus, &readDataReply);
}

rx::Observable<OAuthReply> BaseDataController::oAuthRequest(RequestMethod method, std::string const& url,
    std::optional<Dict> const& parameters, RequestEncoding encoding, HTTPHeaders const& headers) const
{
    if (!isConnected())
        return rx::just(OAuthReply { false, noInternetConnectionMessage });
    auto session = pinnedSession();
    if (!session)
        return rx::just(OAuthReply { false, genericFailure() });
    return send<OAuthReply>(std::move(session), makeRequest(method, url, parameters, encoding, headers),
        net::Validation::None, &readOAuthReply);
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
    session->upload(form, url, toHeaders(headerParams()), [responseBlock](net::Response const& response) {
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

std::string BaseDataController::url(EndPointUrl endPoint, std::vector<std::string> const& pathSegments) const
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
    auto result = base + endPointPath(endPoint);
    // Appended in two steps: GCC 12 at -O3 warns (wrongly) about `"/" + text`.
    for (auto const& segment : pathSegments) {
        result += '/';
        result += net::percentEncodePathSegment(segment);
    }
    return result;
}

rx::Observable<Reply<std::shared_ptr<void const>>> BaseDataController::envelopeRequest(APIRequest const& request,
    ErasedReader read) const
{
    using Raw = Reply<std::shared_ptr<void const>>;
    auto headers = headerParams();
    for (auto const& [name, value] : request.extraHeaders)
        headers[name] = value;
    auto const address = url(request.endPoint, request.pathSegments);
    if (!isConnected())
        return rx::just(Raw { false, noInternetConnectionMessage, std::nullopt });
    auto session = pinnedSession();
    if (!session)
        return rx::just(Raw { false, genericFailure(), std::nullopt });
    auto netRequest = makeRequest(request.method, address, request.parameters, request.encoding, headers);
    return rx::Observable<Raw>::create([session, netRequest, read](rx::Observer<Raw> const& observer) {
        auto task = session->dataTask(netRequest, net::Validation::SuccessfulStatus,
            [observer, read](net::Response const& response) {
                Raw reply;
                auto envelope = readEnvelope(response);
                reply.success = envelope.success;
                reply.message = std::move(envelope.message);
                if (envelope.success && envelope.payload && !envelope.payload->is_null())
                    reply.payload = read(*envelope.payload);
                observer.onNext(std::move(reply));
                observer.onCompleted();
            });
        return rx::Disposable::create([task] { task->cancel(); });
    });
}

rx::Observable<StatusReply> BaseDataController::request(APIRequest const& request) const
{
    return envelopeRequest(request, [](Dict const&) { return std::shared_ptr<void const>(); })
        .map([](Reply<std::shared_ptr<void const>> const& raw) {
            return StatusReply { raw.success, raw.message,
                raw.success ? std::optional<NoPayload>(NoPayload {}) : std::nullopt };
        });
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

}
