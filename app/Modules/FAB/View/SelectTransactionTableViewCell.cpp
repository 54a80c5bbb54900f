/*
 * Feeds a stream of transaction kinds into a table, one titled row per kind. Registration comes
 * before the binding, which asks for cells by the same identifier.
 */
#include "app/Modules/FAB/View/SelectTransactionTableViewCell.h"

#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

SelectTransactionTableViewCell::~SelectTransactionTableViewCell() = default;

rx::Disposable bindTransactTypes(ui::TableView& tableView, rx::Observable<std::vector<TransactType>> const& kinds)
{
    static constexpr char const* cellIdentifier = "SelectTransactionTableViewCell";
    tableView.registerCell(cellIdentifier, []() -> std::shared_ptr<ui::TableViewCell> {
        // If the nib yields no cell, a plain one stands in so that the table still gets a row.
        if (auto cell = getView<SelectTransactionTableViewCell>())
            return cell;
        return std::make_shared<SelectTransactionTableViewCell>();
    });
    return tableView.rx().items<SelectTransactionTableViewCell>(kinds, cellIdentifier, [](int, TransactType kind, SelectTransactionTableViewCell& cell) {
        // The label may be unconnected, as on a cell made without the nib; such a row stays
        // untitled.
        if (cell.titleLabel)
            cell.titleLabel->setText(std::string(description(kind)));
    });
}

}
