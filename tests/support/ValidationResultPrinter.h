// ValidationResultPrinter.h - readable results in test failures.
#pragma once

#include "app/Modules/Validation/ValidationResult.h"

#include <ostream>

namespace plenwick {

inline void PrintTo(ValidationResult const& result, std::ostream* out)
{
    static char const* const kinds[] = { "success", "failed", "empty", "validating" };
    *out << kinds[static_cast<int>(result.kind())] << "(\"" << result.message() << "\")";
}

}
