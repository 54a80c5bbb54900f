// MappedFoliosDataController.h - the mapped-folios request over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/MappedFolios/DataController/FolioAPI.h"

namespace plenwick {

/// GET "/folio/getInvestorFolioMap" with the common headers. Each value of the reply's
/// "folioMap" object is one folio, in the map's order; the keys are not used.
class MappedFoliosDataController final : public FolioAPI, public DataControllerProtocol {
public:
    rx::Observable<MappedFoliosReply> mappedFolios() override;
};

/// The folios of a reply's data: none unless "folioMap" is an object.
std::optional<std::vector<MappedFoliosModel>> readMappedFolios(Dict const& data);

}
