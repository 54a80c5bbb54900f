// SchemePickPage.h - the scheme field of the wizard pages that pick a scheme from the list
// (purchase, SIP, flex index, and the plans' target pages).
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListProtocol.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
}

namespace plenwick {

class CustomTextField;
class MakeTransactionAPI;

/// The scheme field opens the scheme list (no keyboard); the list's choice goes to the flow's
/// `didSelectScheme`. Tells `validity()` as it changes and each time the page
/// shows again. A flow's page that owns a view model empties `disposeBag` in its destructor.
class SchemePickPage : public ui::ViewController,
                       public ui::TextFieldDelegate,
                       public SchemeListProtocol,
                       public ToastMessage {
public:
    SchemePickPage();
    ~SchemePickPage() override;

    ui::Outlet<CustomTextField> schemeTextField { this, "schemeTextField" };
    ui::Outlet<ui::Button> listButton { this, "listButton" };

    rx::DisposeBag disposeBag;
    /// The validity last reported.
    bool isValid = false;
    std::optional<TransactType> transactionType;
    /// Whether the transaction goes through a distributor (the scheme list is asked with it).
    std::optional<bool> isDistributor;
    /// Where the scheme lists come from.
    std::shared_ptr<MakeTransactionAPI> transactionAPI;

    void viewWillAppear(bool animated) override;
    void listButtonTapped();
    /// Puts the keyboard away, disables Next and pushes the list.
    virtual void openSchemeList();
    void textFieldDidBeginEditing(ui::TextField& textField) override;

protected:
    /// The folio the list is asked for; none unless the flow says.
    virtual std::optional<std::string> listFolio() const;
    /// Disables Next and pushes the list, with the keyboard already away.
    void pushSchemeList();
    /// The scheme field's delegate is the page and its editing opens the list.
    void connectSchemeField();
    /// Keeps each validity and tells the wizard.
    void reportValidity(rx::Observable<bool> const& allFieldValid);
    /// Tells the wizard `valid` through the contract's stream.
    void tellValidity(bool valid);

    /// Each validity told, for the page contract's `validity()`.
    rx::Variable<bool> validity_ { false };
};

}
