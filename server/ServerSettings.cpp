// ServerSettings.cpp - bundle settings read through the app's own bundle stand-in.
#include "server/ServerSettings.h"

#include "platform/store/Bundle.h"
#include "platform/store/DeploymentSecrets.h"

namespace server {

ServerSettings ServerSettings::load(std::string const& configPath)
{
    // A bundle that cannot be loaded is replaced by a default one, so the server still gets
    // settings.
    auto bundle = store::Bundle::load(configPath.empty() ? store::Bundle::defaultPath() : configPath).value_or(store::Bundle());
    ServerSettings settings;
    // Each fallback is the field's present value, which keeps the defaults in the struct alone.
    settings.paths.baseEndPoint = bundle.string("BaseEndPoint").value_or(settings.paths.baseEndPoint);
    settings.paths.loginEndPoint = bundle.string("LoginEndPoint").value_or(settings.paths.loginEndPoint);
    settings.paths.apiVersion = bundle.string("Api_version").value_or(settings.paths.apiVersion);
    settings.certificateName = bundle.string("CertificateName").value_or(settings.certificateName);
    settings.clientCredential = store::deploymentSecret(store::DeploymentSecret::ClientCredential, bundle);
    auto host = bundle.string("HostURI").value_or("");
    if (auto colon = host.rfind(':'); colon != std::string::npos) {
        auto digits = host.substr(colon + 1);
        // Digits alone, five at most, so `stoi` can neither throw nor overflow.
        if (!digits.empty() && digits.size() <= 5 && digits.find_first_not_of("0123456789") == std::string::npos)
            settings.port = std::stoi(digits);
    }
    return settings;
}

}
