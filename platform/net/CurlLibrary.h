// CurlLibrary.h - which libcurl the platform loads (platform/net/CurlLibrary.cpp).
#pragma once

namespace net {

/// Loads the libcurl in `file` and returns its handle, or null when it cannot be loaded or must
/// not be used: its TLS is not this program's OpenSSL (another version, or another library
/// altogether), which the pin check calls and the system's security updates reach.
void* loadCurlLibrary(char const* file);

}
