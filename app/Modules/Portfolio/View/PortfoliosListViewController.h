// PortfoliosListViewController.h - holdings across all folios.
#pragma once

#include "app/Modules/MyFolio/View/HoldingsViewController.h"
#include "app/Modules/Portfolio/ViewModel/PortfoliosListViewModel.h"

namespace plenwick {

/// Titled "Portfolio"; its rows have no actions. Opened by the home screen's first tile with
/// nothing set on it.
class PortfoliosListViewController final : public HoldingsViewController {
public:
    PortfoliosListViewController();
    ~PortfoliosListViewController() override;

    PortfoliosListViewModel viewModel;

protected:
    HoldingsViewModel& holdingsViewModel() override { return viewModel; }
    std::string title() const override { return "Portfolio"; }
    double estimatedRowHeight() const override { return 221; }
    void bindRows() override;
};

}
