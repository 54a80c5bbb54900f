// FavouriteFilterViewModel.h - the favourites filter sheet's copy of the list's filter.
#pragma once

#include "app/Modules/Favourites/Model/FavouritesListModel.h"
#include "app/Modules/Transactions/ViewModel/TransactionFilterViewModel.h"

#include <optional>
#include <string>
#include <vector>

namespace plenwick {

// The sheet's rows are the history filter's rows.
using FavoriteFilterSection = Section;
using FavouriteFilterType = TransactionFilterType;

/// Each change is written twice: into the shown fields and into `favouritefilterModel`, which
/// Done hands back.
struct FavouriteFilterViewModel {
    FavouriteFilterViewModel() = default;
    explicit FavouriteFilterViewModel(FavouriteFilterModel const& filterModel);

    std::optional<FavouriteFilterModel> favouritefilterModel;
    std::string fromDate;
    std::string toDate;
    std::string transactionType;

    /// "By Date" (start and end) and "By Transaction Type" (the history's eight types).
    std::vector<FavoriteFilterSection> populateSections() const;

    void setFromDate(std::string text);
    void setToDate(std::string text);
    void setTransactionType(std::string value);
};

}
