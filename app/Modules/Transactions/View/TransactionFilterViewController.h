// TransactionFilterViewController.h - the sheet on which the history's filter is edited.
#pragma once

#include "app/Modules/Transactions/View/FilterTextFieldDelegate.h"
#include "app/Modules/Transactions/ViewModel/TransactionFilterViewModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace plenwick {

class TransactionFilterProtocol;

/// Dates, amounts, one status and one type over a copy of the history's filter. Done hands the
/// copy back and closes; close discards it; Reset shows the defaults. Validates nothing.
class TransactionFilterViewController final : public ui::ViewController,
                                              public ui::TableViewDataSource,
                                              public ui::TableViewDelegate,
                                              public FilterTextFieldDelegate {
public:
    TransactionFilterViewController();
    ~TransactionFilterViewController() override;

    ui::TableView* fileterTableView = nullptr;
    std::optional<TransactionFilterViewModel> viewModel;
    std::vector<Section> sections;
    std::weak_ptr<TransactionFilterProtocol> delegate;

    void viewDidLoad() override;
    /// Hides the floating transact button.
    void viewWillAppear(bool animated) override;
    void doneTapped();
    void resetTapped();
    void dissmissTapped();

    void textFieldDidEndEditing(ui::TextField& textField) override;

    int numberOfSections(ui::TableView&) override;
    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;
    std::optional<std::string> titleForHeaderInSection(ui::TableView&, int section) override;
    double heightForHeaderInSection(ui::TableView&, int section) override;
    void willDisplayHeaderView(ui::TableView&, ui::View& view, int section) override;
    void didSelectRowAt(ui::TableView& tableView, ui::IndexPath indexPath) override;
};

}
