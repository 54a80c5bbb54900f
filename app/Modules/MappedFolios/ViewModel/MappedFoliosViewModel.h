// MappedFoliosViewModel.h - the mapped folios as rows.
#pragma once

#include "app/Modules/MappedFolios/DataController/FolioAPI.h"
#include "app/Modules/MappedFolios/ViewModel/MappedFolioCellViewModel.h"
#include "platform/rx/Observable.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace plenwick {

/// Success flag, message, and the rows when the reply carried folios.
using MappedFolioRowsReply = std::tuple<bool, std::string, std::optional<std::vector<MappedFolioCellViewModel>>>;

struct MappedFoliosViewModel {
    /// Asks `API` once per subscription group: the reply on the main queue, shared with a
    /// replay of the latest; never an error.
    rx::Observable<MappedFolioRowsReply> mappedFolios(std::shared_ptr<FolioAPI> const& API) const;
};

}
