// BaseDataController.h - the one road from the app to the investor servers.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/BaseDataController/EndPointUrlFwd.h"
#include "app/Modules/BaseDataController/RequestEncoding.h"
#include "app/Modules/BaseDataController/RequestMethod.h"
#include "platform/json/DictFwd.h"
#include "platform/net/Error.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace net {
struct Response;
}

namespace ui {
class Image;
}

namespace plenwick {

struct APIRequest;

/// Reads a reply's "data" value into a payload (none for a value of the wrong shape). Runs on
/// the HTTP client's worker: it must touch nothing but its argument.
template<class T>
using PayloadReader = std::function<std::optional<T>(Dict const& data)>;

/// A data request's reply: success flag, message, and the reply's "data" dictionary if any.
using DataReply = Reply<Dict>;
/// A token request's reply: success flag and message.
using OAuthReply = StatusReply;

/// A reply handed over as it came: the HTTP status (0 when no reply arrived), the reply's
/// "Content-Type" as sent, and its bytes.
struct RawReply {
    int status = 0;
    std::string contentType;
    std::string data;
};

/// What a request yields when the device has no connection (nothing is sent).
inline constexpr char const* noInternetConnectionMessage = "No internet connection!!!";
/// What every other failure yields (a localisation key with itself as English text).
inline constexpr char const* genericFailureMessage = "Some error occurred, Please try again.";
/// What an approval that moves money yields when its answer never came: it may have taken
/// effect, so a blind retry is not invited (a localisation key with itself as English text).
inline constexpr char const* approvalOutcomeUnknownMessage
    = "We could not confirm this transaction. Please check your transaction history before trying again.";

/// What an approval yields when the transport knows it never reached the server (no connection
/// was made): nothing was submitted, so trying again is safe.
inline constexpr char const* approvalNotSentMessage
    = "We could not reach the server, so this transaction was not submitted. It is safe to try again.";
/// What a save yields when its answer never came: it may have been saved, and a later save of the
/// same flow keeps to that record.
inline constexpr char const* saveOutcomeUnknownMessage
    = "We could not confirm that this was saved. It may have been: please check Saved Items.";

/// Whether a failed reply's message is `approvalOutcomeUnknownMessage` (as localised).
bool isApprovalOutcomeUnknown(std::string const& message);

/// What a request yields when the connection to the investor server is not trusted (its
/// certificate is not the pinned one, or the pinned one cannot be read): nothing was sent, and
/// the pipeline's alert says so.
inline constexpr char const* untrustedConnectionMessage
    = "The connection to the server is not trusted. Please try again later.";

/// Tells the data environment what the outcome of a request over the pinned session says about
/// the connection: any status but 503 (and 401, which the token refresh settles) means the server
/// is up, so the outage, if any, is over; a connection that is not trusted raises its alert. Main
/// thread.
void noteConnectionOutcome(net::Response const& response);

/// Sends requests over the app's pinned session (the one `dataEnvironment()` gives) and turns
/// every outcome into a plain value: nothing throws, and nothing is shown but the maintenance
/// alert on an HTTP 503 and the alert for a connection that is not trusted. The
/// server's message of a failed envelope reaches the caller unchanged; transport errors are never
/// shown in their own words: a connection that is not trusted yields `untrustedConnectionMessage`,
/// any other the generic failure.
///
/// Data controllers share the one `baseDataController()` gives. Call on the main thread; replies
/// arrive there.
class BaseDataController : public DataControllerProtocol {
public:
    using UploadResponseBlock
        = std::function<void(bool success, std::optional<Dict> const& body, std::optional<net::Error> const& error)>;
    using DownloadCompletion = std::function<void(bool success, std::shared_ptr<ui::Image> image)>;

    /// A stream that sends the request when subscribed (once per subscription) and delivers one
    /// reply, then completes. Only HTTP 200 is read as the envelope {"status", "message", "data"},
    /// on the HTTP client's worker; "data" is kept when it is an object, whatever the status. A
    /// 401 waits for the token refresh and is sent again; when the session was discarded (a
    /// refused refresh signs out) the stream completes without a reply, and when a refresh that
    /// met an outage leaves it unsent, it fails with the generic text. Offline: (false, "No
    /// internet connection!!!", none) at once, nothing sent and no session created. Headers are taken as given now, so the request carries the token stored
    /// when it was built.
    rx::Observable<DataReply> dataRequest(RequestMethod method, std::string const& url,
        std::optional<Dict> const& parameters, RequestEncoding encoding, HTTPHeaders const& headers) const;

