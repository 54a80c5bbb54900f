// SCTransactionTypeListViewController.h - the systematic-plan type list.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Shell/FloatingButtonRule.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/ViewController.h"

#include <optional>
#include <vector>

namespace plenwick {

/// The systematic corner's entry: the six kinds of systematic plan, fixed for the screen's life;
/// a tap opens a new plan list of that kind. Opened by the home screen's third tile.
class SCTransactionTypeListViewController : public ui::ViewController, public ShowsFloatingButton {
public:
    SCTransactionTypeListViewController();
    ~SCTransactionTypeListViewController() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    /// The kinds shown; empty until the view loads.
    std::optional<rx::Variable<std::vector<TransactType>>> dataSource;

    void viewDidLoad() override;
    virtual void tableSelectionBinding();
    /// Pushes the plan list of the kind at `index`; nothing for an index without one.
    virtual void selectedView(int index);
    virtual void backButtonTapped();

    rx::DisposeBag disposeBag;
};

}
