/*
 * Gives the label text, replacing the empty message of a pending check.
 */
#include "app/Modules/Validation/ValidationResult.h"

namespace plenwick {

std::string ValidationResult::description() const
{
    return kind_ == Kind::validating ? "validating ..." : message_;
}

}
