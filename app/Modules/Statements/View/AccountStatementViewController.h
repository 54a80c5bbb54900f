// AccountStatementViewController.h - asks for one statement of one folio by e-mail.
#pragma once

#include "app/Helper/Enums/StatementsTypeEnum.h"
#include "app/Helper/ToastMessage.h"
#include "app/Modules/Statements/ViewModel/AccountStatementViewModel.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TextField.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Button;
class DatePicker;
class Label;
class StackView;
class View;
}

namespace plenwick {

class BlueContentLabel;
class BluishTextButton;
class CustomTextField;
class StatementsAPI;

/// One form for the five statements: the type shows the folio row always, the scheme row for
/// account statement, balance confirmation and exit load, the period options for the others
/// but balance confirmation and exit load (no full statement for capital gain). Choosing a
/// folio clears the scheme before its schemes are asked for; a success alert's OK goes back.
class AccountStatementViewController : public ui::ViewController,
                                       public ToastMessage,
                                       public ui::TextFieldDelegate {
public:
    AccountStatementViewController();
    ~AccountStatementViewController() override;

    ui::Outlet<ui::View> folioNumbersView { this, "folioNumbersView" };
    ui::Outlet<ui::View> schemeNamesView { this, "schemeNamesView" };
    ui::Outlet<ui::Label> navigationBarTitle { this, "navigationBarTitle" };
    ui::Outlet<CustomTextField> folioNumberTextField { this, "folioNumberTextField" };
    ui::Outlet<CustomTextField> schemeNameTextField { this, "schemeNameTextField" };
    ui::Outlet<ui::StackView> statementOptionsView { this, "statementOptionsView" };
    ui::Outlet<ui::Button> currentFYButton { this, "currentFYButton" };
    ui::Outlet<ui::Button> previousFYButton { this, "previousFYButton" };
    ui::Outlet<ui::Button> fullStatementButton { this, "fullStatementButton" };
    ui::Outlet<ui::Button> periodButton { this, "periodButton" };
    ui::Outlet<ui::StackView> periodStackView { this, "periodStackView" };
    ui::Outlet<CustomTextField> startDateTextField { this, "startDateTextField" };
    ui::Outlet<CustomTextField> endtDateTextField { this, "endtDateTextField" };
    ui::Outlet<BluishTextButton> sendEmailButton { this, "sendEmailButton" };
    ui::Outlet<BlueContentLabel> schemeNameLabel { this, "schemeNameLabel" };

    /// Set by the list before the view loads.
    std::optional<StatementsTypeEnum> statementType;
    std::vector<SchemeNamesViewModel> schemeNamesViewModel;
    std::vector<ActiveFoliosViewModel> folioNumbersViewModel;
    AccountStatementViewModel viewModel;
    std::shared_ptr<ui::DatePicker> const datePicker;
    /// The app's data controller unless a test gives another.
    std::shared_ptr<StatementsAPI> API;

    void viewDidLoad() override;

    virtual void backButtonTapped();
    virtual void sendToEmail();
    virtual void statementOptionSelected(ui::Button& sender);
    virtual void folioDoneButtonAction();
    virtual void folioCancelButtonAction();
    virtual void schemeDoneButtonAction();
    virtual void schemeCancelButtonAction();
    virtual void startDateDoneButtonAction();
    virtual void endDatedDoneButtonAction();

    void textFieldDidBeginEditing(ui::TextField& textField) override;

    rx::DisposeBag disposeBag;

private:
    void configureUI();
    void setupPicker();
    void getActiveFoliosList();
    void getSchemeNames();
    void accountStatement();
    void showSuccessAlert(std::string const& message);
    void resetSchemePickerDataSource();
    void folioSelected(ActiveFoliosViewModel const& row);
    void schemeSelected(SchemeNamesViewModel const& row);
    void periodsDidBeginEditing(ui::TextField& textField);
    bool hasSchemes() const;
};

}
