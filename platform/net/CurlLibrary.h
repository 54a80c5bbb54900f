// CurlLibrary.h - the OpenSSL functions the platform calls on libcurl's TLS objects.
#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace net {

/// The OpenSSL that libcurl itself loaded. The program may link a copy of its own; libcurl's
/// contexts and certificates must only ever meet the functions of the copy that made them.
struct CurlOpenSsl {
    decltype(&::SSL_CTX_load_verify_locations) loadVerifyLocations;
    decltype(&::SSL_CTX_set_cert_verify_callback) setCertVerifyCallback;
    decltype(&::X509_verify_cert) verifyCertificate;
    decltype(&::X509_STORE_CTX_get0_chain) chain;
    decltype(&::X509_STORE_CTX_get0_untrusted) untrusted;
    decltype(&::X509_STORE_CTX_set_error) setError;
    decltype(&::i2d_X509) encodeCertificate;
    decltype(&::CRYPTO_free) free;
    decltype(&::OPENSSL_sk_num) count;
    decltype(&::OPENSSL_sk_value) element;
    decltype(&::ERR_clear_error) clearErrors;
};

/// Loads libcurl if need be; null when it or its OpenSSL is missing a function.
CurlOpenSsl const* curlOpenSsl();

}
