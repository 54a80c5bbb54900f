// SavedItemsDataController.h - the saved-items requests over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/SavedItems/DataController/SavedItemsAPI.h"

namespace plenwick {

// Each override builds its request from its arguments alone and adds no members of its own. The
// empty-id rule of SavedItemsAPI is kept inside the three overrides that take an id, so callers
// may pass one unchecked.
class SavedItemsDataController final : public SavedItemsAPI, public DataControllerProtocol {
public:
    rx::Observable<SavedFoliosListReply> savedFolioDataAPI(Dict const& parameters) override;
    rx::Observable<SavedTransactionsListReply> savedTransactionAPI(Dict const& parameters) override;
    rx::Observable<StatusReply> deleteSavedTransactionAPI(std::string const& transactionID) override;
    rx::Observable<StatusReply> deleteSavedFolioAPI(std::string const& folioID) override;
    rx::Observable<SavedFolioDetailReply> savedFolioDetail(std::string const& folioID) override;
};

}
