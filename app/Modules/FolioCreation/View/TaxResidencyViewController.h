// TaxResidencyViewController.h - the folio wizard's third page: countries outside India in
// which the investor pays tax, at most three.
#pragma once

#include "app/Modules/FolioCreation/View/AddTaxResidency.h"
#include "app/Modules/FolioCreation/ViewModel/TaxResidencyViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

struct CreateFolioModel;
class BlueButton;
class CreateFolioAPI;
class GreyButton;

/// The container sets `taxStatusCode` and (once) `taxResidencyViewModel` before the page
/// shows. While nothing is listed, Yes/No is preset from the tax status at every showing but the
/// return from the add/edit screen; listed entries keep the answer they stand under (Yes, or the
/// investor's own No). Next is enabled while an entry exists or No is chosen. While No is chosen the
/// listed entries stay on screen but are not part of the folio (`savedTaxResidencyModels`).
class TaxResidencyViewController : public ui::ViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public AddTaxResidency,
                                   public WizardPage<CreateFolioModel> {
public:
    TaxResidencyViewController();
    ~TaxResidencyViewController() override;

    ui::Outlet<GreyButton> yesButton { this, "yesButton" };
    ui::Outlet<BlueButton> noButton { this, "noButton" };
    ui::Outlet<ui::View> addTaxContainerView { this, "addTaxContainerView" };
    std::shared_ptr<ui::View> footerView;
    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    std::shared_ptr<TaxResidencyViewModel> taxResidencyViewModel;
    bool isEditTaxResidency = false;
    bool isAddTaxResidencyView = false;
    int indexToEditedResidency = 0;
    std::optional<std::string> taxStatusCode;
    /// Handed to the add/edit screen for its lists; a new data controller unless a test gives another.
    std::shared_ptr<CreateFolioAPI> API;

    /// What the folio is saved with: the entries while Yes is chosen, none while No is.
    std::vector<AddTaxResidencyModel> savedTaxResidencyModels() const;

    /// The tax page: the income page's tax status each time, its view model from the folio's residencies once.
    void prepare(CreateFolioModel const& request) override;
    void collect(CreateFolioModel& request) override;
    rx::Observable<bool> validity() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void prepare(ui::StoryboardSegue& segue, std::any const& sender) override;

    void addTaxResidencyAction();
    void notPayingAction();
    void updateViews(bool isHideContainerView);
    void taxResidencyAdded(AddTaxResidencyModel const& addTaxResidencyModel) override;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    double heightForFooterInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView&, int section) override;

private:
    /// Tells the wizard through the contract's stream.
    void tellValidity(bool valid);
    void updateOptionUI(bool isAddEnable);
    void deleteTaxResidency(int index);
    void editTaxResidency(int index);

    rx::Variable<bool> validity_ { false };
};

}
