// TransactionReviewHost.h - the screen half the wizards' reviews (STP, DTP, SIP, flex index)
// share: the table of row cards, Back, Cancel, and Submit through the terms.
#pragma once

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewCellHeight.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"

#include <optional>
#include <vector>

namespace plenwick {

class BluishTextButton;
class TurquoiseBlueTextButton;
struct DistributorViewModel;
struct SourceSchemeViewModel;

/// A review lists one card a row, each at its nib's height; Save and the approval are the
/// flow's. Agree on the terms runs the flow's `initiatTransaction`.
class TransactionReviewHost : public ui::ViewController,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate,
                              public ToastMessage {
public:
    TransactionReviewHost();
    ~TransactionReviewHost() override;

    ui::Outlet<ui::TableView> tableView { this, "tableView" };
    ui::Outlet<TurquoiseBlueTextButton> saveButton { this, "saveButton" };
    ui::Outlet<BluishTextButton> submitButton { this, "submitButton" };
    rx::DisposeBag disposeBag;

    int numberOfRowsInSection(ui::TableView&, int section) override;
    /// The cards at the height their shown rows need, their nib's height until they show.
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    void willDisplay(ui::TableView&, ui::TableViewCell& cell, ui::IndexPath indexPath) override;

    void backAction();
    /// "Are you sure you want to cancel the Transaction?"; YES leaves the flow.
    void cancelTaped();
    void cancel();
    /// The terms pop-up; its Agree approves.
    virtual void submitTapped();
    void agreeButtonClicked();

protected:
    /// The next row's card: its nib registered under its name.
    template<class Cell>
    void registerRow(char const* identifier)
    {
        auto cell = ui::Nib::load<Cell>(identifier);
        rowHeights_.push_back(cell ? cell->frame().height() : 100.0);
        tableView->registerCell(identifier, [identifier] { return ui::Nib::load<Cell>(identifier); });
    }
    /// The row's card, dequeued under its name and configured; an empty cell when none comes.
    template<class Cell, class Configure>
    static std::shared_ptr<ui::TableViewCell> card(ui::TableView& table, ui::IndexPath indexPath, char const* identifier, Configure configure)
    {
        auto cell = table.dequeue<Cell>(identifier, indexPath);
        if (!cell)
            return std::make_shared<ui::TableViewCell>();
        configure(*cell);
        return cell;
    }
    /// The distributor and source cards every plan's review starts with ("Review…TableViewCell"
    /// rows registered first); nothing configured without a view model.
    void registerDistributorAndSourceRows();
    /// Save's taps; none without the button.
    rx::Observable<rx::Unit> saveTaps() const;
    static std::shared_ptr<ui::TableViewCell> distributorCard(ui::TableView& table, ui::IndexPath indexPath,
        std::optional<DistributorViewModel> const& viewModel);
    static std::shared_ptr<ui::TableViewCell> sourceCard(ui::TableView& table, ui::IndexPath indexPath,
        std::optional<SourceSchemeViewModel> const& viewModel);
    virtual void initiatTransaction() = 0;

private:
    std::vector<double> rowHeights_;
    FittedRowHeights fittedHeights_;
};

}
