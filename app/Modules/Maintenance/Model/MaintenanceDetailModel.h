// MaintenanceDetailModel.h - the maintenance switch as the realtime database's root holds it.
#pragma once

#include "platform/json/DictFwd.h"

#include <string>

namespace plenwick {

/// Read from the database root; other keys there are ignored.
struct MaintenanceDetailModel {
    /// True only when "is_under_maintenance_iOS" holds the Boolean true.
    bool isUnderMaintenance = false;
    /// "under_maintenance_message" when it is text, else empty.
    std::string underMaintenanceMessage;
    /// "under_maintenance_title" when it is text, else empty.
    std::string underMaintenanceTitle;

    /// A null `dict` (the root held no object) gives the defaults: in service.
    static MaintenanceDetailModel fromDict(Dict const* dict);

    bool operator==(MaintenanceDetailModel const&) const = default;
};

}
