// FolioCreationPageViewController.h - the new-folio wizard: five pages, each saved on Next.
#pragma once

#include "app/Modules/FolioCreation/Model/CreateFolioModel.h"
#include "app/Modules/FolioCreation/ViewModel/FolioCreationPageViewModel.h"
#include "app/Modules/InitiateTransaction/Common/View/WizardPageHost.h"
#include "app/Modules/LoginAndRegistration/Model/InvestorProfileModel.h"
#include "app/Shell/Logout.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Outlet.h"

#include <memory>
#include <optional>

namespace ui {
class Button;
class Label;
class View;
}

namespace plenwick {

class UpdateFolioAPI;

/// What the wizard and its review ask before folio creation is left.
inline constexpr char const* cancelFolioMessage = "Are you sure you want to cancel the folio creation process?";

/// Hosts the income, FATCA, tax-residency, nominee and bank pages under the investor's name and
/// a step counter. Next and Save copy the shown page into the folio and save it all; Next moves
/// on only after a successful save, and after the last page opens the review. In first-login
/// mode (before the tabbed area exists) Logout stands in for Save and Home.
class FolioCreationPageViewController : public WizardPageHost, public Logout {
public:
    FolioCreationPageViewController();
    ~FolioCreationPageViewController() override;

    ui::Outlet<ui::View> titleView { this, "titleView" };
    ui::Outlet<ui::Label> nameLabel { this, "nameLabel" };
    ui::Outlet<ui::Label> stepsLabel { this, "stepsLabel" };
    ui::Outlet<ui::Button> logoutButton { this, "logoutButton" };
    ui::Outlet<ui::Button> homeButton { this, "homeButton" };

    std::shared_ptr<FolioCreationPageViewModel> viewModel;
    bool isFirstTimeLogin = false;
    /// Made when the view loads unless a test gave one.
    std::shared_ptr<UpdateFolioAPI> API;

    /// A new view model over `modelObj` (a new folio when none), the profile and the minor flag;
    /// called before the push.
    void updateData(std::optional<CreateFolioModel> modelObj, std::optional<InvestorProfileModel> investorProfile, bool isMinor);
    /// The five pages, all from "Folio"; the income page offers an adult's or a minor's tax
    /// statuses. Made as the view loads unless made before.
    void viewControllers();

    void viewDidLoad() override;

    void nextAction();
    void saveAction();
    void previousAction();
    /// Asks first; YES leaves the wizard (installs the tabbed area in first-login mode). After a
    /// submission whose answer was lost, a folio the draft has become goes on to its first
    /// investment instead (`cancelFolioCreation`).
    void cancelAction() override;
    void logoutAction();

protected:
    rx::DisposeBag& logoutDisposeBag() override { return disposeBag; }
    void popUpConditon() override;

private:
    /// Pushes the review over a copy of the folio, with the wizard's data controller and submission
    /// record; the wizard stays below on its last page.
    void summaryView();

    rx::PublishSubject<rx::Unit> nextTaps_;
    rx::PublishSubject<rx::Unit> saveTaps_;
    rx::PublishSubject<rx::Unit> previousTaps_;
};

}
