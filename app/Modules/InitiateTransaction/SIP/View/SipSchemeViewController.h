// SipSchemeViewController.h - the SIP wizard's scheme page.
#pragma once

#include "app/Modules/InitiateTransaction/Common/View/SchemePickPage.h"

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

/// The scheme comes from the scheme list; its SIP validation fixes the options and shows the
/// dividend choice for a dividend option. Tells `delegate` whether Next may be enabled. The
/// wizard sets `viewModel`, `transactionType`, `folioNumber`, `isDistributor` and `delegate`
/// before the view loads.
class SipSchemeViewController : public SchemePickPage {
public:
    SipSchemeViewController();
    ~SipSchemeViewController() override;

    ui::View* dividendView = nullptr;
    ui::Button* payoutButton = nullptr;
    ui::Button* reinveestButton = nullptr;
    BlueContentLabel* schemeNameLabel = nullptr;

    std::shared_ptr<SipSchemeViewModel> viewModel;
    std::optional<std::string> folioNumber;
    /// Where the validation goes.
    std::shared_ptr<MakeSIPTransactionAPI> API;

    void viewDidLoad() override;
    void didSelectScheme(SchemeModel const& scheme) override;

private:
    void dataBinding();
    void schemeList();
    void schemeValidations();
};

}
