// PEPType.h - politically exposed person declarations.
#pragma once

namespace plenwick {

enum class PEPType {
    pep,
    rpep,
    none,
};

}
