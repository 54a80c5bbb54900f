// Certificate.h - the stand-in server's own key and self-signed certificate.
#pragma once

#include <string>

namespace server {

/// Where the key and certificate files are.
struct CertificateFiles {
    std::string keyPemPath;
    std::string certificatePemPath;
    /// The DER copy the app pins (named "<name>.cer", as the app's bundle resource is).
    std::string certificateDerPath;
};

/// Returns the key and certificate kept in `directory`, creating them first when any file is
/// missing: an RSA key and a certificate for CN=localhost with the names DNS:localhost and
/// IP:127.0.0.1, valid for ten years. The key file is readable by its owner only.
/// Throws std::runtime_error when they cannot be made or written.
CertificateFiles ensureCertificate(std::string const& directory, std::string const& derName);

}
