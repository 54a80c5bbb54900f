// The "STP" storyboard: its scenes and their outlets.
#include "app/Storyboards/Storyboards.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/BalckTextButton.h"
#include "app/CustomViews/BlueContentLabel.h"
#include "app/CustomViews/BluishTextButton.h"
#include "app/CustomViews/CustomTextField.h"
#include "app/CustomViews/DarkContentLabel.h"
#include "app/CustomViews/FormRows.h"
#include "app/CustomViews/GridHeadingLabel.h"
#include "app/CustomViews/NavHeaderView.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/CustomViews/TurquoiseBlueTextButton.h"
#include "app/Modules/CalendarView/View/CalendarView.h"
#include "app/Modules/InitiateTransaction/Common/View/CalendarCollectionViewCell.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/CalendarViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/MakeSTPViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPReviewViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTargetSchemeViewController.h"
#include "app/Modules/InitiateTransaction/STP/View/STPTransferOptionViewController.h"
#include "app/Storyboards/FormSceneParts.h"
#include "app/Storyboards/PlanSceneParts.h"
#include "app/Storyboards/WizardScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"

#include <algorithm>

namespace plenwick {

namespace {

// The month grid's prototype cell "CalendarCell".
// Three months a row: `width` is the cell's, as the grid sizes its items.
std::shared_ptr<ui::CollectionViewCell> makeCalendarCell(double width)
{
    auto cell = std::make_shared<CalendarCollectionViewCell>(ui::Coder { "CalendarCell" });
    cell->setFrame({ 0, 0, width, 46 });
    ui::SceneBuilder b(*cell, nullptr);
    cell->bgView = b.add<ui::View>("bgView", { 0, 0, width, 46 }, cell->contentView());
    cell->titleLabel = b.add<TitleLabel>("titleLabel", { 4, 0, width - 8, 46 }, cell->contentView());
    cell->titleLabel->setTextAlignment(ui::TextAlignment::Center);
    b.finish();
    cell->awakeFromNib();
    return cell;
}

void layoutCustomCalendar(CustomCalendarViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    auto* header = b.add<NavHeaderView>("headerView", { 0, 0, width, 88 });
    vc.headerLabel = b.add<NavTitleLabel>("headerLabel", { 16, 44, width - 116, 44 }, header);
    auto* cancel = b.add<ui::Button>("cancelButton", { width - 92, 44, 84, 44 }, header);
    cancel->setTitle("Cancel", ui::ControlState::Normal);
    cancel->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    cancel->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.cancelAction(); });

    vc.previousButton = b.add<ui::Button>("previousButton", { 32, 112, 44, 44 });
    vc.previousButton->setTitle("<", ui::ControlState::Normal);
    vc.previousButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.previousAction(); });
    vc.yearLabel = b.add<ui::Label>("yearLabel", { 84, 112, width - 168, 44 });
    vc.yearLabel->setTextAlignment(ui::TextAlignment::Center);
    vc.yearLabel->setFont(AppFonts::medium(18));
    vc.nextButton = b.add<ui::Button>("nextButton", { width - 76, 112, 44, 44 });
    vc.nextButton->setTitle(">", ui::ControlState::Normal);
    vc.nextButton->addTarget(ui::ControlEvent::TouchUpInside, [&vc] { vc.nextAction(); });
    for (auto* arrow : { vc.previousButton.get(), vc.nextButton.get() }) {
        arrow->setTitleColor(ui::Color::rgb255(22, 59, 131), ui::ControlState::Normal);
        arrow->setTitleColor(ui::Color::white(200.0 / 255, 1), ui::ControlState::Disabled);
    }

    vc.collectionView = b.add<ui::CollectionView>("collectionView", { 0, 172, width, 240 });
    auto& layout = vc.collectionView->collectionViewLayout();
    layout.sectionInset = { 10, 15, 10, 15 };
    layout.minimumInteritemSpacing = 5;
    layout.minimumLineSpacing = 10;
    double month = (width - 50) / 3;
    vc.collectionView->registerCell("CalendarCell", [month] { return makeCalendarCell(month); });
    // The scene's connections: the screen is the grid's data source and delegate.
    auto self = vc.selfAs<CustomCalendarViewController>();
    vc.collectionView->dataSource = self;
    vc.collectionView->delegate = self;
}

