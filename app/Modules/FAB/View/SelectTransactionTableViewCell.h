// SelectTransactionTableViewCell.h - a row with one title, from its nib.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "platform/rx/Observable.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableViewCell.h"

#include <vector>

namespace plenwick {

/// The chooser's row; the systematic corner's and the statements' type lists reuse it.
class SelectTransactionTableViewCell : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~SelectTransactionTableViewCell() override;

    ui::Outlet<ui::Label> titleLabel { this, "titleLabel" };
};

/// Registers the row's nib on `tableView` and binds `kinds` to its rows, each titled with the
/// kind's display name; the binding lasts until the returned subscription is disposed.
rx::Disposable bindTransactTypes(ui::TableView& tableView, rx::Observable<std::vector<TransactType>> const& kinds);

}
