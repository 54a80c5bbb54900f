// SchemeCodeAvailable.h - whether a scheme code was chosen on the change-of-dividend-option page.
#pragma once

namespace plenwick {

enum class SchemeCodeAvailable {
    notAvailable,
    available,
};

}
