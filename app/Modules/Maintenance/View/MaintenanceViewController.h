// MaintenanceViewController.h - the page shown while the servers are under maintenance.
#pragma once

#include "platform/ui/ViewController.h"

namespace plenwick {

/// The page shown while the servers are under maintenance.
class MaintenanceViewController : public ui::ViewController {
public:
    MaintenanceViewController();
    ~MaintenanceViewController() override;
};

}
