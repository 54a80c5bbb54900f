// SchemeViewModel.h - one scheme as the flows' scheme pages hold it.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SchemeModel.h"

namespace plenwick {

struct SchemeViewModel {
    SchemeModel schemeModel;

    bool operator==(SchemeViewModel const&) const = default;
};

}
