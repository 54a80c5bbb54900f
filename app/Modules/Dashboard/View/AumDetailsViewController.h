// AumDetailsViewController.h - one asset class: its share, value and top schemes.
#pragma once

#include "app/Modules/Dashboard/ViewModel/AumDetailsViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"

#include <optional>

namespace plenwick {

class PageHeadingLabel;

// The row of one top scheme.
class TopSchemeTableViewCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~TopSchemeTableViewCell() override;

    ui::Outlet<PageHeadingLabel> titleLabel { this, "titleLabel" };
    ui::Outlet<ui::Label> amountLabel { this, "amountLabel" };

    // Sets both labels each time, with "" for a missing name, so a reused cell keeps nothing of
    // its former row.
    void configureCell(TopSchemeCellViewModel const& cellVM);
};

/// Sends nothing: everything comes from the class the overview page hands over.
class AumDetailsViewController final : public ui::ViewController {
public:
    AumDetailsViewController();
    ~AumDetailsViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<ui::Label> titleLabel { this, "titleLabel" };
    ui::Outlet<ui::Label> percentLabel { this, "percentLabel" };
    ui::Outlet<ui::Label> amountLabel { this, "amountLabel" };
    ui::Outlet<ui::View> headerView { this, "headerView" };
    ui::Outlet<ui::View> navBarView { this, "navBarView" };
    // Takes the title with its count, while `titleLabel` takes the class name alone.
    ui::Outlet<ui::Label> headerLabel { this, "headerLabel" };
    ui::Outlet<ui::View> statusView { this, "statusView" };
    /// Set by the opener before the view loads.
    std::optional<AumDetailsViewModel> viewModel;
    // The rows the table is bound to: empty until `setupView` sets them from the view model.
    rx::Variable<std::vector<TopSchemeCellViewModel>> dataSource { {} };

    void viewDidLoad() override;
    // Needs the outlets, so it runs once the view has loaded. It reads `viewModel` at that moment;
    // a model set later shows only after another call.
    void setupView();
    void backTapped();

    // Holds the table's binding. Declared last, it is destroyed first, before the variable and the
    // outlets that the binding uses.
    rx::DisposeBag disposeBag;
};

}
