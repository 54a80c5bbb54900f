/*
 * Keeps the container's Next button in step with the page and turns the scheme field into a way to
 * open the scheme list. `reportValidity` stores each value in `isValid` and passes it on,
 * `openSchemeList` switches Next off while the list is up, and `viewWillAppear` sends the stored
 * value again on return.
 */
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemePage.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/NextValidationProtocol.h"

namespace plenwick {

TargetSchemePage::TargetSchemePage()
    : transactionAPI(std::make_shared<TransactionDataController>())
{
}

TargetSchemePage::~TargetSchemePage() = default;

void TargetSchemePage::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    if (schemeTextField)
        schemeTextField->resignFirstResponder();
    // Backing out of the list without a choice produces no new validity value, so Next would stay
    // off if `isValid` were not sent again here.
    if (auto container = delegate.lock())
        container->nextButtonEnable(isValid);
}

void TargetSchemePage::listButtonTapped()
{
    openSchemeList();
}

void TargetSchemePage::openSchemeList()
{
    if (schemeTextField)
        schemeTextField->resignFirstResponder();
    // Only the button changes; `isValid` keeps its value for the next `viewWillAppear`.
    if (auto container = delegate.lock())
        container->nextButtonEnable(false);
    pushTargetSchemeList(*this, isDistributor, listFolio(), transactionType, transactionAPI);
}

void TargetSchemePage::textFieldDidBeginEditing(ui::TextField& textField)
{
    // Other fields keep their focus, since the comparison is by address.
    if (&textField == schemeTextField)
        textField.resignFirstResponder();
}

std::optional<std::string> TargetSchemePage::listFolio() const
{
    return std::nullopt;
}

TargetSchemeOutlets TargetSchemePage::outlets() const
{
    // The order must match the fields of `TargetSchemeOutlets`: swapping the two buttons would
    // still compile.
    return { dividentView, payoutButton, reinveestButton, schemeTextField, schemeNameLabel };
}

void TargetSchemePage::connectSchemeField()
{
    if (!schemeTextField)
        return;
    // `shared_from_this` needs the page to be owned by a `shared_ptr` already, so this can't run
    // from a constructor.
    schemeTextField->delegate = std::dynamic_pointer_cast<TargetSchemePage>(shared_from_this());
    schemeTextField->addTarget(ui::ControlEvent::EditingDidBegin, [this] { openSchemeList(); });
}

void TargetSchemePage::reportValidity(rx::Observable<bool> const& allFieldValid)
{
    allFieldValid
        .subscribe([this](bool valid) {
            isValid = valid;
            if (auto container = delegate.lock())
                container->nextButtonEnable(isValid);
        })
        .disposed(disposeBag);
}

}
