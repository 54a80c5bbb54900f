// MappedFoliosViewModel.h - the mapped folios as rows.
#pragma once

#include "app/Modules/MappedFolios/DataController/FolioAPI.h"
#include "app/Modules/MappedFolios/ViewModel/MappedFolioCellViewModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace plenwick {

/// Success flag, message, and the rows when the reply carried folios.
using MappedFolioRowsReply = std::tuple<bool, std::string, std::optional<std::vector<MappedFolioCellViewModel>>>;

/// Turns the folios mapped to the investor into rows. Used as it stands (`mappedFolios(API)`) by
/// screens that ask once, or built with the appearances of a screen that asks at each one.
struct MappedFoliosViewModel {
    struct Input {
        /// Each time the screen is about to appear.
        rx::Observable<rx::Unit> appearances;
    };
    struct Dependency {
        std::shared_ptr<FolioAPI> API;
    };

    MappedFoliosViewModel() = default;
    MappedFoliosViewModel(Input const& input, Dependency const& dependency);

    /// Asks `API` once per subscription group: the reply on the main queue, shared with a
    /// replay of the latest; never an error.
    rx::Observable<MappedFolioRowsReply> mappedFolios(std::shared_ptr<FolioAPI> const& API) const;

    /// The reply of each appearance's request; a newer appearance replaces a request still in
    /// flight. An error of the request arrives as a failure with its description. Shared.
    rx::Observable<MappedFolioRowsReply> folios;
    /// True from each appearance until its request has ended; false before the first.
    rx::Observable<bool> requesting;
};

}
