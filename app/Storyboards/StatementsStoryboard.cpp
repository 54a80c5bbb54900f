// The "Statements" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/FormRows.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/Modules/Statements/View/AccountStatementViewController.h"
#include "app/Modules/Statements/View/StatementTypeListViewController.h"
#include "app/Storyboards/SceneParts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

namespace plenwick {

namespace {

// Both scenes start here: it paints the root white, adds the dark bar and runs `back` on a tap of
// Back. The title label is returned so that a caller can keep it: the request form stores it as
// its outlet, the type list ignores it.
NavTitleLabel* statementsHeader(ui::SceneBuilder& b, std::string const& title, std::function<void()> back)
{
    double width = scenes::widthOf(b);
    b.root().setBackgroundColor(ui::Color::white());
    // Both layouts start their content at 88 and size it by the height less 88, so a change to the
    // bar's height must be made there too.
    auto* bar = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* backButton = b.add<ui::Button>("backButton", { 8, 44, 72, 44 }, bar);
    backButton->setTitle("Back", ui::ControlState::Normal);
    backButton->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    backButton->addTarget(ui::ControlEvent::TouchUpInside, std::move(back));
    // Back ends at 8 + 72 = 80, where the title begins; the same 80 points left free on the right
    // keep the title centred on the screen.
    auto* heading = b.add<NavTitleLabel>("navigationBarTitle", { 80, 44, width - 160, 44 }, bar);
    heading->setText(title);
    heading->setTextAlignment(ui::TextAlignment::Center);
    return heading;
}

// The list takes what the bar leaves. The Back handler holds `vc` by reference, so it must not run
// once the controller is gone.
void layoutStatementTypeList(StatementTypeListViewController& vc, ui::SceneBuilder& b)
{
    statementsHeader(b, "Statements", [&vc] { vc.backButtonTapped(); });
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 88, scenes::widthOf(b), b.root().bounds().height() - 88 });
    vc.tableView->rowHeight = 56;
}

/// The form from top to bottom: folio, scheme with its full name, the period options in two
/// rows, the period's dates, and the send button. The folio's and the dates' rows hold their
/// fields' warning room, so nothing below moves as a warning comes and goes.
void layoutRequest(AccountStatementViewController& vc, ui::SceneBuilder& b)
{
    // The title starts empty and the label is kept in an outlet, so that its text can be set after
    // layout.
    vc.navigationBarTitle = statementsHeader(b, "", [&vc] { vc.backButtonTapped(); });
    double width = scenes::widthOf(b);
    double inner = width - 48;
    // Two columns with 8 points between: on a 320-point screen `inner` is 272 and `half` 132, and
    // 132 + 8 + 132 fills it again.
    double half = (inner - 8) / 2;
    // The rows scroll under the header, so that a date field being set comes up over its picker
    // on a short phone.
    auto* form = b.add<ui::ScrollView>("formScrollView", { 0, 88, width, scenes::heightOf(b) - 88 });
    // Four points above the field, the field's 40, its warning's room and the gap to the next row,
    // taken from the shared constants so that the row follows them.
    double row = 4 + 40 + CustomTextField::warningTop + CustomTextField::warningHeight + FormRows::gap;
    double more = row - 64; // past the 64 points a row of one field took without the room
    // A fixed sum, not measured from the views: two rows grow by `more`, the folio's and the
    // dates'. The send button ends at 384 + 2 * more + captionRise, so a row added or resized
    // needs this height changed as well.
    form->setContentSize({ width, 404 + 2 * more + 4 });
    vc.folioNumbersView = b.add<ui::View>("folioNumbersView", { 0, 8, width, row }, form);
    vc.folioNumberTextField = b.add<CustomTextField>("folioNumberTextField", { 24, 4, inner, 40 }, vc.folioNumbersView);
    vc.folioNumberTextField->setPlaceholder("Folio Number");
    // The folio row starts at 8 and is 64 + `more` high, so it ends exactly at this top.
    vc.schemeNamesView = b.add<ui::View>("schemeNamesView", { 0, 72 + more, width, 100 }, form);
    vc.schemeNameTextField = b.add<CustomTextField>("schemeNameTextField", { 24, 4, inner, 40 }, vc.schemeNamesView);
    vc.schemeNameTextField->setPlaceholder("Scheme Name");
    vc.schemeNameLabel = b.add<BlueContentLabel>("schemeNameLabel", { 24, 64, inner, 32 }, vc.schemeNamesView);
    vc.schemeNameLabel->setNumberOfLines(2);
    vc.statementOptionsView = b.add<ui::StackView>("statementOptionsView", { 24, 180 + more, inner, 88 }, form);
    struct Option {
        char const* name;
        char const* title;
        ui::Outlet<ui::Button>* outlet;
    };
    // Each entry ties a button's name and title to the outlet it fills, so one loop builds all
    // four.
    Option const options[] = { { "currentFYButton", "Current FY", &vc.currentFYButton }, { "previousFYButton", "Previous FY", &vc.previousFYButton },
        { "fullStatementButton", "Full Statement", &vc.fullStatementButton }, { "periodButton", "Period", &vc.periodButton } };
    // The tag gives the place: tag % 2 is the column and tag / 2, in whole numbers, the row. Tag 3
    // lands at x = half + 8, y = 48. The order of the table therefore sets both position and tag,
    // and the bound 4 must match its length.
    for (int tag = 0; tag < 4; ++tag) {
        auto* button = b.add<ui::Button>(options[tag].name, { (tag % 2) * (half + 8), (tag / 2) * 48.0, half, 40 }, vc.statementOptionsView);
        button->tag = tag;
        button->setTitle(std::string("○ ") + options[tag].title, ui::ControlState::Normal);
        button->setTitle(std::string("● ") + options[tag].title, ui::ControlState::Selected);
        button->setTitleColor(AppColors::darkBlue, ui::ControlState::Normal);
        // `button` is captured by value because the loop's variable ends with each pass; a
        // reference to it would dangle by the time of a tap.
        button->addTarget(ui::ControlEvent::TouchUpInside, [&vc, button] { vc.statementOptionSelected(*button); });
        *options[tag].outlet = button;
    }
    // The dates' captions float clear of the options above them.
    double period = vc.statementOptionsView->frame().maxY() + FormRows::captionRise;
    vc.periodStackView = b.add<ui::StackView>("periodStackView", { 24, period, inner, row }, form);
    // Positions are relative to the stack, which already stands 24 points in, so the first date
    // starts at 0.
    vc.startDateTextField = b.add<CustomTextField>("startDateTextField", { 0, 4, half, 40 }, vc.periodStackView);
    vc.startDateTextField->setPlaceholder("Start Date");
    vc.endtDateTextField = b.add<CustomTextField>("endtDateTextField", { half + 8, 4, half, 40 }, vc.periodStackView);
    vc.endtDateTextField->setPlaceholder("End Date");
    vc.sendEmailButton = b.add<BluishTextButton>("sendEmailButton", { 24, period + row + 8, inner, 44 }, form);
    vc.sendEmailButton->setTitle("Send to E-mail", ui::ControlState::Normal);
    vc.sendEmailButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.sendToEmail(); });
}

}

// Each layout function is handed over under its controller's class name; the string and the
// template argument must name the same screen.
void registerStatementsStoryboard()
{
    auto& board = ui::Storyboard::define("Statements");
    board.scene<StatementTypeListViewController>("StatementTypeListViewController", layoutStatementTypeList);
    board.scene<AccountStatementViewController>("AccountStatementViewController", layoutRequest);
}

}
