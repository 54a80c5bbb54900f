/*
 * Holds the values the filter sheet shows beside the model it edits. The setters keep the two in
 * step, and populateSections builds its rows from the shown strings, so it has to be called again
 * after a change.
 */
#include "app/Modules/Favourites/ViewModel/FavouriteFilterViewModel.h"

namespace plenwick {

FavouriteFilterViewModel::FavouriteFilterViewModel(FavouriteFilterModel const& filterModel)
    : favouritefilterModel(filterModel)
    , fromDate(filterModel.fromDate.value_or(""))
    , toDate(filterModel.toDate.value_or(""))
    , transactionType(filterModel.transactionType.value_or(""))
{
}

std::vector<FavoriteFilterSection> FavouriteFilterViewModel::populateSections() const
{
    return {
        { "By Date", std::vector<FavouriteFilterType> { { "Start Date", fromDate }, { "End Date", toDate } } },
        { "By Transaction Type", transactionTypeRows() },
    };
}

void FavouriteFilterViewModel::setFromDate(std::string text)
{
    // The model gets its copy first, because the move below empties `text` of any dependable
    // value. A default-constructed sheet has no model, and then just the shown string changes.
    if (favouritefilterModel)
        favouritefilterModel->fromDate = text;
    fromDate = std::move(text);
}

void FavouriteFilterViewModel::setToDate(std::string text)
{
    if (favouritefilterModel)
        favouritefilterModel->toDate = text;
    toDate = std::move(text);
}

void FavouriteFilterViewModel::setTransactionType(std::string value)
{
    if (favouritefilterModel)
        favouritefilterModel->transactionType = value;
    transactionType = std::move(value);
}

}
