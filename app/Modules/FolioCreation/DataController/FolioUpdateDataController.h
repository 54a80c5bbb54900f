// FolioUpdateDataController.h - the unfinished folio's requests over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/FolioCreation/DataController/UpdateFolioAPI.h"

namespace plenwick {

/// Sends the caller's parameters unchanged; a reply whose "data" is no object has no payload.
class FolioUpdateDataController final : public UpdateFolioAPI, public DataControllerProtocol {
public:
    rx::Observable<SavedFolioReply> savedFolioDetail(Dict const& parameters) override;
    rx::Observable<SaveFolioReply> saveFolio(Dict const& parameters) override;
    rx::Observable<SaveFolioReply> approveFolio(Dict const& parameters) override;
};

}
