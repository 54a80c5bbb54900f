/*
 * Lists periods and numbers of contributors in sections with radio buttons. The choice is kept in
 * the view model alone: a tap stores it there, and `reloadRows` sends the sections out again so
 * that the buttons are drawn from it. The opener's own values stay untouched until Done passes the
 * choice back.
 */
#include "app/Modules/Dashboard/View/ContributorChangeFilterViewController.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "app/Shell/ShellServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

ContributorFilterTableViewCell::~ContributorFilterTableViewCell() = default;
ContributorChangeFilterViewController::ContributorChangeFilterViewController() = default;
ContributorChangeFilterViewController::~ContributorChangeFilterViewController() = default;

void ContributorChangeFilterViewController::initializeViewModel(FrequencyFilter frequencyFilter, NumberOfContributors numberOfContributors)
{
    // A new model each time drops any earlier choice; the two calls then mark the values the
    // opener uses now.
    viewModel = ContributorChangeFilterViewModel {};
    viewModel->choose(frequencyFilter);
    viewModel->choose(numberOfContributors);
}

void ContributorChangeFilterViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    // Fills `sections_` before the table is bound to it, so the first rows are there from the
    // start.
    reloadRows();
    tableView->setTableFooterView(std::make_shared<ui::View>());
    tableView->rx()
        .sections<ContributorFilterTableViewCell>(sections_.asObservable(), "ContributorFilterTableViewCell",
            [this](ui::IndexPath, ContributionChangeFilterType const& row, ContributorFilterTableViewCell& cell) {
                cell.titleLabe->setText(row.name.value_or(""));
                // Without a view model no button is selected.
                cell.radioButton->setSelected(viewModel && viewModel->isChosen(row));
            })
        .disposed(disposeBag);
    tableView->rx()
        .modelSelected<ContributionChangeFilterType>()
        .subscribe([this](ContributionChangeFilterType const& row) {
            if (!viewModel)
                return;
            // The type held by the row picks the `choose` overload, so one handler serves both
            // kinds of row.
            if (auto const* period = std::get_if<FrequencyFilter>(&row.value))
                viewModel->choose(*period);
            else if (auto const* count = std::get_if<NumberOfContributors>(&row.value))
                viewModel->choose(*count);
            // The button chosen before must be cleared as well, so the whole list is redrawn and
            // not just the tapped row.
            reloadRows();
        })
        .disposed(disposeBag);
}

void ContributorChangeFilterViewController::reloadRows()
{
    std::vector<ui::SectionModel<ContributionChangeFilterType>> sections;
    // A section without items still appears, with no rows.
    for (auto const& section : ContributorChangeFilterViewModel::populateSections())
        sections.push_back({ section.name, section.items.value_or(std::vector<ContributionChangeFilterType> {}) });
    sections_.setValue(std::move(sections));
    // A tap changes no row, only the answer of `isChosen`; the reload makes the visible cells ask
    // for it again.
    tableView->reloadData();
}

void ContributorChangeFilterViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    setFloatingButtonShown(false);
}

void ContributorChangeFilterViewController::doneTapped()
{
    // With no choice or no handler nothing is reported, but the sheet closes all the same.
    if (viewModel && viewModel->contributorChangefilterModel) {
        if (onApplyFilter)
            onApplyFilter(*viewModel->contributorChangefilterModel);
    }
    dismiss(true);
}

void ContributorChangeFilterViewController::dissmissTapped()
{
    dismiss(true);
}

}
