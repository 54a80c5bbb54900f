// MappedFolioCellViewModel.h - what one row of mapped folios shows.
#pragma once

#include "app/Modules/MappedFolios/Model/MappedFoliosModel.h"

#include <string>

namespace plenwick {

struct MappedFolioCellViewModel {
    explicit MappedFolioCellViewModel(MappedFoliosModel const& model);

    /// The model's folio number, or "".
    std::string folioNumber;

    bool operator==(MappedFolioCellViewModel const&) const = default;
};

}
