// FavouritesViewModel.h - the favourites requests for the screen, and its filter.
#pragma once

#include "app/Modules/Favourites/DataController/FavouritesListDataController.h"
#include "platform/rx/ActivityIndicator.h"

#include <memory>
#include <optional>
#include <vector>

namespace plenwick {

struct FavouritesCellViewModel {
    FavouritesModel favouritesModel;
    bool operator==(FavouritesCellViewModel const&) const = default;
};

using FavouriteRowsReply = Reply<std::vector<FavouritesCellViewModel>>;

/// Replies on the main queue.
class FavouritesViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    std::optional<FavouriteFilterModel> favouriteFilterModel;

    /// The body: the filter's type ("ALL" without one) and its dates ("" without one).
    Dict listParameters() const;
    rx::Observable<FavouriteRowsReply> favouritesListAPI(std::shared_ptr<FavouritesListAPI> const& API) const;
    rx::Observable<StatusReply> deleteFavouritesTransaction(std::shared_ptr<FavouritesListAPI> const& API, std::string const& transactionID) const;
    /// Empty dates, type "ALL".
    void initializeFilterModel();
};

}
