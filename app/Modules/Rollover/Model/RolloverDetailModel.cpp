/*
 * Copies one history record of the server into the model, field by field, leaving a field absent
 * when its key has no text.
 */
#include "app/Modules/Rollover/Model/RolloverDetailModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

RolloverDetailModel RolloverDetailModel::fromDict(Dict const& dictValues)
{
    // Keys must match the server's spelling exactly, and it mixes two styles: "folio_no" but
    // "schemeCode". The initialisers below must keep the members' declaration order.
    auto text = [&dictValues](char const* key) { return dict::string(dictValues, key); };
    return {
        .amountOrUnits = text("amountOrUnits"),
        .callCompletedDate = text("call_completed_date"),
        .camsRefNo = text("cams_ref_no"),
        .folioNo = text("folio_no"),
        .msgCompletedDate = text("msg_completed_date"),
        .msgCompletedTime = text("msg_completed_time"),
        .msgCreatedTime = text("msg_created_time"),
        .msgCurrentStatus = text("msg_current_status"),
        .msgDescription = text("msg_description"),
        .msgFromUser = text("msg_from_user"),
        .msgId = text("msg_id"),
        .msgToUser = text("msg_to_user"),
        .msgType = text("msg_type"),
        .rolloverMode = text("rolloverMode"),
        .schemeCode = text("schemeCode"),
        .schemeName = text("schemeName"),
    };
}

}
