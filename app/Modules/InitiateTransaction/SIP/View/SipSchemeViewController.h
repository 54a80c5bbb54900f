// SipSchemeViewController.h - the SIP wizard's scheme page.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/SchemePickPage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "app/Modules/InitiateTransaction/SIP/Model/SipSchemeValidationModel.h"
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

class BlueContentLabel;
class MakeSIPTransactionAPI;
class SipSchemeViewModel;
struct SipRequestModel;

/// The scheme comes from the scheme list; its SIP validation fixes the options and shows the
/// dividend choice for a dividend option. `prepare` gives it the SIP's folio, the distributor
/// flag and its view model (once, over the request's scheme).
class SipSchemeViewController : public SchemePickPage, public WizardPage<SipRequestModel> {
public:
    SipSchemeViewController();
    ~SipSchemeViewController() override;

    ui::Outlet<ui::View> dividendView { this, "dividendView" };
    ui::Outlet<ui::Button> payoutButton { this, "payoutButton" };
    ui::Outlet<ui::Button> reinveestButton { this, "reinveestButton" };
    ui::Outlet<BlueContentLabel> schemeNameLabel { this, "schemeNameLabel" };

    std::shared_ptr<SipSchemeViewModel> viewModel;
    std::optional<std::string> folioNumber;
    /// Where the validation goes.
    std::shared_ptr<MakeSIPTransactionAPI> API;

    void viewDidLoad() override;

    void prepare(SipRequestModel const& request) override;
    void collect(SipRequestModel& request) override;
    rx::Observable<bool> validity() override;
    /// The chosen scheme's SIP limits, which the instalment page checks against.
    std::optional<SipSchemeValidationModel> schemeLimits() const;

    void didSelectScheme(SchemeModel const& scheme) override;

private:
    void dataBinding();
    void schemeList();
    void schemeValidations();
};

}
