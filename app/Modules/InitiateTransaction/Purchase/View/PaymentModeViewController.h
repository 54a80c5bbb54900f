// PaymentModeViewController.h - how the investor pays a reviewed purchase.
#pragma once

#include "app/Modules/InitiateTransaction/Purchase/ViewModel/PaymentModeViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Label;
}

namespace plenwick {

class MakePurchaseTransactionAPI;

/// Lists the payment modes (asking once whether the folio holds mandates, for "OTM") and pushes
/// the tapped mode's payment screen, without animation, with a copy of the request.
class PaymentModeViewController : public ui::ViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
public:
    PaymentModeViewController();
    ~PaymentModeViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<ui::Label> amountLabel { this, "amountLabel" };
    std::optional<PaymentModeViewModel> viewModel;
    std::vector<PaymentMode> paymentDataSource;
    rx::DisposeBag disposeBag;
    /// Where the mandate lookup goes.
    std::shared_ptr<MakePurchaseTransactionAPI> API;

    void viewDidLoad() override;

    void backAction();
    void cancelAction();
    void cancel();
    void openPaymentView(int row);

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    void didSelectRowAt(ui::TableView&, ui::IndexPath indexPath) override;

private:
    void bankListForOTM();
};

}
