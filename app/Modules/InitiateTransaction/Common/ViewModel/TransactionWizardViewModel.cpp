/*
 * Runs the paging and saving of a wizard. A Next tap copies the shown page into the request, saves
 * it if the flow saves each step, then raises the index and prepares the new page. Save takes the
 * same copy-and-send path without moving. Titles, Previous's state and Next's validity all follow
 * `currentIndex`, and the hooks in `flow_` supply what differs between flows, so `bindWizard` has
 * to run before any of it works.
 */
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"

#include "platform/rx/ActivityIndicator.h"
#include "platform/rx/Rx.h"
#include "platform/rx/Schedulers.h"
#include "platform/ui/ViewController.h"

namespace plenwick {

TransactionWizardViewModel::TransactionWizardViewModel() = default;
TransactionWizardViewModel::~TransactionWizardViewModel() = default;

std::shared_ptr<ui::ViewController> TransactionWizardViewModel::currentVC() const
{
    int index = currentIndex.value();
    if (!orderedViewControllers || index < 0 || index >= static_cast<int>(orderedViewControllers->size()))
        return nullptr;
    return (*orderedViewControllers)[static_cast<size_t>(index)];
}

std::shared_ptr<ui::ViewController> TransactionWizardViewModel::previousVC() const
{
    // On the first page this is -1, which the range check turns into nullptr.
    int index = currentIndex.value() - 1;
    if (!orderedViewControllers || index < 0 || index >= static_cast<int>(orderedViewControllers->size()))
        return nullptr;
    return (*orderedViewControllers)[static_cast<size_t>(index)];
}

int TransactionWizardViewModel::lastIndex() const
{
    // No pages and a single page both give 0, so `advance` treats index 0 as the last page in
    // either case.
    if (!orderedViewControllers || orderedViewControllers->empty())
        return 0;
    return static_cast<int>(orderedViewControllers->size()) - 1;
}

void TransactionWizardViewModel::takeSavedTransactionId(std::optional<std::string>& transactionId,
    SaveTransactionReply const& reply)
{
    // An empty id counts as none, so it cannot wipe out a known one.
    if (reply.payload && reply.payload->transactionId && !reply.payload->transactionId->empty())
        transactionId = reply.payload->transactionId;
}

bool TransactionWizardViewModel::advance()
{
    int index = currentIndex.value();
    // With three pages, a tap at index 1 moves to 2 and gives false; the next tap stays at 2 and
    // gives true.
    if (index >= lastIndex())
        return true;
    // The index moves first because `WizardFlow` prepares whichever page `currentIndex` names.
    currentIndex.setValue(index + 1);
    if (flow_.preparePage)
        flow_.preparePage();
    return false;
}

rx::Observable<SaveTransactionReply> TransactionWizardViewModel::saved(rx::ActivityIndicator const& activity)
{
    // Copied before `save()` is called, since the request is sent as it stands then.
    if (flow_.copyPage)
        flow_.copyPage();
    return flow_.save()
        .observeOn(rx::MainScheduler::instance)
        .trackActivity(activity)
        .doOnNext([this](SaveTransactionReply const& reply) {
            // The id is stored before the reply reaches subscribers, so whatever they do next
            // already sees it.
            if (flow_.transactionId)
                takeSavedTransactionId(flow_.transactionId(), reply);
        });
}

void TransactionWizardViewModel::bindWizard(Input const& input, Flow flow)
{
    // Stored first: the streams below read the hooks through `this`, and so may run only while the
    // view model lives.
    flow_ = std::move(flow);
    currentIndex = input.currentIndex;
    rx::ActivityIndicator activity;
    inProgress = activity.asObservable();
    auto status = [](SaveTransactionReply const& reply) { return StatusReply { reply.success, reply.message, std::nullopt }; };

    if (flow_.savesEachStep) {
        // Both outputs below listen to `steps`; without `share` one Next tap would save once for
        // each of them.
        auto steps = input.nextTaps.flatMapLatest([this, activity](rx::Unit) { return saved(activity); }).share();
        nextObserverable = steps.filter([](SaveTransactionReply const& reply) { return reply.success; })
                               .map([this](SaveTransactionReply const&) { return advance(); })
                               .share();
        auto saves = input.saveTaps.flatMapLatest([this, activity](rx::Unit) { return saved(activity); });
        saveObserverable = rx::merge(steps, saves)
                               .filter([](SaveTransactionReply const& reply) { return !reply.success; })
                               .map(status)
                               .share();
    } else {
        nextObserverable = input.nextTaps
                               .map([this](rx::Unit) {
                                   // The copy has to come before `advance`, which changes the
                                   // shown page; afterwards the new page would be collected
                                   // instead.
                                   if (flow_.copyPage)
                                       flow_.copyPage();
                                   return advance();
                               })
                               .share();
        saveObserverable = input.saveTaps.flatMapLatest([this, activity](rx::Unit) { return saved(activity); }).map(status).share();
    }
    previousObserverable = input.previousTaps
                               .filter([this](rx::Unit) { return currentIndex.value() > 0; })
                               .map([this](rx::Unit) {
                                   currentIndex.setValue(currentIndex.value() - 1);
                                   return true;
                               })
                               .share();
    // Switching to the latest index drops the validity of the page just left.
    if (flow_.pageValidity)
        nextEnabled = currentIndex.asObservable().flatMapLatest([this](int index) { return flow_.pageValidity(index); });

    currentIndex.asObservable()
        .subscribe([this](int index) {
            // The first page is tested first, so a wizard of one page reads "Proceed", not
            // "Review".
            if (index == 0)
                nextButtonTitle.setValue(proceedTitle);
            else if (index == lastIndex())
                nextButtonTitle.setValue(reviewTitle);
            else
                nextButtonTitle.setValue(nextTitle);
            previousButtonEnabled.setValue(index != 0);
        })
        .disposed(disposeBag);
}

}
