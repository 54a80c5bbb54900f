// ReviewFolioViewController.h - the whole new folio before it is submitted.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Shell/Logout.h"
#include "app/Shell/TabInitializer.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <string>

namespace plenwick {

class BluishTextButton;
class ReviewFolioViewModel;
class TurquoiseBlueTextButton;
class UpdateFolioAPI;

/// What a submission whose answer never came says: the folio may exist, and Submit again is safe,
/// since the server answers it with the folio the first one made.
inline constexpr char const* folioSubmissionUnconfirmedMessage
    = "We could not confirm that your folio was created. Please submit again: it will not create a second folio.";

/// Five summary rows (income, PEP and FATCA, tax residencies, nominees, bank). Save stores the
/// review's copy; Submit creates the folio and opens the first investment in it. In first-login
/// mode Logout stands where Save is, and Cancel's "YES" installs the tabbed area, which does
/// not exist yet.
class ReviewFolioViewController : public ui::ViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate,
                                  public ToastMessage,
                                  public Logout,
                                  public TabInitializer {
public:
    ReviewFolioViewController();
    ~ReviewFolioViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<TurquoiseBlueTextButton> saveButton { this, "saveButton" };
    ui::Outlet<BluishTextButton> submitButton { this, "submitButton" };
    ui::Outlet<ui::View> saveView { this, "saveView" };
    ui::Outlet<TurquoiseBlueTextButton> logoutButton { this, "logoutButton" };
    rx::DisposeBag disposeBag;
    /// Set by the wizard before the push.
    std::shared_ptr<ReviewFolioViewModel> viewModel;
    bool isFirstTimeLogin = false;
    /// Made when the view loads unless a test gave one.
    std::shared_ptr<UpdateFolioAPI> API;

    void viewDidLoad() override;
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    /// Each summary at the height of its shown rows.
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;

    void logoutAction();
    void previousTapped();
    /// Asks before leaving; a folio a lost submission may have made is looked for first
    /// (`cancelFolioCreation`).
    void cancelTaped();

protected:
    rx::DisposeBag& logoutDisposeBag() override { return disposeBag; }

private:
    void dataBinding();
    void placeLogoutBesideSubmit();
    void askToCancel();
    void cancel();
    void openFirstInvestment();
    void showSubmissionFailure(std::string const& message);
    /// The configured summary of a row, dequeued from `table`, or loaded on its own without one.
    std::shared_ptr<ui::TableViewCell> reviewCell(ui::TableView* table, ui::IndexPath indexPath);
};

}
