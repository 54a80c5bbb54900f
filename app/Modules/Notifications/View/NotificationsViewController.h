// NotificationsViewController.h - the notifications list.
#pragma once

#include "app/CustomViews/NoRecordViewProtocol.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/Notifications/ViewModel/NotificationsViewModel.h"
#include "app/Shell/FloatingButtonRule.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <vector>

namespace plenwick {

class NotificationsTableCell;

/// The investor's latest notifications, asked for once per visit (and on Retry); rows do
/// nothing when tapped. Opened by the notifications buttons with nothing set on it; a list, it
/// keeps the tab bar and the floating button.
class NotificationsViewController : public ui::ViewController, public ShowsFloatingButton, public NoRecordViewProtocol,
                                    public ToastMessage, public ui::TableViewDelegate {
public:
    NotificationsViewController();
    ~NotificationsViewController() override;

    ui::Outlet<ui::TableView> notificationsTableView { this, "notificationsTableView" };
    rx::Variable<std::vector<NotificationsTableCellViewModel>> dataSource { {} };
    NotificationsViewModel viewModel;
    /// The app's data controller unless a test gives another.
    std::shared_ptr<NotificationsAPI> API;

    void viewDidLoad() override;
    void backButtonTapped();
    void retryActionTapped();
    /// A row takes the height its description needs.
    double heightForRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;

private:
    void notificationsListAPI();
    void showFailure(std::string const& message);

    rx::SerialDisposable request_; // a Retry replaces a request still on its way
    std::shared_ptr<NotificationsTableCell> sizingCell_; // measures rows, never shown

public:
    rx::DisposeBag disposeBag;
};

}
