// The "Switch" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/PageHeadingLabel.h"
#include "app/Modules/InitiateTransaction/Common/View/DistributorOptionViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeFilterViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListTableViewCell.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeListViewController.h"
#include "app/Modules/InitiateTransaction/Common/View/SchemeTypeTableViewCell.h"
#include "app/Modules/InitiateTransaction/Common/View/SourceSchemeViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/SelectAmountViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/SwitchReviewViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/TargetSchemeViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/MinimalScenes.h"
#include "app/Storyboards/PlanSceneParts.h"
#include "app/Storyboards/ReviewScene.h"
#include "app/Storyboards/SceneParts.h"
#include "app/Storyboards/ValuePageScene.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/SearchBar.h"
#include "platform/ui/StackView.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BlueButton.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/Modules/InitiateTransaction/Common/View/TransactionSuccessViewController.h"
#include "app/Modules/InitiateTransaction/Switch/View/MakeSwitchViewController.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

#include <cmath>

namespace plenwick {

namespace {

// The title takes the bar between `left` and `right` points from its ends.
NavHeaderView* switchHeader(ui::SceneBuilder& b, std::string title, double left = 88, double right = 88)
{
    // The title is centred in its own room, not on the screen, unless `left` equals `right`. With
    // 72 and 124 on a 320-point screen it runs from 72 to 196, so its middle is at 134 rather than
    // 160.
    double width = scenes::widthOf(b);
    auto* bar = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    auto* heading = b.add<NavTitleLabel>("titleLabel", { left, 44, width - left - right, 44 }, bar);
    heading->setText(std::move(title));
    heading->setTextAlignment(ui::TextAlignment::Center);
    return bar;
}

// Builds one scheme row in code, at the width the table was laid out with. The order matters: the
// outlets are filled, the builder finishes, and only then does `awakeFromNib` run, so the cell
// finds its label in place.
std::shared_ptr<ui::TableViewCell> makeSchemeListCell(double width)
{
    auto cell = std::make_shared<SchemeListTableViewCell>(ui::Coder { "SchemeListTableViewCell" });
    cell->setFrame({ 0, 0, width, 50 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->titleLabel = b.add<DarkContentLabel>("titleLabel", { 16, 8, width - 32, 34 }, cell->contentView());
    // Zero lines means no limit, so a long scheme name wraps instead of being cut at one line.
    cell->titleLabel->setNumberOfLines(0);
    b.finish();
    cell->awakeFromNib();
    return cell;
}

// Builds one row of the type filter in the same order as the scheme row: outlets, `finish`, then
// `awakeFromNib`. The round mark is a button only for its two states, where the title shows
// whether the row is chosen.
std::shared_ptr<ui::TableViewCell> makeSchemeTypeCell(double width)
{
    auto cell = std::make_shared<SchemeTypeTableViewCell>(ui::Coder { "SchemeTypeTableViewCell" });
    cell->setFrame({ 0, 0, width, 48 });
    ui::SceneBuilder b(*cell, nullptr);
    // The 28-point mark is centred in the 48-point row, with 10 points above and below; the row
    // height set in `layoutSchemeFilter` must stay equal to the cell's.
    cell->selectedButton = b.add<ui::Button>("selectedButton", { 16, 10, 28, 28 }, cell->contentView());
    cell->selectedButton->setTitle("○", ui::ControlState::Normal);
    cell->selectedButton->setTitle("●", ui::ControlState::Selected);
    cell->selectedButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    cell->selectedButton->setUserInteractionEnabled(false); // the row takes the tap
    cell->schemeTypeLabel = b.add<DarkContentLabel>("schemeTypeLabel", { 56, 7, width - 72, 34 }, cell->contentView());
    b.finish();
    cell->awakeFromNib();
    return cell;
}

// Lays out the bar with its three actions, a search strip that starts hidden, and the list below.
// Search, Filter and the strip are kept as outlets; Back and Cancel need only their handlers.
void layoutSchemeList(SchemeListViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    // Search and Filter each as wide as its title and a little more, so that the two titles stand
    // apart; the title takes the room left between them and Back.
    auto* bar = switchHeader(b, "Select Scheme", 72, 124);
    scenes::textButton(b, "backButton", "Back", { 8, 44, 56, 44 }, bar, ui::Color::white())
        ->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.backTapped(); });
    // On a 320-point screen Search takes 204 to 264 and Filter 264 to 312. Both lie within the 124
    // points the header call leaves free on the right, so a wider button needs that number raised
    // too.
    vc.searchButton = scenes::textButton(b, "searchButton", "Search", { width - 116, 44, 60, 44 }, bar, ui::Color::white());
    vc.searchButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.searchTapped(); });
    vc.filterButton = scenes::textButton(b, "filterButton", "Filter", { width - 56, 44, 48, 44 }, bar, ui::Color::white());
    vc.filterButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.filterTapped(); });
    // The strip covers 88 to 144 and the table is placed from 144, so showing the strip covers no
    // row.
    vc.searchView = b.add<ui::View>("searchView", { 0, 88, width, 56 });
    vc.searchView->setHidden(true);
    // The search field ends at width - 72 and Cancel begins at width - 70, so the two do not
    // overlap.
    vc.searchBar = b.add<ui::SearchBar>("searchBar", { 8, 6, width - 80, 44 }, vc.searchView);
    vc.searchBar->placeholder = "Search by scheme name";
    scenes::textButton(b, "dismissSearchButton", "Cancel", { width - 70, 6, 66, 44 }, vc.searchView)
        ->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.dismissSearchTapped(); });
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 144, width, scenes::heightOf(b) - 144 });
    // `width` is captured by value, as the row maker can be called after this function has
    // returned and its locals are gone.
    vc.tableView->registerCell("SchemeListTableViewCell", [width] { return makeSchemeListCell(width); });
}

