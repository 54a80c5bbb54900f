// RolloverViewController.h - rollover requests and their history.
#pragma once

#include "app/CustomViews/CustomPickerViewDelegate.h"
#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchSourceSchemeViewModel.h"
#include "app/Modules/Rollover/ViewModel/RolloverDetailViewModel.h"
#include "app/Modules/Rollover/ViewModel/RolloverSchemeViewModel.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace plenwick {

class CustomPickerView;
class CustomTextField;
class MakeRolloverAPI;
class MakeTransactionAPI;
class RolloverViewModel;

/// Two tabs: Request lists the schemes open for rollover (a tap opens the value page);
/// History lists the requests of the folio chosen in its picker. The chooser sets nothing:
/// the screen chooses its folio itself.
class RolloverViewController : public ui::ViewController,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate,
                               public NoRecordViewProtocol,
                               public CustomPickerViewDelegate,
                               public ToastMessage {
public:
    RolloverViewController();
    ~RolloverViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<ui::View> folioView { this, "folioView" };
    ui::Outlet<ui::View> requestSelectedView { this, "requestSelectedView" };
    ui::Outlet<ui::View> historySelectedView { this, "historySelectedView" };
    ui::Outlet<ui::Button> requestButton { this, "requestButton" };
    ui::Outlet<ui::Button> historyButton { this, "historyButton" };
    ui::Outlet<CustomTextField> folioTextField { this, "folioTextField" };

    std::shared_ptr<RolloverViewModel> viewModel;
    rx::Variable<std::vector<RolloverSchemeViewModel>> dataSource { {} };
    rx::Variable<std::vector<RolloverDetailViewModel>> historyDataSource { {} };
    std::shared_ptr<CustomPickerView> const pickerView;
    std::vector<FolioViewModel> folioViewModels;
    /// Where the calls go.
    std::shared_ptr<MakeRolloverAPI> API;
    std::shared_ptr<MakeTransactionAPI> transactionAPI;

    void backTapped();
    /// Both tabs' action.
    void requestTapped(ui::Button* sender);
    /// The folio toolbar's Done.
    void folioSelected();

    void viewDidLoad() override;

    void retryActionTapped();
    int numberOfRowsInComponent() override;
    std::string titleForRow(int row) override;
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& table, ui::IndexPath indexPath) override;
    /// Each tab's rows at their content's height (the toolkit's automatic height is the estimate).
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    void didSelectRowAt(ui::TableView&, ui::IndexPath indexPath) override;

private:
    void history();
    void bind();
    void schemeList();
    void fetchFolioList();
    void removeNoConnectionView();
    void showErrorView(std::string const& message);
    void showNoRecordView(std::string const& message);
    bool isRequestTab() const;
    /// The table starts under the folio row while it shows, in its place otherwise.
    void placeTable();

    rx::SerialDisposable historyRequest_; // a new folio's history replaces one still on its way

public:
    rx::DisposeBag disposeBag;
};

}
