// TargetSchemePage.h - the screen half the plans' target pages (STP, DTP) share.
#pragma once

#include "app/Helper/Enums/TransactType.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListProtocol.h"
#include "app/Modules/InitiateTransaction/Common/View/TargetSchemeOutlets.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Observable.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace plenwick {

class MakeTransactionAPI;
class NextValidationProtocol;

/// The scheme field opens the scheme list (no keyboard); the list's choice goes to the flow's
/// `didSelectScheme`. Tells `delegate` the page's validity as it changes and each time the page
/// shows again. A flow's page that owns a view model empties `disposeBag` in its destructor.
class TargetSchemePage : public ui::ViewController,
                         public ui::TextFieldDelegate,
                         public SchemeListProtocol,
                         public ToastMessage {
public:
    TargetSchemePage();
    ~TargetSchemePage() override;

    ui::View* dividentView = nullptr;
    ui::Button* payoutButton = nullptr;
    ui::Button* reinveestButton = nullptr;
    CustomTextField* schemeTextField = nullptr;
    ui::Button* listButton = nullptr;
    ui::Label* schemeNameLabel = nullptr;

    rx::DisposeBag disposeBag;
    std::weak_ptr<NextValidationProtocol> delegate;
    /// The validity last reported.
    bool isValid = false;
    std::optional<TransactType> transactionType;
    std::optional<bool> isDistributor;
    /// Where the scheme lists come from.
    std::shared_ptr<MakeTransactionAPI> transactionAPI;

    void viewWillAppear(bool animated) override;
    void listButtonTapped();
    void openSchemeList();
    void textFieldDidBeginEditing(ui::TextField& textField) override;

protected:
    /// The folio the list is asked for; none unless the flow says.
    virtual std::optional<std::string> listFolio() const;
    TargetSchemeOutlets outlets() const;
    /// The scheme field's delegate is the page and its editing opens the list.
    void connectSchemeField();
    /// Keeps each validity and tells `delegate`.
    void reportValidity(rx::Observable<bool> const& allFieldValid);
};

}
