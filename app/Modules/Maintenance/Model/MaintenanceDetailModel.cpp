/*
 * Reads the maintenance flag and its two texts from a dictionary, falling back to a default for
 * each key separately, so one malformed entry does not discard the others.
 */
#include "app/Modules/Maintenance/Model/MaintenanceDetailModel.h"

#include "platform/json/Dict.h"

namespace plenwick {

MaintenanceDetailModel MaintenanceDetailModel::fromDict(Dict const* dict)
{
    MaintenanceDetailModel model;
    if (!dict)
        return model;
    model.isUnderMaintenance = dict::boolean(*dict, "is_under_maintenance_iOS").value_or(false);
    model.underMaintenanceMessage = dict::string(*dict, "under_maintenance_message").value_or("");
    model.underMaintenanceTitle = dict::string(*dict, "under_maintenance_title").value_or("");
    return model;
}

}
