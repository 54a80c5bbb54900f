/*
 * Gives the abstract PAN check its single out-of-line virtual destructor.
 */
#include "app/Helper/Protocol/VerifyPan.h"

namespace plenwick {

VerifyPan::~VerifyPan() = default;

}
