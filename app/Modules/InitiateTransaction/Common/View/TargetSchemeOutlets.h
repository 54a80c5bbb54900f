// TargetSchemeOutlets.h - what the target pages of the plans (STP, DTP) do the same way: show
// the scheme's name, the dividend area and its two choices, open the scheme list, find a
// pre-filled scheme, and ask the server under the overlay.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/OverlaidRequest.h"
#include "app/Helper/ToastMessage.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Error.h"
#include "platform/rx/Observable.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class Button;
class Label;
class View;
}

namespace plenwick {

class CustomTextField;
class MakeTransactionAPI;
class SchemeCellViewModel;
struct SchemeModel;

struct TargetSchemeOutlets {
    ui::View* dividentView = nullptr;
    ui::Button* payoutButton = nullptr;
    ui::Button* reinveestButton = nullptr;
    CustomTextField* schemeTextField = nullptr;
    ui::Label* schemeNameLabel = nullptr;

    /// Payout or reinvest selected, the other not.
    void selectPayout(bool payout) const;
    /// A payout tap selects payout, a reinvest tap reinvest; the area shows for a dividend
    /// scheme; the scheme's name fills the field and the label.
    void bind(rx::Observable<bool> const& payoutTaps, rx::Observable<bool> const& reinvestTaps, rx::Observable<bool> const& dividendShown,
        rx::Observable<std::string> const& schemeName, rx::DisposeBag& bag) const;
};

/// Pushes the scheme list in target mode over `page`, which hears the choice (a
/// `SchemeListProtocol`).
void pushTargetSchemeList(ui::ViewController& page, std::optional<bool> isDistributor, std::optional<std::string> folio,
    std::optional<TransactType> transactionType, std::shared_ptr<MakeTransactionAPI> const& API);

/// The type's enabled schemes (direct), counted in `activity`: a refusal shows its message, the
/// row `pick` chooses goes to `found`; nothing when it chooses none.
void findTargetScheme(ui::ViewController& page, std::shared_ptr<MakeTransactionAPI> const& API, TransactType transactionType,
    rx::ActivityIndicator const& activity,
    std::function<std::optional<SchemeModel>(std::vector<SchemeCellViewModel> const&)> pick,
    std::function<void(SchemeModel const&)> found, rx::DisposeBag& bag);

/// Sends `request` counted in `activity`, which the page shows as the overlay; each reply goes
/// to `reply`, an error shows as a toast.
template<class Reply>
void underOverlay(ui::ViewController& page, rx::Observable<Reply> const& request, rx::ActivityIndicator const& activity,
    std::function<void(Reply const&)> reply, rx::DisposeBag& bag)
{
    trackRequest(request, activity)
        .subscribe(std::move(reply),
            [&page](std::exception_ptr const& error) { showToastMessage(page, rx::localizedDescription(error)); })
        .disposed(bag);
}

}
