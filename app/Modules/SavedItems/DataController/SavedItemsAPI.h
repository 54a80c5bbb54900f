// SavedItemsAPI.h - the lists of unfinished work, their deletes and a drafted folio's fetch.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/SavedItems/Model/SavedItemsModels.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

#include <string>

namespace plenwick {

using SavedTransactionsListReply = Reply<SavedTransactionsListModel>;
using SavedFoliosListReply = Reply<SavedFoliosListModel>;
using SavedFolioDetailReply = Reply<CreateFolioModel>;

/// Each call yields one reply, then completes; never an error. An empty id sends nothing and
/// yields a failure.
class SavedItemsAPI {
public:
    virtual ~SavedItemsAPI();
    virtual rx::Observable<SavedFoliosListReply> savedFolioDataAPI(Dict const& parameters) = 0;
    virtual rx::Observable<SavedTransactionsListReply> savedTransactionAPI(Dict const& parameters) = 0;
    /// The message of a good reply is the server's "trnxActionMsg" when it sent one.
    virtual rx::Observable<StatusReply> deleteSavedTransactionAPI(std::string const& transactionID) = 0;
    virtual rx::Observable<StatusReply> deleteSavedFolioAPI(std::string const& folioID) = 0;
    /// The model's `folioId` is the requested id, whatever the reply carried.
    virtual rx::Observable<SavedFolioDetailReply> savedFolioDetail(std::string const& folioID) = 0;
};

}
