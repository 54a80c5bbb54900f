// RolloverDataController.h - the rollover calls over the request pipeline.
#pragma once

#include "app/Modules/BaseDataController/DataControllerProtocol.h"
#include "app/Modules/Rollover/DataController/MakeRolloverAPI.h"

namespace plenwick {

class RolloverDataController final : public MakeRolloverAPI, public DataControllerProtocol {
public:
    rx::Observable<RolloverSchemesReply> rolloverSchemes() override;
    rx::Observable<RolloverCreateReply> approveRollover(Dict const& parameters) override;
    rx::Observable<RolloverHistoryReply> rolloverHistory(std::string const& folioNumber) override;
};

/// The history reply's records: those of "cancelled", then those of "registered"; a key
/// without a list adds none, and only records count.
std::vector<RolloverDetailModel> rolloverHistoryRecords(Dict const& data);

}
