/*
 * Lets GoogleTest print a validation result as its kind and quoted message, such as
 * failed("Required").
 */
#include "tests/support/ValidationResultPrinter.h"

#include <ostream>

namespace plenwick {

void PrintTo(ValidationResult const& result, std::ostream* out)
{
    // Indexed by the enum's numeric value, so the order must follow the enum's.
    static char const* const kinds[] = { "success", "failed", "empty", "validating" };
    *out << kinds[static_cast<int>(result.kind())] << "(\"" << result.message() << "\")";
}

}
