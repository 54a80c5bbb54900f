// PurchaseSchemeViewController.h - the purchase wizard's scheme page.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/SchemePickPage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "platform/ui/Outlet.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
class Label;
class View;
}

namespace plenwick {

class CustomTextField;
class MakePurchaseTransactionAPI;
class PurchaseSchemeViewModel;
struct PurchaseRequestModel;

/// The scheme comes from the scheme list; its validation shows the amount section (and the
/// dividend section for a dividend scheme). `prepare` gives it the purchase's folio, the
/// distributor flag and its view model (once, over the request's scheme).
class PurchaseSchemeViewController : public SchemePickPage, public WizardPage<PurchaseRequestModel> {
public:
    PurchaseSchemeViewController();
    ~PurchaseSchemeViewController() override;

    ui::Outlet<ui::View> dividendView { this, "dividendView" };
    ui::Outlet<ui::View> amountView { this, "amountView" };
    ui::Outlet<CustomTextField> amountTextField { this, "amountTextField" };
    ui::Outlet<ui::Button> payoutButton { this, "payoutButton" };
    ui::Outlet<ui::Button> reinveestButton { this, "reinveestButton" };
    ui::Outlet<ui::Label> schemeNameLabel { this, "schemeNameLabel" };
    ui::Outlet<ui::Label> amountsLabel { this, "amountsLabel" };

    std::shared_ptr<PurchaseSchemeViewModel> viewModel;
    std::optional<std::string> folioNumber;
    /// Where the validation goes.
    std::shared_ptr<MakePurchaseTransactionAPI> API;

    void viewDidLoad() override;

    void prepare(PurchaseRequestModel const& request) override;
    void collect(PurchaseRequestModel& request) override;
    rx::Observable<bool> validity() override;

    /// The amount field's keyboard goes away before the list shows.
    void openSchemeList() override;
    void didSelectScheme(SchemeModel const& scheme) override;

private:
    void dataBinding();
    void showDividendOptions(bool show);
    void subscribeProperties();
    void subscribeValidationProperties();
    void listTargetScheme();
    void schemeValidations();
};

}
