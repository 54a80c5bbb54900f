// NomineeViewController.h - the folio wizard's fourth page: up to three nominees whose shares
// total 100.
#pragma once

#include "app/Modules/FolioCreation/View/AddNominee.h"
#include "app/Modules/FolioCreation/ViewModel/NomineeViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace plenwick {

struct CreateFolioModel;
class BlueButton;
class CreateFolioAPI;
class GreyButton;

/// The container sets (once) `nomineeViewModel` before the page shows. Next is
/// enabled while No is chosen, or while one to three nominees hold exactly 100 percent. While
/// No is chosen the listed nominees stay on screen but are not part of the folio
/// (`savedNomineeDetailsModels`).
class NomineeViewController : public ui::ViewController,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public AddNominee,
                              public WizardPage<CreateFolioModel> {
public:
    NomineeViewController();
    ~NomineeViewController() override;

    ui::Outlet<ui::View> addNomineeContainerView { this, "addNomineeContainerView" };
    std::shared_ptr<ui::View> footerView;
    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<GreyButton> yesButton { this, "yesButton" };
    ui::Outlet<BlueButton> noButton { this, "noButton" };
    std::shared_ptr<NomineeViewModel> nomineeViewModel;
    bool isEditNominee = false;
    int indexOfEditedNominee = 0;
    /// Handed to the add/edit screen for its country list; a new data controller unless a test
    /// gives another.
    std::shared_ptr<CreateFolioAPI> API;

    /// What the folio is saved with: the nominees while Yes is chosen, none while No is.
    std::vector<NomineeDetailsModel> savedNomineeDetailsModels() const;

    /// The nominee page: its view model from the folio's nominees, once.
    void prepare(CreateFolioModel const& request) override;
    void collect(CreateFolioModel& request) override;
    rx::Observable<bool> validity() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    /// Shows the rule the first time the page is on screen.
    void viewDidAppear(bool animated) override;
    void prepare(ui::StoryboardSegue& segue, std::any const& sender) override;

    void updateViews(bool isHideContainerView);
    /// Opens the add screen; does nothing once three nominees hold the folio or the shares reach 100.
    void addNomineeAction();
    /// Chooses Yes again; the list decides Next.
    void yesAction();
    void notAddLaterAction();
    void nomineeAdded(NomineeDetailsModel const& modelObj, int nomineePercentage) override;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    double heightForFooterInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView&, int section) override;

private:
    /// Tells the wizard through the contract's stream.
    void tellValidity(bool valid);
    void updateOptionUI(bool isAddEnable);
    void deleteNominee(int index);
    void editNominee(int index);
    bool hasNominee() const;

    bool isRuleShown = false;

    rx::Variable<bool> validity_ { false };
};

}
