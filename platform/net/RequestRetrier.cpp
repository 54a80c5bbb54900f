/*
 * Lets retriers be destroyed through a pointer to the interface.
 */
#include "platform/net/RequestRetrier.h"

namespace net {

RequestRetrier::~RequestRetrier() = default;

}
