// MyFolioDataController.h - the folio and holdings reads over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/MyFolio/DataController/MyFolioAPI.h"

namespace plenwick {

/// GET "/folio/list" with the parameters URL-encoded; POST "/folio/portfolio" with the
/// parameters as a JSON body. Keeps no state between calls.
class MyFolioDataController final : public MyFolioAPI, public DataControllerProtocol {
public:
    rx::Observable<MyFolioListReply> myFoliosList(Dict const& parameters) override;
    rx::Observable<PortfolioListReply> portfoliosListAPI(Dict const& parameters) override;
};

}
