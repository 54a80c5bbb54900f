// FlexIndexInvestmentViewController.h - the flex-index wizard's investment page.
#pragma once

#include "app/CustomViews/CollapsingRows.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>

namespace ui {
class Button;
class Label;
}

namespace plenwick {

class CustomTextField;
class DarkContentLabel;
class FlexIndexInvestmentViewModel;
struct FlexIndexRequestModel;

/// Fixed or Flexible, four shares and four index levels. Tells whether Next may be enabled.
/// `prepare` gives it its view model (once, over the request's part).
class FlexIndexInvestmentViewController : public ui::ViewController, public WizardPage<FlexIndexRequestModel> {
public:
    FlexIndexInvestmentViewController();
    ~FlexIndexInvestmentViewController() override;

    ui::Outlet<ui::Button> fixedButton { this, "fixedButton" };
    ui::Outlet<ui::Button> flexibleButton { this, "flexibleButton" };
    ui::Outlet<CustomTextField> firstPercentTextField { this, "firstPercentTextField" };
    ui::Outlet<CustomTextField> secondPercentTextField { this, "secondPercentTextField" };
    ui::Outlet<CustomTextField> thirdPercentTextField { this, "thirdPercentTextField" };
    ui::Outlet<CustomTextField> fourthPercentTextField { this, "fourthPercentTextField" };
    ui::Outlet<CustomTextField> firstValueTextField { this, "firstValueTextField" };
    ui::Outlet<CustomTextField> secondValueTextField { this, "secondValueTextField" };
    ui::Outlet<CustomTextField> thirdValueTextField { this, "thirdValueTextField" };
    ui::Outlet<CustomTextField> fourthValueTextField { this, "fourthValueTextField" };
    ui::Outlet<DarkContentLabel> typeLabel { this, "typeLabel" };
    ui::Outlet<ui::Label> warningLabel { this, "warningLabel" };
    rx::DisposeBag disposeBag;
    bool isValid = false;
    std::shared_ptr<FlexIndexInvestmentViewModel> viewModel;

    /// The choice buttons, "Fixed" or "Flexible", and the share fields: "25" and disabled, or
    /// emptied and enabled. Set texts are no edits, so the share rules do not run on them.
    void updateUIBasedOnInvestmentMode(bool isFixed);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void prepare(FlexIndexRequestModel const& request) override;
    void collect(FlexIndexRequestModel& request) override;
    rx::Observable<bool> validity() override;

private:
    void dataBinding();
    void subscribe();
    /// Tells the wizard `isValid` through the page contract's stream.
    void reportValidity();
    /// The sum's rule takes room at the page's end only while it says something.
    void fitSumRule();

    rx::Variable<bool> validity_ { false };
    std::optional<CollapsingRows> sumRow_;
};

}
