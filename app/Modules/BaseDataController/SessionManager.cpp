/*
 * Assembles one HTTP session from the app bundle's settings and hands it out ready for use. The
 * factory fills a configuration with time-outs, User-Agent and pinning, creates the session from
 * it, then attaches one OAuth handler as both retrier and adapter. Two file-local helpers turn the
 * bundled DER certificate into a temporary PEM file, which the manager owns for as long as it
 * lives. Configuration has to be complete before the transport and session are made, because both
 * receive it at that point.
 */
#include "app/Modules/BaseDataController/SessionManager.h"

#include "app/Modules/BaseDataController/OAuthHandler.h"
#include "platform/crypto/Base64.h"
#include "platform/net/Configuration.h"
#include "platform/net/Session.h"
#include "platform/net/TemporaryFile.h"
#include "platform/store/Bundle.h"
#include "platform/store/DeploymentSecrets.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

namespace plenwick {

namespace {

constexpr double requestTimeout = 45;
constexpr double resourceTimeout = 90;

// An empty file gives an empty string rather than nullopt, so the caller tests for both.
std::optional<std::string> readFile(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    // The extra parentheses around the first argument stop the line from being parsed as a
    // function declaration.
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return bytes;
}

// The DER certificate as a PEM file, the form the transport reads trust anchors in.
std::shared_ptr<net::TemporaryFile> pemFile(std::string const& der)
{
    auto file = net::TemporaryFile::create("plenwick-pinned-");
    if (!file)
        return nullptr;
    auto base64 = crypto::base64Encode(der);
    std::string pem = "-----BEGIN CERTIFICATE-----\n";
    // PEM text is wrapped at 64 characters: 130 base64 characters give lines of 64, 64 and 2.
    for (size_t start = 0; start < base64.size(); start += 64)
        pem += base64.substr(start, 64) + "\n";
    pem += "-----END CERTIFICATE-----\n";
    if (!file->append(pem))
        return nullptr;
    return file;
}

}

SessionManager::~SessionManager() = default;

std::shared_ptr<SessionManager> SessionManager::make(store::Bundle const& bundle, TransportFactory const& transportFactory)
{
    // The constructor is private, so std::make_shared cannot reach it and plain new is used.
    auto manager = std::shared_ptr<SessionManager>(new SessionManager());
    net::Configuration configuration;
    configuration.requestTimeout = requestTimeout;
    configuration.resourceTimeout = resourceTimeout;
    // The client's default header set, named after the app as the deployment calls it.
    auto userAgentPrefix = store::deploymentSecret(store::DeploymentSecret::UserAgentPrefix, bundle);
    // With no prefix the header is not set at all; with a prefix but no version it ends in the
    // bare slash.
    if (!userAgentPrefix.empty())
        configuration.additionalHeaders.set(
            "User-Agent", userAgentPrefix + "/" + bundle.string("CFBundleShortVersionString").value_or(""));

    auto host = bundle.string("HostURI");
    auto certificateName = bundle.string("CertificateName");
    if (host && !host->empty() && certificateName && !certificateName->empty()) {
        auto path = bundle.path(*certificateName, "cer");
        auto der = path ? readFile(*path) : std::nullopt;
        if (der && !der->empty()) {
            configuration.pinnedCertificates[*host] = *der;
            manager->trustAnchor_ = pemFile(*der);
            if (manager->trustAnchor_)
                configuration.caFile = manager->trustAnchor_->path();
            // Set even if the PEM file could not be written, since the pinned certificate itself
            // is already in the configuration. It stays false in the refusing branch below.
            manager->isPinned_ = true;
        } else {
            // Pinning was asked for: without the certificate the session trusts nobody.
            configuration.refusesEveryRequest = true;
            std::fprintf(stderr,
                "plenwick-investors: the pinned certificate \"%s.cer\" cannot be read; every request to the "
                "investor server is refused\n",
                certificateName->c_str());
        }
    }

    auto transport = transportFactory ? transportFactory(configuration) : nullptr;
    manager->session_ = net::Session::make(configuration, std::move(transport));
    // The session gets its handler before it is returned, so no caller can send a request without
    // it.
    manager->oAuthHandler_ = std::make_shared<OAuthHandler>();
    manager->session_->setRetrier(manager->oAuthHandler_);
    manager->session_->setAdapter(manager->oAuthHandler_);
    return manager;
}

void SessionManager::finishTasksAndInvalidate()
{
    if (session_)
        session_->finishTasksAndInvalidate();
}

}
