// VersionInfoDataController.h - the configuration request over the pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/VersionInfo/DataController/VersionAPI.h"

namespace plenwick {

/// GETs "/mobile/config/details" from the data API with the common headers; keeps no state.
class VersionInfoDataController final : public VersionAPI, public DataControllerProtocol {
public:
    /// The record is the reply data's "iOS" object; none when the request failed or the data
    /// has no such object.
    rx::Observable<VersionReply> configDetails() override;
};

/// The configuration's record: the reply data's "iOS" object.
std::optional<VersionModel> readVersionRecord(Dict const& data);

}
