// MaintenanceViewModel.h - what the maintenance page shows.
#pragma once

#include "app/Modules/Maintenance/Model/MaintenanceDetailModel.h"

#include <optional>

namespace plenwick {

/// Set by the maintenance switch before the page is shown.
struct MaintenanceViewModel {
    std::optional<MaintenanceDetailModel> maintenanceModel;
};

}