// Lays out the type list between the bar and an Apply button fixed at the foot. The choice is
// handed on only through `applyFilterTapped`; Close has a handler of its own.
void layoutSchemeFilter(SchemeFilterViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    // The button is 48 points high, so 34 remain under it. On a 568-point screen it runs from 486
    // to 534.
    double applyTop = scenes::heightOf(b) - 82;
    auto* bar = switchHeader(b, "Scheme Type");
    scenes::textButton(b, "crossButton", "Close", { width - 80, 44, 72, 44 }, bar, ui::Color::white())
        ->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.crossTapped(); });
    // Starting at 88 with a height of applyTop - 98, the table ends 10 points above Apply: on a
    // 568-point screen it is 388 high and ends at 476.
    vc.tableView = b.add<ui::TableView>("tableView", { 0, 88, width, applyTop - 98 });
    vc.tableView->rowHeight = 48;
    vc.tableView->setHidden(true); // until the types arrive
    vc.tableView->registerCell("SchemeTypeTableViewCell", [width] { return makeSchemeTypeCell(width); });
    auto* apply = b.add<BlueButton>("applyButton", { 24, applyTop, width - 48, 48 });
    apply->setTitle("Apply", ui::ControlState::Normal);
    apply->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.applyFilterTapped(); });
}

