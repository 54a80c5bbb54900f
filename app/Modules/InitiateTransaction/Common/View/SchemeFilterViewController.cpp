/*
 * Loads the scheme types once with the view, shows them as rows and keeps the current pick in
 * selectedType, which both the row marks and Apply read. A tap on a row changes only that string
 * and redraws the table; the caller hears of it on Apply alone.
 */
#include "app/Modules/InitiateTransaction/Common/View/SchemeFilterViewController.h"

#include "app/CustomViews/ListEmptyStates.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeTypeTableViewCell.h"
#include "app/Shell/ShellServices.h"
#include "platform/rx/Error.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Reactive.h"
#include "platform/ui/TableView.h"

namespace plenwick {

// The default data source can be replaced through the public API member, but only before the view
// loads, since the request starts there.
SchemeFilterViewController::SchemeFilterViewController()
    : API(std::make_shared<TransactionDataController>())
{
}

SchemeFilterViewController::~SchemeFilterViewController() = default;

void SchemeFilterViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    overlayWhileBusy(viewModel.activity).disposed(disposeBag);
    schemeType();
    tableView->rx()
        .items<SchemeTypeTableViewCell>(viewModel.schemeList.asObservable(), "SchemeTypeTableViewCell",
            [this](int, std::string const& type, SchemeTypeTableViewCell& cell) {
                cell.schemeTypeLabel->setText(type);
                // The mark is worked out from selectedType each time a cell is filled, so moving
                // it takes a reload and no row keeps state of its own.
                cell.selectedButton->setSelected(type == selectedType);
            })
        .disposed(disposeBag);
    tableView->rx()
        .modelSelected<std::string>()
        .subscribe([this](std::string const& type) {
            selectedType = type;
            tableView->reloadData();
        })
        .disposed(disposeBag);
}

void SchemeFilterViewController::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    setFloatingButtonShown(false);
}

void SchemeFilterViewController::schemeType()
{
    trackRequest(viewModel.schemeFilter(API), viewModel.activity)
        .subscribe(
            [this](StatusReply const& reply) {
                if (reply.success) {
                    tableView->setHidden(false);
                    // Emptiness is read from the view model and not from the reply, so
                    // schemeFilter has to have filled schemeList before this handler runs.
                    if (viewModel.schemeList.value().empty())
                        addNoRecordsFoundView(*this, "No Scheme Types Found");
                    return;
                }
                // Without it a lost connection would read as a filter with no types.
                showToastMessage(reply.message);
            },
            [this](std::exception_ptr error) {
                showToastMessage(rx::localizedDescription(error));
            })
        .disposed(disposeBag);
}

void SchemeFilterViewController::applyFilterTapped()
{
    // With no callback set, Apply just closes the filter.
    if (onApplyFilter)
        onApplyFilter(selectedType);
    dismiss(true);
}

void SchemeFilterViewController::crossTapped()
{
    dismiss(true);
}

}
