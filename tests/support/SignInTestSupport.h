// SignInTestSupport.h - what the sign-in tests share: a server key of their own, form bodies
// read back, scripted envelopes and the sign-in URLs.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/crypto/RSA.h"
#include "platform/json/Dict.h"
#include "platform/net/FakeTransport.h"

#include <cstdlib>
#include <map>
#include <string>

namespace test {

/// Encrypts as the app does, with a key pair made for the test (the public half installed
/// as the deployment's server key while the scope lasts).
class ServerKeyScope {
public:
    ServerKeyScope()
        : pair_(crypto::generateRSAKeyPair(1024).value())
    {
        if (char const* previous = std::getenv(variable))
            previous_ = previous;
        ::setenv(variable, pair_.publicKeyBase64.c_str(), 1);
    }
    ~ServerKeyScope()
    {
        if (previous_)
            ::setenv(variable, previous_->c_str(), 1);
        else
            ::unsetenv(variable);
    }
    ServerKeyScope(ServerKeyScope const&) = delete;
    ServerKeyScope& operator=(ServerKeyScope const&) = delete;

    /// What the server reads from a cipher text; nothing when it is not ours.
    std::optional<std::string> decrypt(std::string const& cipherText) const
    {
        return crypto::decryptPKCS1(cipherText, pair_.privateKeyPem);
    }

private:
    static constexpr char const* variable = "PLENWICK_SERVER_PUBLIC_KEY";
    crypto::RSAKeyPair pair_;
    std::optional<std::string> previous_;
};

/// The fields of a form body, decoded.
inline std::map<std::string, std::string> formFields(std::string const& body)
{
    auto decode = [](std::string const& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '%' && i + 2 < text.size()) {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += text[i] == '+' ? ' ' : text[i];
            }
        }
        return out;
    };
    std::map<std::string, std::string> fields;
    size_t start = 0;
    while (start < body.size()) {
        auto end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        auto pair = body.substr(start, end - start);
        auto equals = pair.find('=');
        fields[decode(pair.substr(0, equals))] = equals == std::string::npos ? "" : decode(pair.substr(equals + 1));
        start = end + 1;
    }
    return fields;
}

inline net::FakeReply envelope(bool status, std::string const& message, Dict const& data = nullptr)
{
    Dict body = { { "status", status }, { "message", message } };
    if (!data.is_null())
        body["data"] = data;
    return net::FakeReply::json(body.dump());
}

/// A token reply of the token endpoint.
inline net::FakeReply tokenReply(std::string const& accessToken = "ACCESS", std::string const& refreshToken = "REFRESH")
{
    return net::FakeReply::json(
        Dict { { "access_token", accessToken }, { "refresh_token", refreshToken }, { "token_type", "bearer" }, { "expires_in", 300 } }
            .dump());
}

inline std::string dataUrl(plenwick::EndPointUrl endPoint)
{
    plenwick::DataControllerProtocol pieces;
    return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion()
        + plenwick::endPointPath(endPoint);
}

/// The first sign-in's URL: the login base path, without the API version.
inline std::string firstLoginUrl()
{
    plenwick::DataControllerProtocol pieces;
    return pieces.internetProtocol() + pieces.hostURI() + pieces.loginEndPoint() + "/investor/first/login";
}

inline std::string tokenUrl()
{
    plenwick::DataControllerProtocol pieces;
    return pieces.internetProtocol() + pieces.hostURI() + pieces.loginEndPoint() + pieces.apiVersion() + "/oauth/token";
}

}