// Stacks folio, scheme, the scheme's full name and a small table of holdings. Each top is worked
// out from the view above, so the order of these steps is also the order of the page, and a change
// to one field moves all that follows.
void layoutSourceScheme(SourceSchemeViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    double inner = width - 2 * scenes::margin;
    auto* page = wizardPageScrollView(b);
    vc.scrollView = page;
    b.add<PageHeadingLabel>("headingLabel", { 24, 8, inner, 32 }, page)->setText("Source Scheme");
    vc.folioTextField = scenes::planField(b, "folioTextField", "Select Folio", { 24, 64, inner, 44 }, page);
    // The scheme keeps clear of the folio's warning room; its full name takes turns with its own.
    double schemeTop = nextFieldTop(*vc.folioTextField);
    // The field gives up 44 points for List: it ends at width - 68, the button starts at width -
    // 64 and ends on the page's right margin.
    vc.schemeTextField = scenes::planField(b, "schemeTextField", "Select Scheme", { 24, schemeTop, inner - 44, 44 }, page);
    scenes::textButton(b, "listButton", "List", { width - 64, schemeTop, 40, 44 }, page)
        ->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.listButtonTapped(); });
    // The top of 0 is only a starting value. The holdings are placed from this label's frame after
    // `wordsInWarningRoom` has been given the label, so that call must stay between the two.
    vc.schemeNameLabel = b.add<BlueContentLabel>("schemeNameLabel", { 24, 0, inner, 44 }, page);
    vc.schemeNameLabel->setNumberOfLines(0);
    wordsInWarningRoom(*vc.schemeTextField, *vc.schemeNameLabel);
    // The last holdings row starts at 98 and ends at 128, so 132 holds the headings and three
    // rows; a fourth row would need 32 more.
    vc.schemeValueStcakView = b.add<ui::StackView>("schemeValueStcakView", { 24, vc.schemeNameLabel->frame().maxY() + 8, inner, 132 }, page);
    vc.schemeValueStcakView->setHidden(true);
    auto* stack = vc.schemeValueStcakView.get();
    // Three columns: the caption, then amount and units sharing what is left.
    double captionWidth = std::floor(inner * 0.36);
    // Rounding down keeps the columns within the page. With `inner` at 272 the caption gets 97 and
    // each column 83; amounts start at 101, units at 188, and the last column ends at 271.
    double column = std::floor((inner - captionWidth - 8) / 2);
    double amountX = captionWidth + 4;
    double unitsX = amountX + column + 4;
    b.add<GridHeadingLabel>("amountHeading", { amountX, 0, column, 30 }, stack)->setText("Amount (₹)");
    b.add<GridHeadingLabel>("unitsHeading", { unitsX, 0, column, 30 }, stack)->setText("Units");
    struct Row {
        char const* caption;
        ui::Outlet<ui::Label>* amount;
        ui::Outlet<ui::Label>* units;
        char const* amountName;
        char const* unitsName;
    };
    // The outlet names need care: those ending in `Amount` fill the rupee column, and those ending
    // in `Value` fill the units column, although the captions say "Value" for the whole row.
    Row const rows[] = {
        { "Current Value", &vc.currentAmount, &vc.currentValue, "currentAmount", "currentValue" },
        { "Locked Value", &vc.lockedAmount, &vc.lockedValue, "lockedAmount", "lockedValue" },
        { "Free Value", &vc.freeAmount, &vc.freeValue, "freeAmount", "freeValue" },
    };
    // The headings are 30 points high and 4 points of space follow; the rows then stand at 34, 66
    // and 98.
    double y = 34;
    for (auto const& row : rows) {
        // The caption serves as the view's name as well as its text, so rewording it also renames
        // the view.
        b.add<GridHeadingLabel>(std::string(row.caption), { 0, y, captionWidth, 30 }, stack)->setText(row.caption);
        *row.amount = b.add<DarkContentLabel>(row.amountName, { amountX, y, column, 30 }, stack);
        *row.units = b.add<DarkContentLabel>(row.unitsName, { unitsX, y, column, 30 }, stack);
        y += 32;
    }
    // The holdings stay hidden until they arrive; the screen gives up their place meanwhile.
    scenes::endContentAtLowestRow(*page);
}

