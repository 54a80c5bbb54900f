/*
 * Styles the headings of a plan's cell when it loads, fills it from a view model and passes button
 * taps to a delegate. configCell rewrites the value labels and the visibility of both buttons each
 * time, so a reused cell shows nothing of its former plan. It sets neither the delegate nor the
 * button tags; whoever fills the cell must, since a tap reports just the tag.
 */
#include "app/Modules/SystematicCorner/View/Cell/SCListTableCell.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/CardHeadingLabel.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/Modules/MyFolio/View/MyFolioDetailCellDelegate.h"
#include "app/Modules/SystematicCorner/ViewModel/SCListTableCellViewModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutConstraint.h"

namespace plenwick {

SCListTableCell::~SCListTableCell() = default;

void SCListTableCell::awakeFromNib()
{
    ui::TableViewCell::awakeFromNib();
    setBackgroundColor(ui::Color::clear());
    // Outlets that are not connected are null here and are skipped.
    for (auto* heading : { folioHeadingLabel.get(), amountsHeadingLabel.get(), statusHeadingLabel.get() }) {
        if (!heading)
            continue;
        heading->setTextColor(AppColors::blue);
        heading->setFont(AppFonts::regular(14));
    }
    for (auto* heading : { startDateHeadingLabel.get(), endDateHeadingLabel.get(), frequencyHeadingLabel.get() }) {
        if (!heading)
            continue;
        heading->setTextColor(AppColors::grey);
        heading->setFont(AppFonts::regular(12));
    }
    transactLabel->setText("Cancel");
}

void SCListTableCell::configCell(SCListTableCellViewModel const& cellViewModel)
{
    auto const& plan = cellViewModel.modelObj;
    // Takes a pointer to member so that one lambda serves the text fields. Without a plan, or with
    // the field empty, it writes an empty text, which clears what the cell showed before.
    auto show = [&plan](ui::Label* label, std::optional<std::string> SCModel::*field) {
        if (label)
            label->setText(plan ? ((*plan).*field).value_or("") : "");
    };
    show(schemeNameLabel, &SCModel::sourceScheme);
    show(folioValueLabel, &SCModel::folioNumber);
    show(statusValueLabel, &SCModel::status);
    show(startDateLabel, &SCModel::startDate);
    show(endDateLabel, &SCModel::endDate);
    show(frequencyLabel, &SCModel::frequency);
    // The plan holds the amount as a number, so its text comes from the view model.
    amountsValueLabel->setText(cellViewModel.amount());
    transactView->setHidden(!cellViewModel.cancelAction);
    topUpView->setHidden(!cellViewModel.topUpAction);
    // Both buttons share this strip, so it folds away when neither action is allowed; top-up alone
    // still gives 40.
    transactViewHeightConstraint->setConstant(cellViewModel.cancelAction || cellViewModel.topUpAction ? 40 : 0);
}

void SCListTableCell::topUpButtonClicked()
{
    // Locking keeps the delegate alive through the call; once it is gone, the tap does nothing.
    if (auto list = delegate.lock(); list)
        list->topUpButtonClicked(topUpButton->tag);
}

void SCListTableCell::transactButtonTapped()
{
    if (auto list = delegate.lock(); list)
        list->transactButtonTapped(transactButton->tag);
}

}
