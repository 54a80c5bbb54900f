/*
 * Turns a tap on the scheme field or its list button into a pushed scheme list, and passes the
 * flow's validity stream on to the wizard. `isValid` keeps the flow's last verdict, while
 * `validity_` carries what the wizard is told, and the two differ while the list is open.
 */
#include "app/Modules/InitiateTransaction/Common/View/SchemePickPage.h"

#include "app/CustomViews/CustomTextField.h"
#include "app/Modules/InitiateTransaction/Common/DataController/TransactionDataController.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemeOutlets.h"

namespace plenwick {

SchemePickPage::SchemePickPage()
    : transactionAPI(std::make_shared<TransactionDataController>())
{
}

SchemePickPage::~SchemePickPage() = default;

void SchemePickPage::viewWillAppear(bool animated)
{
    ui::ViewController::viewWillAppear(animated);
    schemeTextField->resignFirstResponder();
    tellValidity(isValid);
}

void SchemePickPage::listButtonTapped()
{
    openSchemeList();
}

void SchemePickPage::openSchemeList()
{
    schemeTextField->resignFirstResponder();
    pushSchemeList();
}

// Tells the wizard false but leaves `isValid` alone. If a valid page opens the list and the user
// goes back without picking, viewWillAppear tells true again from the kept value.
void SchemePickPage::pushSchemeList()
{
    tellValidity(false);
    pushTargetSchemeList(*this, isDistributor, listFolio(), transactionType, transactionAPI);
}

// Gives up the focus at once so no keyboard stays; the list itself is opened by the target set in
// connectSchemeField.
void SchemePickPage::textFieldDidBeginEditing(ui::TextField& textField)
{
    if (&textField == schemeTextField)
        textField.resignFirstResponder();
}

std::optional<std::string> SchemePickPage::listFolio() const
{
    return std::nullopt;
}

void SchemePickPage::connectSchemeField()
{
    schemeTextField->delegate = selfAs<SchemePickPage>();
    schemeTextField->addTarget(ui::ControlEvent::EditingDidBegin, [this] { openSchemeList(); });
}

void SchemePickPage::reportValidity(rx::Observable<bool> const& allFieldValid)
{
    allFieldValid
        .subscribe([this](bool valid) {
            isValid = valid;
            tellValidity(isValid);
        })
        .disposed(disposeBag);
}

void SchemePickPage::tellValidity(bool valid)
{
    validity_.setValue(valid);
}

}
