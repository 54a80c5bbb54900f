/*
 * Fills the maintenance page's two labels once, when its view loads; a viewModel set after that
 * does not change the texts.
 */
#include "app/Modules/Maintenance/View/MaintenanceViewController.h"

#include "platform/ui/Label.h"

namespace plenwick {

MaintenanceViewController::MaintenanceViewController() = default;
MaintenanceViewController::~MaintenanceViewController() = default;

void MaintenanceViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    MaintenanceDetailModel model;
    // Both the view model and its inner model are optional, so both are checked before the
    // dereference.
    if (viewModel && viewModel->maintenanceModel)
        model = *viewModel->maintenanceModel;
    titleLabel->setText(model.underMaintenanceTitle);
    meesageLabel->setText(model.underMaintenanceMessage);
}

}
