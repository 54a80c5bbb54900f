// SavedItemsViewModel.h - the saved-items requests for the screen, and its rows.
#pragma once

#include "app/Modules/SavedItems/DataController/SavedItemsAPI.h"
#include "platform/rx/ActivityIndicator.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plenwick {

struct SavedItemsCellViewModel {
    SavedTransactionModel savedTransactionModel;
    bool operator==(SavedItemsCellViewModel const&) const = default;
};

struct SavedFolioViewModel {
    std::optional<SavedFoliosModel> savedFoliosModel;
    /// The investor's name, with the tax status description in brackets when there is one.
    std::string nameWithDescription() const;
    bool operator==(SavedFolioViewModel const&) const = default;
};

using SavedItemRowsReply = Reply<std::vector<SavedItemsCellViewModel>>;
using SavedFolioRowsReply = Reply<std::vector<SavedFolioViewModel>>;

/// No state but `activity`; every reply on the main queue; rows only when the reply had a list.
class SavedItemsViewModel {
public:
    /// The requests out, for the overlay.
    rx::ActivityIndicator activity;
    rx::Observable<SavedItemRowsReply> savedTransaction(std::shared_ptr<SavedItemsAPI> const& API) const;
    rx::Observable<SavedFolioRowsReply> savedFolio(std::shared_ptr<SavedItemsAPI> const& API) const;
    rx::Observable<StatusReply> deleteSavedTransaction(std::shared_ptr<SavedItemsAPI> const& API, std::string const& transactionID) const;
    rx::Observable<StatusReply> deleteSavedFolio(std::shared_ptr<SavedItemsAPI> const& API, std::string const& folioID) const;
    rx::Observable<SavedFolioDetailReply> savedFolioDetail(std::shared_ptr<SavedItemsAPI> const& API, std::string const& folioID) const;
};

}
