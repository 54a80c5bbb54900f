/*
 * Prefers gzip (weight 1.0) to deflate (0.9) and asks for English.
 */
#include "platform/net/Configuration.h"

namespace net {

Headers Configuration::defaultHeaders()
{
    return {
        { "Accept-Encoding", "gzip;q=1.0, deflate;q=0.9" },
        { "Accept-Language", "en;q=1.0" },
    };
}

}
