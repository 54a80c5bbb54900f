/*
 * Gives sign-in tests a temporary server key, passed through an environment variable, and builds
 * the replies and URLs they script or compare. The key lasts as long as its ServerKeyScope, which
 * then puts the earlier variable back.
 */
#include "tests/support/SignInTestSupport.h"

#include "app/Modules/BaseDataController/EndPointUrl.h"
#include "platform/net/URLEncoding.h"

#include <cstdlib>

namespace test {

namespace {

constexpr char const* serverKeyVariable = "PLENWICK_SERVER_PUBLIC_KEY";

}

// The pair is made before the environment is touched, so a failure thrown by value() leaves the
// variable as it was.
ServerKeyScope::ServerKeyScope()
    : pair_(crypto::generateRSAKeyPair(1024).value())
{
    // Copied into a string before setenv, which may invalidate the pointer getenv returned.
    if (char const* previous = std::getenv(serverKeyVariable))
        previous_ = previous;
    ::setenv(serverKeyVariable, pair_.publicKeyBase64.c_str(), 1);
}

ServerKeyScope::~ServerKeyScope()
{
    // A variable that was absent is removed, not left set to an empty string.
    if (previous_)
        ::setenv(serverKeyVariable, previous_->c_str(), 1);
    else
        ::unsetenv(serverKeyVariable);
}

std::optional<std::string> ServerKeyScope::decrypt(std::string const& cipherText) const
{
    return crypto::decryptPKCS1(cipherText, pair_.privateKeyPem);
}

std::map<std::string, std::string> formFields(std::string const& body)
{
    std::map<std::string, std::string> fields;
    // Should a name come twice, the later value replaces the earlier.
    for (auto& [name, value] : net::formDecode(body))
        fields[name] = std::move(value);
    return fields;
}

net::FakeReply envelope(bool status, std::string const& message, Dict const& data)
{
    Dict body = { { "status", status }, { "message", message } };
    // Null data, the default, leaves the key out instead of sending "data": null; an empty object
    // is still sent.
    if (!data.is_null())
        body["data"] = data;
    return net::FakeReply::json(body.dump());
}

net::FakeReply tokenReply(std::string const& accessToken, std::string const& refreshToken)
{
    return net::FakeReply::json(
        Dict { { "access_token", accessToken }, { "refresh_token", refreshToken }, { "token_type", "bearer" }, { "expires_in", 300 } }
            .dump());
}

std::string dataUrl(plenwick::EndPointUrl endPoint)
{
    plenwick::DataControllerProtocol pieces;
    return pieces.internetProtocol() + pieces.hostURI() + pieces.baseEndPoint() + pieces.apiVersion()
        + plenwick::endPointPath(endPoint);
}

std::string firstLoginUrl()
{
    plenwick::DataControllerProtocol pieces;
    return pieces.internetProtocol() + pieces.hostURI() + pieces.loginEndPoint() + "/investor/first/login";
}

std::string tokenUrl()
{
    plenwick::DataControllerProtocol pieces;
    return pieces.internetProtocol() + pieces.hostURI() + pieces.loginEndPoint() + pieces.apiVersion() + "/oauth/token";
}

}
