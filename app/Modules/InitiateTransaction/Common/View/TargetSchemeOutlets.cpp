/*
 * Fills a target page from its view model's streams and fetches the scheme it shows. The page
 * hands over raw outlet pointers, and `bind` turns taps, the dividend flag and the scheme name
 * into changes on those views until the page's bag is disposed. A scheme comes in by one of two
 * ways: the investor picks it in the pushed list, which answers through `SchemeListProtocol`, or
 * `findTargetScheme` looks it up and lets the caller's `pick` choose the row. Each outlet may be
 * null and is tested before use.
 */
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemeOutlets.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListProtocol.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/SwitchListViewModel.h"
#include "app/Storyboards/AppStoryboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace plenwick {

// Both buttons are set from the one flag, so they can't both show as selected; a missing button is
// skipped without affecting the other.
void TargetSchemeOutlets::selectPayout(bool payout) const
{
    if (payoutButton)
        payoutButton->setSelected(payout);
    if (reinveestButton)
        reinveestButton->setSelected(!payout);
}

// The callbacks hold a copy of this struct, not `this`, because `TargetSchemePage::outlets()`
// returns a temporary that is gone long before the first tap.
void TargetSchemeOutlets::bind(rx::Observable<bool> const& payoutTaps, rx::Observable<bool> const& reinvestTaps,
    rx::Observable<bool> const& dividendShown, rx::Observable<std::string> const& schemeName, rx::DisposeBag& bag) const
{
    auto outlets = *this; // the outlets point into the page's own tree, which outlives its bag
    payoutTaps.subscribe([outlets](bool selected) { outlets.selectPayout(selected); }).disposed(bag);
    // The flag is turned round here: a reinvest tap carrying true calls `selectPayout(false)`,
    // which clears payout and selects reinvest.
    reinvestTaps.subscribe([outlets](bool selected) { outlets.selectPayout(!selected); }).disposed(bag);
    dividendShown
        .subscribe([outlets](bool show) {
            if (outlets.dividentView)
                outlets.dividentView->setHidden(!show);
        })
        .disposed(bag);
    schemeName
        .subscribe([outlets](std::string const& name) {
            if (outlets.schemeTextField)
                outlets.schemeTextField->setText(name);
            if (outlets.schemeNameLabel)
                outlets.schemeNameLabel->setText(name);
        })
        .disposed(bag);
}

void pushTargetSchemeList(ui::ViewController& page, std::optional<bool> isDistributor, std::optional<std::string> folio,
    std::optional<TransactType> transactionType, std::shared_ptr<MakeTransactionAPI> const& API)
{
    auto list = instantiate<SchemeListViewController>(AppStoryboard::switchStory);
    if (!list)
        return;
    list->isDistributor = isDistributor;
    list->isSource = false;
    // `page` has to implement `SchemeListProtocol`, otherwise the list has nobody to report the
    // choice to.
    list->delegate = page.selfAs<SchemeListProtocol>();
    list->folio = std::move(folio);
    list->transactionType = transactionType;
    list->API = API;
    // A page outside a navigation stack shows no list; the one just built is simply dropped.
    if (auto* navigation = page.navigationController())
        navigation->pushViewController(list, true);
}

// The callbacks keep `page` by reference, so `bag` must not outlive it.
void findTargetScheme(ui::ViewController& page, std::shared_ptr<MakeTransactionAPI> const& API, TransactType transactionType,
    rx::ActivityIndicator const& activity,
    std::function<std::optional<SchemeModel>(std::vector<SchemeCellViewModel> const&)> pick,
    std::function<void(SchemeModel const&)> found, rx::DisposeBag& bag)
{
    SwitchListViewModel lookup;
    underOverlay<SchemeRowsReply>(page, lookup.targetSchemeList(API, false, transactionType), activity,
        [&page, pick = std::move(pick), found = std::move(found)](SchemeRowsReply const& reply) {
            if (!reply.success) {
                showToastMessage(page, reply.message);
                return;
            }
            // A successful reply without rows ends quietly: no toast, and neither `pick` nor
            // `found` runs.
            if (!reply.payload)
                return;
            if (auto scheme = pick(*reply.payload))
                found(*scheme);
        },
        bag);
}

}
