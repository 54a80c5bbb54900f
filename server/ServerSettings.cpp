// ServerSettings.cpp - bundle settings read through the app's own bundle stand-in.
#include "server/ServerSettings.h"

#include "platform/json/Dict.h"

#include <fstream>
#include <sstream>

namespace server {

ServerSettings ServerSettings::load(std::string const& configPath)
{
    ServerSettings settings;
    std::ifstream in(configPath.empty() ? std::string(PW_CONFIG_DIR "/bundle.json") : configPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto values = dict::parse(text.str()).value_or(Dict());
    if (auto value = dict::string(values, "BaseEndPoint"))
        settings.paths.baseEndPoint = *value;
    if (auto value = dict::string(values, "LoginEndPoint"))
        settings.paths.loginEndPoint = *value;
    if (auto value = dict::string(values, "Api_version"))
        settings.paths.apiVersion = *value;
    if (auto value = dict::string(values, "CertificateName"))
        settings.certificateName = *value;
    settings.clientCredential = dict::string(values, "ClientCredential").value_or("");
    return settings;
}

}
