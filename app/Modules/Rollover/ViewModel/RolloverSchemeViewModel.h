// RolloverSchemeViewModel.h - a row of the schemes open for rollover.
#pragma once

#include "app/Modules/Rollover/Model/RolloverSchemeModel.h"

namespace plenwick {

struct RolloverSchemeViewModel {
    RolloverSchemeModel rolloverSchemeModel;

    bool operator==(RolloverSchemeViewModel const&) const = default;
};

}
