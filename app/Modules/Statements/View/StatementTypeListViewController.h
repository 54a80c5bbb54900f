// StatementTypeListViewController.h - the statement-type list.
#pragma once

#include "app/Helper/Enums/StatementsTypeEnum.h"
#include "app/Shell/FloatingButtonRule.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <optional>
#include <vector>

namespace ui {
class TableView;
}

namespace plenwick {

/// The five kinds of statement the investor can ask for by e-mail; a tap opens the request form
/// for that kind. Opened by the home screen's fourth tile and by the side menu, with nothing
/// set on it.
class StatementTypeListViewController : public ui::ViewController, public ShowsFloatingButton {
public:
    StatementTypeListViewController();
    ~StatementTypeListViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    std::optional<rx::Variable<std::vector<StatementsTypeEnum>>> dataSource;

    void viewDidLoad() override;
    virtual void tableSelectionBinding();
    virtual void selectedView(int index);
    void backButtonTapped();

    rx::DisposeBag disposeBag;
};

}
