// RolloverValueViewController.h - the folio, mode and value of a rollover request.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/ViewController.h"

#include <memory>

namespace plenwick {

class BluishTextButton;
class CustomTextField;
class DarkContentLabel;
class MakeRolloverAPI;
class PageHeadingLabel;
class RolloverValueViewModel;
struct RolloverSchemeModel;

/// The investor picks one of the scheme's folios, sees its total and free holdings, chooses
/// by amount, all units or a number of units, and submits: the request is created at once,
/// and the shared success screen follows.
class RolloverValueViewController : public ui::ViewController,
                                    public ui::PickerViewDataSource,
                                    public ui::PickerViewDelegate,
                                    public ToastMessage {
public:
    RolloverValueViewController();
    ~RolloverValueViewController() override;

    ui::Outlet<PageHeadingLabel> schemeNameLabel { this, "schemeNameLabel" };
    ui::Outlet<CustomTextField> folioTextField { this, "folioTextField" };
    ui::Outlet<ui::Label> totalAmountLabel { this, "totalAmountLabel" };
    ui::Outlet<ui::Label> totalUnitsLabel { this, "totalUnitsLabel" };
    ui::Outlet<ui::Label> availableAmountLabel { this, "availableAmountLabel" };
    ui::Outlet<ui::Label> availableUnitsLabel { this, "availableUnitsLabel" };
    ui::Outlet<ui::Button> amountButton { this, "amountButton" };
    ui::Outlet<ui::Button> allUnits { this, "allUnits" };
    ui::Outlet<ui::Button> unitButton { this, "unitButton" };
    ui::Outlet<CustomTextField> valueTextField { this, "valueTextField" };
    ui::Outlet<DarkContentLabel> amoutSpellLabel { this, "amoutSpellLabel" };
    ui::Outlet<BluishTextButton> submitButton { this, "submitButton" };

    /// Set by `initializeViewModel` before the page is shown.
    std::shared_ptr<RolloverValueViewModel> viewModel;
    std::shared_ptr<ui::PickerView> const pickerView;
    /// Where the create request goes.
    std::shared_ptr<MakeRolloverAPI> API;

    void initializeViewModel(RolloverSchemeModel const& model);
    void backTapped();
    void radioButtonTapped(ui::Button* sender);
    void submitTapped();
    /// The folio toolbar's Done: the picker's row becomes the folio.
    void folioSelected();

    void viewDidLoad() override;

    int numberOfComponents(ui::PickerView&) override;
    int numberOfRowsInComponent(ui::PickerView&, int component) override;
    std::optional<std::string> titleForRow(ui::PickerView&, int row, int forComponent) override;

private:
    void setTextField();
    void setupView();
    void subscribe();

public:
    rx::DisposeBag disposeBag;
};

}