// Asks Yes or No, and keeps the distributor's details in one hidden part, `euinOptionView`. Inside
// that part the EUIN field and the self declaration share one place, and the part's height is
// settled last, once both are known.
void layoutDistributorOption(DistributorOptionViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    double inner = width - 2 * scenes::margin;
    // Long with the EUIN part open: it scrolls on a short phone.
    auto* page = wizardPageScrollView(b);
    vc.scrollView = page;
    auto* question = b.add<PageHeadingLabel>("questionLabel", { 24, 8, inner, 48 }, page);
    question->setText("Are you investing through a distributor?");
    question->setNumberOfLines(2);
    vc.distributorYesButton = scenes::choiceButton(b, "distributorYesButton", "Yes", pageColumn(b, 64, 0, 2, page, 40), page);
    // The handler passes the tapped button, so one method serves both Yes and No and can tell them
    // apart.
    vc.distributorYesButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.distributorSelectionTapped(vc.distributorYesButton); });
    vc.distributorNoButton = scenes::choiceButton(b, "distributorNoButton", "No", pageColumn(b, 64, 1, 2, page, 40), page);
    vc.distributorNoButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.distributorSelectionTapped(vc.distributorNoButton); });

    // The height of 480 is provisional; it is replaced at the end by the height the contents turn
    // out to need.
    vc.euinOptionView = b.add<ui::View>("euinOptionView", { 0, 112, width, 480 }, page);
    vc.euinOptionView->setHidden(true);
    auto* options = vc.euinOptionView.get();
    vc.arnTextField = scenes::planField(b, "arnTextField", "ARN Code", { 24, 16, inner, 44 }, options);
    vc.arnTextField->keyboardType = ui::KeyboardType::NumberPad;
    // Each field keeps its warning's room: nothing below moves as the ARN's words come and go.
    vc.subBrokerArnTxtField = scenes::planField(b, "subBrokerArnTxtField", "Sub Broker ARN Code (optional)",
        { 24, nextFieldTop(*vc.arnTextField), inner, 44 }, options);
    vc.subBrokerArnTxtField->keyboardType = ui::KeyboardType::NumberPad;
    vc.subBrokerCodeTxtField = scenes::planField(b, "subBrokerCodeTxtField", "Sub Broker Code",
        { 24, nextFieldTop(*vc.subBrokerArnTxtField), inner, 44 }, options);
    double choices = belowWarningRoom(*vc.subBrokerCodeTxtField);
    // EUIN takes two fifths of the width and Self Declaration the rest after an 8-point gap. On a
    // 320-point screen that is 24 to 132 and 140 to 296. The same fraction is used again for
    // `declarationX`, so both must change together.
    vc.euinButton = scenes::choiceButton(b, "euinButton", "EUIN", { 24, choices, std::floor(inner * 0.4), 40 }, options);
    // This matches the views below, where the EUIN field is visible and the declaration hidden; a
    // different first choice would need those swapped as well.
    vc.euinButton->setSelected(true);
    vc.euinButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.euinOptionTapped(vc.euinButton); });
    double declarationX = 24 + std::floor(inner * 0.4) + 8;
    vc.selfDeclerationButton = scenes::choiceButton(b, "selfDeclerationButton", "Self Declaration",
        { declarationX, choices, width - 24 - declarationX, 40 }, options);
    vc.selfDeclerationButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.euinOptionTapped(vc.selfDeclerationButton); });
    // The choices are 40 points high, which leaves 18 points between them and whatever is shown
    // underneath.
    double euinTop = choices + 58;
    vc.euinNumberTextField = scenes::planField(b, "euinNumberTextField", "Select EUIN", { 24, euinTop, inner, 44 }, options);
    // Centred on the field's 44 points, with 12 above and below, and ending 4 points inside its
    // right edge.
    vc.downArrow = b.add<ui::ImageView>("downArrow", { width - 48, euinTop + 12, 20, 20 }, options);
    vc.downArrow->setImage(ui::Image::named("ic_downArrow"));
    // The declaration has the same top as the EUIN field, so the two must not be visible together;
    // it starts hidden because EUIN is the selected choice.
    vc.selfDeclerationView = b.add<ui::View>("selfDeclerationView", { 24, euinTop, inner, 160 }, options);
    vc.selfDeclerationView->setHidden(true);
    // The check box is drawn by its titles, an empty box or a ticked one according to the selected
    // state. It has no text of its own; the label beside it starts at 40, 8 points past the
    // button.
    vc.selfDeclerationCheckButton = b.add<ui::Button>("selfDeclerationCheckButton", { 0, 0, 32, 32 }, vc.selfDeclerationView);
    vc.selfDeclerationCheckButton->setTitle("☐", ui::ControlState::Normal);
    vc.selfDeclerationCheckButton->setTitle("☑", ui::ControlState::Selected);
    vc.selfDeclerationCheckButton->setTitleColor(AppColors::blue, ui::ControlState::Normal);
    vc.selfDeclerationCheckButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.selfDeclerationCheckTapped(); });
    // The 160 points are a first guess, as the height depends on how the words wrap at this width.
    auto* declaration = b.add<DarkContentLabel>("selfDeclerationLabel", { 40, 0, inner - 40, 160 }, vc.selfDeclerationView);
    declaration->setNumberOfLines(0);
    declaration->setText("I/We confirm that the EUIN box has been intentionally left blank, as this transaction is "
                         "execution-only, without any interaction or advice by the distributor's employee, relationship "
                         "manager or sales person.");
    // The declaration is as tall as its words, beside its check box, so the page ends under them.
    declaration->layoutIfNeeded();
    // Measured at the width the label really has, and rounded up so that the last line is not cut
    // by a fraction of a point: 95.2 becomes 96.
    double words = std::ceil(declaration->sizeThatFits({ inner - 40, 0 }).height);
    declaration->setFrame({ 40, 0, inner - 40, words });
    auto box = vc.selfDeclerationView->frame();
    // Never lower than the 32-point check box: words 20 points high still give 32, while 96 stay
    // 96. A lower view would leave part of the button outside its parent.
    vc.selfDeclerationView->setFrame({ box.minX(), box.minY(), box.width(), std::max(32.0, words) });
    // The part holds the EUIN's warning room, or the declaration, whichever ends lower.
    auto part = options->frame();
    // Both bottoms are measured inside this part, so the larger one is directly the height it
    // needs. The declaration must have its final frame before this step.
    options->setFrame({ part.minX(), part.minY(), part.width(),
        std::max(belowWarningRoom(*vc.euinNumberTextField), vc.selfDeclerationView->frame().maxY()) });
    // Comes after the resizing, because the page's end is taken from its rows; called earlier it
    // would go by the provisional heights.
    scenes::endContentAtLowestRow(*page);
}

