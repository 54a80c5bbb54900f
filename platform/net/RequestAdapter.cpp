/*
 * Lets adapters be destroyed through a pointer to the interface.
 */
#include "platform/net/RequestAdapter.h"

namespace net {

RequestAdapter::~RequestAdapter() = default;

}
