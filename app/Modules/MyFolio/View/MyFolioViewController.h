// MyFolioViewController.h - the folio list.
#pragma once

#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/MyFolio/ViewModel/MyFolioViewModel.h"
#include "app/Modules/NavigationController/View/NoTabbarViewController.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"

#include <memory>

namespace plenwick {

/// The investor's folios; covers the tab bar. A tapped folio opens its holdings. Opened by the
/// home screen's folio tile with nothing set on it; asks once per visit.
class MyFolioViewController : public NoTabbarViewController, public NoRecordViewProtocol, public ToastMessage {
public:
    MyFolioViewController();
    ~MyFolioViewController() override;

    ui::Outlet<ui::TableView> folioListTableView { this, "folioListTableView" };
    MyFolioViewModel viewModel;
    rx::Variable<std::vector<MyFolioCellViewModel>> dataSource { {} };
    /// The app's data controller unless a test gives another.
    std::shared_ptr<MyFolioAPI> API;

    void viewDidLoad() override;
    void backTapped();
    /// Removes the error views and asks again.
    void retryActionTapped();

private:
    void listFolios();
    void selectedView(int index);
    void showFailure(std::string const& message);
    void removeNoConnectionView();

    rx::SerialDisposable request_; // a Retry replaces a request still on its way

public:
    rx::DisposeBag disposeBag;
};

}
