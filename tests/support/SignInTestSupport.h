// SignInTestSupport.h - what the sign-in tests share: a server key of their own, form bodies
// read back, scripted envelopes and the sign-in URLs.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/BaseDataController/EndPointUrlFwd.h"
#include "platform/crypto/RSA.h"
#include "platform/json/Dict.h"
#include "platform/net/FakeTransport.h"

#include <map>
#include <optional>
#include <string>

namespace test {

/// Encrypts as the app does, with a key pair made for the test (the public half installed
/// as the deployment's server key while the scope lasts).
class ServerKeyScope {
public:
    ServerKeyScope();
    ~ServerKeyScope();
    ServerKeyScope(ServerKeyScope const&) = delete;
    ServerKeyScope& operator=(ServerKeyScope const&) = delete;

    /// What the server reads from a cipher text; nothing when it is not ours.
    std::optional<std::string> decrypt(std::string const& cipherText) const;

private:
    crypto::RSAKeyPair pair_;
    std::optional<std::string> previous_;
};

/// The fields of a form body, decoded.
std::map<std::string, std::string> formFields(std::string const& body);

net::FakeReply envelope(bool status, std::string const& message, Dict const& data = nullptr);

/// A token reply of the token endpoint.
net::FakeReply tokenReply(std::string const& accessToken = "ACCESS", std::string const& refreshToken = "REFRESH");

std::string dataUrl(plenwick::EndPointUrl endPoint);

/// The first sign-in's URL: the login base path, without the API version.
std::string firstLoginUrl();

std::string tokenUrl();

}