    /// The typed request every data controller uses: the URL built from the endpoint, the common
    /// headers, and the envelope's "data" read by `read` when the envelope's "status" is true and
    /// "data" is present (not null). The body and `read` run on the HTTP client's worker; the
    /// main thread gets the typed reply. Otherwise as `dataRequest`: one reply, then completion.
    template<class T>
    rx::Observable<Reply<T>> request(APIRequest const& request, PayloadReader<T> read) const
    {
        auto erased = [read = std::move(read)](Dict const& data) -> std::shared_ptr<void> {
            auto value = read(data);
            return value ? std::make_shared<T>(std::move(*value)) : nullptr;
        };
        return envelopeRequest(request, std::move(erased)).map([](Reply<std::shared_ptr<void>> const& raw) {
            Reply<T> reply { raw.success, raw.message, std::nullopt };
            // Each subscription has its own reply, read for it alone: the value moves out.
            if (raw.payload && *raw.payload)
                reply.payload = std::move(*std::static_pointer_cast<T>(*raw.payload));
            return reply;
        });
    }

    /// A request whose reply carries only its status and message (the payload is set on success).
    rx::Observable<StatusReply> request(APIRequest const& request) const;

    /// The full URL of an endpoint: its base (data, token or login), each of
    /// `leadingPathSegments`, its path, then each of `pathSegments`; every segment
    /// percent-encoded as one path segment.
    std::string url(EndPointUrl endPoint, std::vector<std::string> const& pathSegments = {},
        std::vector<std::string> const& leadingPathSegments = {}) const;

    /// A token request: every status reaches here (a 401 starts no refresh). Success needs HTTP
    /// 200 with "access_token" and "token_type" as non-empty texts, which are then stored with
    /// "refresh_token" before the reply arrives; anything else leaves the stored tokens alone.
    /// An envelope whose "status" is false yields its message.
    rx::Observable<OAuthReply> oAuthRequest(RequestMethod method, std::string const& url,
        std::optional<Dict> const& parameters, RequestEncoding encoding, HTTPHeaders const& headers) const;

    /// POSTs the image as JPEG (quality 0.5) in a one-part form ("file", "image.jpeg") with the
    /// common headers. A 401 waits for the token refresh, and the upload is sent once more with
    /// the renewed token; a second 401 is its answer. The callback runs once on the main thread:
    /// success for a 2xx status with a readable JSON body; the parsed body is passed whenever it
    /// is readable, so that callers can show the server's message; an error when there is no
    /// readable body or the status is not 2xx. A refused refresh signs out: then no callback.
    void uploadImageRequest(ui::Image const& image, std::string const& url, UploadResponseBlock responseBlock) const;

    /// GETs an image, without token refresh. The callback runs once: (false, none) offline (at
    /// once) or when the reply has no bytes; otherwise (true, the image), the image being none
    /// when the bytes are no image. The HTTP status is not looked at. Credentials go only to the
    /// investor host over the pinned session: an image elsewhere comes over the default session,
    /// and without "Authorization".
    void downloadImageRequest(std::string const& url, std::optional<HTTPHeaders> const& headers,
        DownloadCompletion completion) const;

    /// A request for a document (a report) rather than an envelope: sent over the pinned session
    /// with the common headers, `extraHeaders` on top, and `timeoutSeconds`; a 401 waits for the
    /// token refresh and is sent again. One reply, whatever its status, then completion; offline
    /// or without a session, status 0 at once and nothing sent.
    rx::Observable<RawReply> rawRequest(APIRequest const& request, double timeoutSeconds) const;

    /// Whether `url` is on the configured investor host (protocol and host as configured).
    bool isInvestorHost(std::string const& url) const;

private:
    using ErasedReader = std::function<std::shared_ptr<void>(Dict const& data)>;
    rx::Observable<Reply<std::shared_ptr<void>>> envelopeRequest(APIRequest const& request, ErasedReader read) const;
};

/// The pipeline every data controller sends through. It holds no state, so one is shared; reached
/// through here so that a data controller's header need not include this one.
BaseDataController const& baseDataController();

}
