// TransactionWizardViewModel.h - the state every transaction wizard shares: its pages, the page
// shown, the button titles and the Next, Previous and Save streams.
#pragma once

#include "app/Helper/Reply.h"
#include "app/Modules/InitiateTransaction/Common/Model/SaveTransactionResponseModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rx {
class ActivityIndicator;
}

namespace ui {
class ViewController;
}

namespace plenwick {

using SaveTransactionReply = Reply<SaveTransactionResponseModel>;

/// Base of every wizard of a paged flow: the transactions and folio creation. Each derives from
/// `WizardFlow<Request>` (WizardFlow.h), which fills in `Flow` from its pages. Its screen derives
/// from `WizardPageHost`, which binds the outputs below.
class TransactionWizardViewModel {
public:
    /// What the screen hands in: the page index (starting at 0) and its three buttons' taps.
    struct Input {
        rx::Variable<int> currentIndex { 0 };
        rx::Observable<rx::Unit> nextTaps;
        rx::Observable<rx::Unit> previousTaps;
        rx::Observable<rx::Unit> saveTaps;
    };

    /// What differs between the wizards.
    struct Flow {
        /// Copies the shown page's entries into the request (Next and Save run it first).
        std::function<void()> copyPage;
        /// Readies the page at the new index before it shows (Next only).
        std::function<void()> preparePage;
        /// The validity of the page at an index.
        std::function<rx::Observable<bool>(int index)> pageValidity;
        /// The flow's save request, built from the request as it is when Save is tapped.
        std::function<rx::Observable<SaveTransactionReply>()> save;
        /// The request's saved id, which each save reply updates (`takeSavedTransactionId`).
        std::function<std::optional<std::string>&()> transactionId;
        /// Next saves too and moves on only after a successful save; only failed saves are told.
        bool savesEachStep = false;
    };

    TransactionWizardViewModel();
    virtual ~TransactionWizardViewModel();
    TransactionWizardViewModel(TransactionWizardViewModel const&) = delete;
    TransactionWizardViewModel& operator=(TransactionWizardViewModel const&) = delete;

    /// Holds the view model's own subscription to the page index.
    rx::DisposeBag disposeBag;
    /// The pages in order, made once by the wizard when its view loads; none before.
    std::optional<std::vector<std::shared_ptr<ui::ViewController>>> orderedViewControllers;
    /// The index of the page shown; replaced by the screen's at binding.
    rx::Variable<int> currentIndex { 0 };
    /// One value per Next tap: true when the tap came on the last page (the index then stays).
    std::optional<rx::Observable<bool>> nextObserverable;
    /// One true per Previous tap, after the index went back by one.
    std::optional<rx::Observable<bool>> previousObserverable;
    /// One (success, message) per save reply; a later tap drops the reply of an earlier one.
    std::optional<rx::Observable<StatusReply>> saveObserverable;
    /// "Proceed" on the first page, "Review" on the last, "Next  >" between.
    rx::Variable<std::string> nextButtonTitle { nextTitle };
    /// Whether Previous is offered: on every page but the first.
    rx::Variable<bool> previousButtonEnabled { false };
    /// True while a save is in flight.
    std::optional<rx::Observable<bool>> inProgress;
    /// Whether Next may be enabled: the shown page's validity (a flow with `pageValidity` only).
    std::optional<rx::Observable<bool>> nextEnabled;

    /// The page at `currentIndex`; nullptr without pages or out of range.
    std::shared_ptr<ui::ViewController> currentVC() const;
    /// The page before the shown one; nullptr on the first page.
    std::shared_ptr<ui::ViewController> previousVC() const;
    /// The number of pages less one (0 without pages).
    int lastIndex() const;

    static constexpr char const* proceedTitle = "Proceed";
    static constexpr char const* nextTitle = "Next  >";
    static constexpr char const* reviewTitle = "Review";

    /// A save reply's id for a request whose saved id is `transactionId`: an id the reply
    /// carries replaces it; a reply without one (a failure, no payload, a payload without id)
    /// keeps the known id, so a later save updates the same record.
    static void takeSavedTransactionId(std::optional<std::string>& transactionId, SaveTransactionReply const& reply);

protected:
    /// Keeps `input.currentIndex`, follows it with the titles and Previous's state, and makes the
    /// Next, Previous, Save and in-flight streams. Next copies the page, then moves on unless on
    /// the last page and prepares the page it moved to; Previous only moves back; Save copies the
    /// page, sends `flow.save()` (the latest tap wins, counted in `inProgress`, the reply on the
    /// main queue) and takes its id. With `savesEachStep`, Next saves like Save and moves on
    /// only after a successful reply.
    void bindWizard(Input const& input, Flow flow);

private:
    /// Moves to the next page unless on the last; true when on the last.
    bool advance();
    rx::Observable<SaveTransactionReply> saved(rx::ActivityIndicator const& activity);

    Flow flow_;
};

}
