// ChangeDividendDataController.h - the change of dividend option over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/ChangeDividend/DataController/ChangeDividentAPI.h"

namespace plenwick {

/// The folio list is a GET with one empty pair, URL-encoded ("?="); the scheme list a GET
/// with a JSON body, the folio number as one encoded path segment before "/scheme/reinvest";
/// the change a POST of three texts.
class ChangeDividendDataController final : public ChangeDividentAPI, public DataControllerProtocol {
public:
    rx::Observable<ReinvestFolioListReply> folioListAPI() override;
    rx::Observable<FolioReinvestListReply> folioSchemesAPI(Dict const& parameters, std::string const& folioId) override;
    rx::Observable<FolioReinvestListReply> transactionReinvestAPI(std::string const& reinvest,
        std::string const& schemeCode, std::string const& folioId) override;
};

}
