// SavedItemsViewModel.h - the saved-items requests for the screen, and its rows.
#pragma once

#include "app/Modules/SavedItems/DataController/SavedItemsAPI.h"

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

/// No state; every reply on the main queue. The list and delete calls show the progress overlay
/// (the caller flashes it away); rows only when the reply had a list.
class SavedItemsViewModel {
public:
    rx::Observable<SavedItemRowsReply> savedTransaction(std::shared_ptr<SavedItemsAPI> const& API) const;
    rx::Observable<SavedFolioRowsReply> savedFolio(std::shared_ptr<SavedItemsAPI> const& API) const;
    rx::Observable<StatusReply> deleteSavedTransaction(std::shared_ptr<SavedItemsAPI> const& API, std::string const& transactionID) const;
    rx::Observable<StatusReply> deleteSavedFolio(std::shared_ptr<SavedItemsAPI> const& API, std::string const& folioID) const;
    rx::Observable<SavedFolioDetailReply> savedFolioDetail(std::shared_ptr<SavedItemsAPI> const& API, std::string const& folioID) const;
};

}
