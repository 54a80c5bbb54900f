/*
 * Offers the review's cell registration, row heights and request handling as free functions that
 * work on a table or screen passed in. A request shows the progress overlay when it starts, and a
 * reply, an error or the completion flashes it away. The caller keeps the bag that holds the
 * subscription.
 */
#include "app/Modules/InitiateTransaction/Redemption/View/RedemptionReviewSupport.h"

#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewBankTableViewCell.h"
#include "app/Modules/InitiateTransaction/CustomCell/ReviewSourceTableViewCell.h"
#include "app/Modules/InitiateTransaction/Redemption/View/Cell/RedeemAmountTableViewCell.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Error.h"
#include "platform/services/ProgressHUD.h"
#include "platform/ui/Nib.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

namespace {

template<class Cell>
double nibHeight(char const* name)
{
    auto cell = ui::Nib::load<Cell>(name);
    return cell ? cell->frame().height() : 100.0;
}

}

void registerRedemptionReviewCells(ui::TableView& tableView)
{
    tableView.registerCell("ReviewSourceTableViewCell", [] { return ui::Nib::load<ReviewSourceTableViewCell>("ReviewSourceTableViewCell"); });
    tableView.registerCell("RedeemAmountTableViewCell", [] { return ui::Nib::load<RedeemAmountTableViewCell>("RedeemAmountTableViewCell"); });
    tableView.registerCell("ReviewBankTableViewCell", [] { return ui::Nib::load<ReviewBankTableViewCell>("ReviewBankTableViewCell"); });
}

double redemptionReviewRowHeight(ui::TableView& tableView, int row)
{
    // The three nibs are loaded on the first call and their heights kept for later ones, so asking
    // for a height does not load a nib again.
    static double const sourceHeight = nibHeight<ReviewSourceTableViewCell>("ReviewSourceTableViewCell");
    static double const amountHeight = nibHeight<RedeemAmountTableViewCell>("RedeemAmountTableViewCell");
    static double const bankHeight = nibHeight<ReviewBankTableViewCell>("ReviewBankTableViewCell");
    switch (row) {
    case 0:
        return sourceHeight;
    case 1:
        return amountHeight;
    case 2:
        return bankHeight;
    default:
        return tableView.estimatedRowHeight;
    }
}

void runReviewRequest(ui::ViewController& screen, rx::Observable<StatusReply> const& request, rx::DisposeBag& bag,
    std::function<void(StatusReply const&)> onReply)
{
    services::ProgressHUD::show();
    // The handlers hold the screen weakly, so a pending request does not keep it alive.
    std::weak_ptr<ui::ViewController> weak = screen.weak_from_this();
    request
        .subscribe(
            [weak, onReply = std::move(onReply)](StatusReply const& reply) {
                // The overlay does not belong to the screen, so it is taken down before the test
                // whether the screen still exists.
                services::ProgressHUD::flash(0);
                // An empty onReply is allowed. Refusals arrive here too, since reply.success is
                // not looked at.
                if (weak.lock() && onReply)
                    onReply(reply);
            },
            [weak](std::exception_ptr const& error) {
                services::ProgressHUD::flash(0);
                if (auto shown = weak.lock())
                    showToastMessage(*shown, rx::localizedDescription(error));
            },
            [] { services::ProgressHUD::flash(0); })
        .disposed(bag);
}

}
