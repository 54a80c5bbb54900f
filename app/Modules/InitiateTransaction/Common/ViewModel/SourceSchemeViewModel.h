// SourceSchemeViewModel.h - a source folio and scheme as their review row shows them.
#pragma once

#include "app/Modules/InitiateTransaction/Common/Model/SourceSchemeModel.h"

namespace plenwick {

struct SourceSchemeViewModel {
    SourceSchemeModel sourceSchemeModel;
};

}