// Places thanks, the transaction's text, the favourite offer and an activity indicator downwards
// from `top`, while Home is placed upwards from the bottom edge. The two groups are independent,
// so only the choice of `top` keeps them apart.
void layoutTransactionSuccess(TransactionSuccessViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    double height = scenes::heightOf(b);
    // On a short phone everything moves up, so Home stays clear of the offer.
    double top = height < 700 ? 72 : 160;
    auto* done = b.add<ui::Label>("successTitleLabel", { 16, top, width - 32, 32 });
    done->setText("Thank You!");
    done->setFont(AppFonts::medium(24));
    done->setTextAlignment(ui::TextAlignment::Center);
    // Offsets from `top`: this text fills 50 to 150, the offer 160 to 310 and the indicator 330 to
    // 370. On a 568-point screen `top` is 72, so the last ends at 442, above the foot at 456; at
    // 700 points it ends at 530, above 588.
    vc.transactionLabel = b.add<ui::Label>("transactionLabel", { 24, top + 50, width - 48, 100 });
    vc.transactionLabel->setNumberOfLines(0);
    vc.transactionLabel->setFont(AppFonts::regular(16));
    vc.transactionLabel->setTextAlignment(ui::TextAlignment::Center);
    vc.markFavoriteView = b.add<ui::View>("markFavoriteView", { 16, top + 160, width - 32, 150 });
    // The offer's view is already inset 16 on each side, so width - 48 leaves the label 8 points
    // at both of its edges.
    auto* offer = b.add<ui::Label>("markFavoriteLabel", { 8, 0, width - 48, 60 }, vc.markFavoriteView);
    offer->setText("Would you like to save this transaction as a favourite, to place it again in a few taps?");
    offer->setNumberOfLines(0);
    offer->setFont(AppFonts::regular(14));
    offer->setTextAlignment(ui::TextAlignment::Center);
    vc.markFavButton = b.add<BlueButton>("markFavButton", { 8, 76, width - 48, 48 }, vc.markFavoriteView);
    vc.markFavButton->setTitle("Mark as Favourite", ui::ControlState::Normal);
    // Half the width less half its own 40 points centres it. It starts hidden, so nothing shows
    // until it is wanted.
    vc.activityIndicator = b.add<ui::ActivityIndicatorView>("activityIndicator", { width / 2 - 20, top + 330, 40, 40 });
    vc.activityIndicator->setHidden(true);
    // Home stands at the foot, where it stays when the offer above hides.
    auto* foot = b.add<ui::View>("footView", { 0, height - 112, width, 112 });
    // Positions here are relative to the foot: the button fills its top 48 points and 64 remain
    // below, down to the screen's edge.
    vc.homeButton = b.add<BluishTextButton>("homeButton", { 16, 0, width - 32, 48 }, foot);
    vc.homeButton->setTitle("Home", ui::ControlState::Normal);
    vc.homeButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.homeTapped(); });
}

}

// Ties each controller of this storyboard to its layout. Layouts taking just the controller and
// the builder are passed directly; those that also need a title are wrapped in a lambda that
// supplies it.
void registerSwitchStoryboard()
{
    auto& board = ui::Storyboard::define("Switch");
    board.scene<MakeSwitchViewController>("MakeSwitchViewController", [](MakeSwitchViewController& vc, ui::SceneBuilder& b) {
        layoutWizardScene(vc, b, "Switch");
    });
    // A shared template, instantiated for this controller, so it needs the outlets which that
    // template fills; the review scene below is made in the same way.
    board.scene<TargetSchemeViewController>("TargetSchemeViewController", scenes::layoutDividendTarget<TargetSchemeViewController>);
    board.scene<SelectAmountViewController>("SelectAmountViewController", [](SelectAmountViewController& vc, ui::SceneBuilder& b) {
        scenes::layoutValuePage(vc, b, "Switch by");
    });
    board.scene<SwitchReviewViewController>("SwitchReviewViewController", layoutReviewScene<SwitchReviewViewController>);
    board.scene<SchemeListViewController>("SchemeListViewController", layoutSchemeList);
    board.scene<SchemeFilterViewController>("SchemeFilterViewController", layoutSchemeFilter);
    board.scene<SourceSchemeViewController>("SourceSchemeViewController", layoutSourceScheme);
    board.scene<DistributorOptionViewController>("DistributorOptionViewController", layoutDistributorOption);
    board.scene<TransactionSuccessViewController>("TransactionSuccessViewController", layoutTransactionSuccess);
}

}
