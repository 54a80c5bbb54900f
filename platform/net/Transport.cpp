/*
 * Gives the abstract transport interface its one out-of-line destructor definition.
 */
#include "platform/net/Transport.h"

namespace net {

Transport::~Transport() = default;

}
