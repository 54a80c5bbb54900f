#include "app/Modules/Maintenance/View/MaintenanceViewController.h"

namespace plenwick {

MaintenanceViewController::MaintenanceViewController() = default;
MaintenanceViewController::~MaintenanceViewController() = default;

}
