// MyFolioViewModel.h - the investor's folio numbers as rows.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/MyFolio/DataController/MyFolioAPI.h"
#include "platform/rx/ActivityIndicator.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

struct MyFolioCellViewModel {
    std::string folioNumber;

    bool operator==(MyFolioCellViewModel const&) const = default;
};

using MyFolioRowsReply = Reply<std::vector<MyFolioCellViewModel>>;

class MyFolioViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    /// Asks once per subscription; the reply on the main queue, never an error. A reply with a
    /// list replaces the rows; one without gives the rows of an earlier list (none before any).
    rx::Observable<MyFolioRowsReply> myFolioList(std::shared_ptr<MyFolioAPI> const& API);

    std::optional<std::vector<MyFolioCellViewModel>> myFolioCellViewModels;
};

}
