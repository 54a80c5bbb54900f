// DataControllerProtocol.h - the common headers and URL pieces of every request.
#pragma once

#include <map>
#include <string>

namespace plenwick {

/// Header fields of a request, by name.
using HTTPHeaders = std::map<std::string, std::string>;

/// Adopted by every data controller (and the pipeline, the token refresher and the web pages):
/// the common headers and the configured URL pieces, each read afresh at every use from the
/// stored tokens and the bundle settings, so that a token stored a moment ago is in the next
/// request built. A setting that is absent or not text reads as the empty text. URLs are these
/// pieces joined as they stand: protocol + host + base path + version + endpoint path.
class DataControllerProtocol {
public:
    /// "Authorization" = stored token type, a blank and the stored access token; "app-type" =
    /// "M"; "appVersion" = the bundle's short version.
    HTTPHeaders headerParams() const;
    /// The "Protocol" setting followed by "://".
    std::string internetProtocol() const;
    std::string hostURI() const;
    std::string baseEndPoint() const;
    std::string loginEndPoint() const;
    std::string apiVersion() const;
    /// The "HomePath" setting: where the payment page hands back to the app.
    std::string paymentHomePath() const;
};

}
