// WizardFlow.h - a wizard over one request type: its pages, the request they fill and its save.
#pragma once

#include "app/Helper/RandomIdentifier.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/TransactionWizardViewModel.h"
#include "app/Modules/InitiateTransaction/Common/ViewModel/WizardPage.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plenwick {

/// The whole of a wizard but its screens' looks and its last step: the request, the pages in
/// order, the page shown, Next, Previous, the button titles and the save with its saved-id
/// rule. A flow's view model derives from it and names its save:
///
///     MakeRedemptionViewModel::MakeRedemptionViewModel(std::optional<RedeemModel> model)
///         : WizardFlow(model.value_or(...)) { }
///     void MakeRedemptionViewModel::bind(Input const& input, std::shared_ptr<MakeRedeemTransactionAPI> const& API) {
///         bindFlow(input, [this, API] { return API->saveRedeem(request); }, &RedeemModel::transactionId);
///     }
///
/// Its screen (a `WizardPageHost`) makes the pages, hands them over with `setPages` and opens the
/// flow (`openFlow`: `start()`, then `bind`). No page is told apart by its type: each fills its
/// own part.
template<class Request>
class WizardFlow : public TransactionWizardViewModel {
public:
    using Page = WizardPage<Request>;

    explicit WizardFlow(Request model)
        : request(std::move(model))
    {
        ensureSaveKey(request);
    }

    /// The request the pages fill; Next and Save collect the shown page into it. It carries the
    /// flow's save key from the start.
    Request request;

    /// The pages in order, each a screen and a part of the request; a page whose scene could
    /// not be made is null and is skipped.
    template<class... Pages>
    void setPages(std::shared_ptr<Pages> const&... pages)
    {
        orderedViewControllers = std::vector<std::shared_ptr<ui::ViewController>> { pages... };
        pages_ = std::vector<std::shared_ptr<Page>> { pages... };
    }

    /// The page at `index`; nullptr out of range.
    std::shared_ptr<Page> page(int index) const
    {
        if (index < 0 || index >= static_cast<int>(pages_.size()))
            return nullptr;
        return pages_[static_cast<size_t>(index)];
    }

    /// Prepares the shown page (the first, as the wizard opens).
    void start()
    {
        if (auto shown = page(currentIndex.value()))
            shown->prepare(request);
    }

    /// An id a later screen (the review, over a copy of the request) obtained: a later Save in
    /// the wizard updates that record.
    void takeSavedId(std::string const& id)
    {
        if (savedId_)
            request.*savedId_ = id;
    }

    /// Copies the shown page's part into the request, as Next and Save do; a flow that marks
    /// more in the request with each step overrides it.
    virtual void collectShownPage()
    {
        if (auto shown = page(currentIndex.value()))
            shown->collect(request);
    }

protected:
    /// Binds the shared streams over the pages. `save` sends the request as it is; the id its
    /// reply carries becomes `request.*savedId`, so a later save updates the same record.
    void bindFlow(Input const& input, std::function<rx::Observable<SaveTransactionReply>()> save,
        std::optional<std::string> Request::*savedId, bool savesEachStep = false)
    {
        savedId_ = savedId;
        bindWizard(input, {
            .copyPage = [this] { collectShownPage(); },
            .preparePage = [this] { start(); },
            .pageValidity = [this](int index) {
                auto shown = page(index);
                return shown ? shown->validity() : rx::Observable<bool>::never();
            },
            .save = std::move(save),
            .transactionId = [this, savedId]() -> std::optional<std::string>& { return request.*savedId; },
            .savesEachStep = savesEachStep,
        });
    }

private:
    std::vector<std::shared_ptr<Page>> pages_;
    std::optional<std::string> Request::*savedId_ = nullptr;
};

/// What a review of `flow`'s request calls with the id its save obtained (`takeSavedId`); it
/// holds the flow weakly.
template<class Flow>
std::function<void(std::string const&)> takingSavedId(std::shared_ptr<Flow> const& flow)
{
    std::weak_ptr<Flow> weak = flow;
    return [weak](std::string const& id) {
        if (auto shown = weak.lock())
            shown->takeSavedId(id);
    };
}

}