// Laid out from the page's own width; it scrolls where the fields' warning rooms push the amount
// below the bar.
void layoutStpTransferOption(STPTransferOptionViewController& vc, ui::SceneBuilder& b)
{
    b.root().setBackgroundColor(ui::Color::white());
    double width = scenes::widthOf(b);
    double inner = width - 48;
    double half = (width - 60) / 2;
    auto* page = wizardPageScrollView(b);
    // A wheel stays up while the page is scrolled to the field under it.
    page->keyboardDismissMode = ui::KeyboardDismissMode::None;
    vc.transferView = b.add<ui::View>("transferView", { 0, 8, width, 44 }, page);
    // The choices end where the frequency's floating caption starts.
    vc.fixedAmountButton = scenes::choiceButton<BalckTextButton>(b, "fixedAmountButton", "Fixed Amount", { 16, 2, 120, 34 }, vc.transferView);
    vc.capitalAppreciationButton = scenes::choiceButton<BalckTextButton>(
        b, "capitalAppreciationButton", "Capital Appreciation", { 140, 2, width - 156, 34 }, vc.transferView);
    vc.selectFrequencyTextField = scenes::planField(b, "selectFrequencyTextField", "Select Frequency", { 24, 56, inner, 40 }, page);
    // Each field keeps its warning's room: nothing below moves as a warning comes and goes. A row
    // holds its field 8 points down and the field's warning room under it; a hidden row gives its
    // room up with it.
    double warnedRow = 8 + 40 + CustomTextField::warningTop + CustomTextField::warningHeight;
    double dayRow = nextFieldTop(*vc.selectFrequencyTextField) - 8;
    vc.selectDayView = b.add<ui::View>("selectDayView", { 0, dayRow, width, warnedRow }, page);
    vc.selectDayTextField = scenes::planField(b, "selectDayTextField", "Day of Transfer", { 24, 8, inner, 40 }, vc.selectDayView);
    // The dates and the count share a row.
    double datesRow = vc.selectDayView->frame().maxY() + FormRows::gap + FormRows::captionRise - 8;
    vc.startDayView = b.add<ui::View>("startDayView", { 0, datesRow, width / 2, warnedRow }, page);
    vc.startDateTextField = scenes::planField(b, "startDateTextField", "Start Date", { 24, 8, half, 40 }, vc.startDayView);
    vc.endDayView = b.add<ui::View>("endDayView", { width / 2, datesRow, width / 2, warnedRow }, page);
    vc.endDateTextField = scenes::planField(b, "endDateTextField", "End Date", { width / 2 - half - 24, 8, half, 40 }, vc.endDayView);
    vc.numberOfInstallmentView = b.add<ui::View>("numberOfInstallmentView", { 0, datesRow, width, warnedRow }, page);
    vc.installmentTextField
        = scenes::planField(b, "installmentTextField", "Number of Installments", { 24, 8, inner, 40 }, vc.numberOfInstallmentView);
    vc.installmentTextField->keyboardType = ui::KeyboardType::NumberPad;
    // The day, the dates and the count of transfers wait for a frequency: the dates and the count
    // share a row, and the view model shows the one the frequency takes.
    for (ui::View* waiting : { vc.selectDayView.get(), vc.startDayView.get(), vc.endDayView.get(), vc.numberOfInstallmentView.get() })
        waiting->setHidden(true);
    double headingTop = vc.numberOfInstallmentView->frame().maxY() + FormRows::gap;
    vc.investmentLabelOption = b.add<GridHeadingLabel>("investmentLabelOption", { 24, headingTop, inner, 24 }, page);
    // The field's floating caption takes the 12 points above it: the field keeps clear of the heading.
    vc.investmentLabelOption->setText("Amount per Transfer");
    vc.stpAmountTextField = scenes::planField(b, "stpAmountTextField", "Amount", { 44, headingTop + 42, inner - 20, 40 }, page);
    vc.rupeeIconImgaeView = scenes::rupeeSign(b, "rupeeIconImgaeView", *vc.stpAmountTextField, page);
    vc.stpAmountTextField->keyboardType = ui::KeyboardType::DecimalPad;
    // The words take turns with the field's warning in one room.
    vc.amountSpellLabel = amountWordsRow(b, "amountSpellLabel", *vc.stpAmountTextField, 24, inner, amountWordsHeight, page);
    scenes::endContentAtLowestRow(*page);
}

void layoutDayCalendar(CalendarViewController& vc, ui::SceneBuilder& b)
{
    vc.headerLabel = scenes::planHeader(b, "Select Start Date", "Cancel", [&vc] { vc.cancelBtnTapped(); }, "", nullptr);
    vc.calendarView = b.add<CalendarView>("calendarView", { 0, 108, scenes::widthOf(b), std::min(560.0, scenes::heightOf(b) - 108) });
}

}

void registerSTPStoryboard()
{
    auto& board = ui::Storyboard::define("STP");
    board.scene<CustomCalendarViewController>("CustomCalendarViewController", layoutCustomCalendar);
    board.scene<MakeSTPViewController>("MakeSTPViewController", [](MakeSTPViewController& vc, ui::SceneBuilder& b) {
        vc.headerLabel = layoutWizardScene(vc, b, "Make STP");
    });
    board.scene<STPTargetSchemeViewController>(
        "STPTargetSchemeViewController", scenes::layoutDividendTarget<STPTargetSchemeViewController>);
    board.scene<STPTransferOptionViewController>("STPTransferOptionViewController", layoutStpTransferOption);
    board.scene<CalendarViewController>("CalendarViewController", layoutDayCalendar);
    board.scene<STPReviewViewController>("STPReviewViewController", [](STPReviewViewController& vc, ui::SceneBuilder& b) {
        vc.headerLabel = scenes::layoutPlanReview(vc, b, "Make STP");
    });
}

}
