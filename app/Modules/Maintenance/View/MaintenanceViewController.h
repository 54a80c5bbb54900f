// MaintenanceViewController.h - the page shown while the operators hold the app out of service.
#pragma once

#include "app/Modules/Maintenance/ViewModel/MaintenanceViewModel.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <optional>

namespace ui {
class Label;
}

namespace plenwick {

/// The whole window while the maintenance flag is set: the operator's title and message, and
/// nothing to tap. The switch sets `viewModel` before it installs the page.
class MaintenanceViewController : public ui::ViewController {
public:
    MaintenanceViewController();
    ~MaintenanceViewController() override;

    // Outlets, into the page's own view tree.
    ui::Outlet<ui::Label> meesageLabel { this, "meesageLabel" };
    ui::Outlet<ui::Label> titleLabel { this, "titleLabel" };

    std::optional<MaintenanceViewModel> viewModel;

    /// Shows the model's title and message (empty texts without a model).
    void viewDidLoad() override;
};

}
