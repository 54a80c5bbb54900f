#include "platform/crypto/Library.h"

#include <openssl/crypto.h>

namespace crypto {

void prepareLibrary()
{
    // No configuration is read here: that waits for the first connection.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

}
