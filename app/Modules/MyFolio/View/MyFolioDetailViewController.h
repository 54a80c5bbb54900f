// MyFolioDetailViewController.h - the holdings of one folio.
#pragma once

#include "app/Modules/MyFolio/View/HoldingsViewController.h"
#include "app/Modules/MyFolio/View/MyFolioDetailCellDelegate.h"
#include "app/Modules/MyFolio/ViewModel/MyFolioDetailViewModel.h"

namespace plenwick {

/// Titled "Folio No. " and the folio; each holding's Transact opens the transaction-type
/// chooser with the holding's actions, this screen's folio and the holding's scheme.
class MyFolioDetailViewController final : public HoldingsViewController, public MyFolioDetailCellDelegate {
public:
    MyFolioDetailViewController();
    ~MyFolioDetailViewController() override;

    /// The opener sets `viewModel.selectedFolioNumber` before the view loads.
    MyFolioDetailViewModel viewModel;

    /// A holding's card: its figures, and Transact on a line of its own under the Avg NAV figure.
    static constexpr double rowHeight = 156;

    void transactButtonTapped(int index) override;
    /// Nothing on this screen.
    void topUpButtonClicked(int index) override;

protected:
    HoldingsViewModel& holdingsViewModel() override { return viewModel; }
    std::string title() const override;
    double estimatedRowHeight() const override { return rowHeight; }
    void bindRows() override;
};

}
