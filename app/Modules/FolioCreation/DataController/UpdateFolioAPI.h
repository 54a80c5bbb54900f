// UpdateFolioAPI.h - fetch, save and submission of the investor's unfinished folio.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/Model/SaveFolioResponseModel.h"
#include "platform/json/DictFwd.h"
#include "platform/rx/Observable.h"

namespace plenwick {

/// The saved folio, when the reply carried a "data" object.
using SavedFolioReply = Reply<CreateFolioModel>;
/// The save's or submission's reply, when it carried a "data" object.
using SaveFolioReply = Reply<SaveFolioResponseModel>;

/// Each operation delivers one reply, then completes; never an error.
class UpdateFolioAPI {
public:
    virtual ~UpdateFolioAPI();
    /// GET "/folio/newInvestorFolio" with the parameters in the query string.
    virtual rx::Observable<SavedFolioReply> savedFolioDetail(Dict const& parameters) = 0;
    /// POST "/folio/saveFolio" with the folio request body, its save key in it; a failure
    /// without the server's answer says the folio may have been saved.
    virtual rx::Observable<SaveFolioReply> saveFolio(Dict const& parameters) = 0;
    /// POST "/folio/createNewFolio" with the folio request body, whose draft "id" is its key; a
    /// failure without the server's answer says the outcome is not known
    /// (`approvalOutcomeUnknownMessage`).
    virtual rx::Observable<SaveFolioReply> approveFolio(Dict const& parameters) = 0;
};

}
