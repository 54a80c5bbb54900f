// ValidationResultPrinter.h - readable results in test failures.
#pragma once

#include "app/Modules/Validation/ValidationResult.h"

#include <iosfwd>

namespace plenwick {

void PrintTo(ValidationResult const& result, std::ostream* out);

}
