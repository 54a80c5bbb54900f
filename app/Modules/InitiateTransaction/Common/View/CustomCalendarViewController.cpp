/*
 * Runs a month picker in which the plan's day, a month and the shown year are joined into text and
 * read back as a date. The opener's settings must be in place before the view loads, because the
 * header and the year list are made then. Stepping the year changes the label first and reloads
 * the grid second, since the dates are composed from the label's text. Painting a cell, allowing
 * its selection and accepting the choice go through the same test, so they agree on which months
 * are offered.
 */
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewController.h"

#include "app/CustomViews/AppColors.h"
#include "app/CustomViews/NavTitleLabel.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/Helper/DateUtils.h"
#include "app/Helper/Extension/DateFormatter.h"
#include "app/Helper/Extension/DeviceCalendar.h"
#include "app/Modules/InitiateTransaction/Common/View/CalendarCollectionViewCell.h"
#include "app/Modules/InitiateTransaction/Common/View/CustomCalendarViewDelegate.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace plenwick {

CustomCalendarViewDelegate::~CustomCalendarViewDelegate() = default;

namespace {

// Whole periods an end date must lie after the window's start; nothing where the month
// test does not apply to end dates at all.
std::optional<int> endDateDivisor(FrequencyType frequency)
{
    // Zero and nothing mean different things to isOffered: 0 for a monthly plan still applies the
    // date window, while nothing skips the test altogether.
    switch (frequency) {
    case FrequencyType::monthly:
        return 0;
    case FrequencyType::quarterly:
        return 3;
    case FrequencyType::halfYearly:
        return 6;
    case FrequencyType::yearly:
        return 12;
    case FrequencyType::daily:
    case FrequencyType::weekly:
    case FrequencyType::none:
        return std::nullopt;
    }
    // Reached only by a value outside the listed enumerators, which is then treated like a plan
    // without a month test.
    return std::nullopt;
}

// The platform reads a one-digit day ("5-Mar-2025") with "dd-MMM-yyyy"; our strict reader
// needs "d" for that, and "d" reads two-digit days as well.
std::optional<dispatch::Time> readDate(std::string const& text) { return DateFormatter("d-MMM-yyyy").dateFrom(text); }

}

CustomCalendarViewController::CustomCalendarViewController() = default;

CustomCalendarViewController::~CustomCalendarViewController() = default;

void CustomCalendarViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    headerLabel->setText(store::localizedString(isStartDate ? "Select Start Month/Year" : "Select End Month/Year"));
    createYearDataSource();
}

void CustomCalendarViewController::createYearDataSource()
{
    if (!minimumDate || !maximumDate)
        return;
    int minimumYear = DateUtils::returnYear(*minimumDate);
    int maximumYear = DateUtils::returnYear(*maximumDate);
    // Both ends are included, so a window from 2024 to 2026 lists three years. The loop appends,
    // so a second call would list them twice.
    for (int year = minimumYear; year <= maximumYear; ++year)
        yearDataSource.push_back(std::to_string(year));
    updateYearText();
}

void CustomCalendarViewController::updateYearText()
{
    int years = static_cast<int>(yearDataSource.size());
    // An index outside the list leaves the label's text as it was.
    if (selectedYearIndex >= 0 && selectedYearIndex < years)
        yearLabel->setText(yearDataSource[static_cast<size_t>(selectedYearIndex)]);
    nextButton->setEnabled(selectedYearIndex + 1 != years);
    previousButton->setEnabled(selectedYearIndex != 0);
}

void CustomCalendarViewController::previousAction()
{
    if (selectedYearIndex > 0)
        --selectedYearIndex;
    // The label must change before the reload, because each cell's test reads the year from it.
    updateYearText();
    collectionView->reloadData();
}

void CustomCalendarViewController::nextAction()
{
    // The size is made signed before the subtraction: for an empty list the bound is -1 and the
    // index stays at 0, where an unsigned size would wrap to a huge number.
    if (selectedYearIndex < static_cast<int>(yearDataSource.size()) - 1)
        ++selectedYearIndex;
    updateYearText();
    collectionView->reloadData();
}

void CustomCalendarViewController::cancelAction() { dismiss(true); }

std::optional<std::string> CustomCalendarViewController::dateBasedOnCurrentMonthAndYear(int index) const
{
    if (index < 0 || index >= static_cast<int>(dataSource.size()) || !selectedDay || !yearLabel->text())
        return std::nullopt;
    return *selectedDay + "-" + dataSource[static_cast<size_t>(index)].month + "-" + *yearLabel->text();
}

bool CustomCalendarViewController::validation(int index, int divisor)
{
    auto text = dateBasedOnCurrentMonthAndYear(index);
    if (!text || !minimumDate || !maximumDate)
        return false;
    // A day the month lacks, such as 31-Feb-2025, does not read as a date, so that month is
    // refused.
    auto date = readDate(*text);
    if (!date || *date < *minimumDate || *date > *maximumDate)
        return false;
    // With a minimum of 5 January and a divisor of 3, 5 April is 3 months on and passes, while 5
    // May is 4 months on, leaves 1 and fails. The minimum date itself gives 0 and passes. The test
    // for 0 also keeps the remainder from dividing by zero.
    if (divisor != 0)
        return DeviceCalendar::difference(CalendarUnit::month, *minimumDate, *date) % divisor == 0;
    return true;
}

bool CustomCalendarViewController::isOffered(int index)
{
    if (isStartDate)
        return validation(index, 0);
    auto divisor = endDateDivisor(frequencyType);
    // This asks whether a divisor is present, not whether it is nonzero, so a monthly plan's 0
    // still reaches validation.
    return divisor ? validation(index, *divisor) : true;
}

int CustomCalendarViewController::numberOfItemsInSection(ui::CollectionView&, int)
{
    return static_cast<int>(dataSource.size());
}

std::shared_ptr<ui::CollectionViewCell> CustomCalendarViewController::cellForItemAt(ui::CollectionView& grid, ui::IndexPath indexPath)
{
    auto cell = grid.dequeue<CalendarCollectionViewCell>("CalendarCell", indexPath);
    if (!cell || !cell->titleLabel)
        return cell;
    int index = indexPath.item();
    if (index < 0 || index >= static_cast<int>(dataSource.size()))
        return cell;
    cell->titleLabel->setText(dataSource[static_cast<size_t>(index)].monthTitle);
    if (isOffered(index)) {
        cell->titleLabel->titleColor = AppColors::nearBlack;
        cell->bgView->setBackgroundColor(ui::Color::white());
    } else {
        cell->titleLabel->titleColor = ui::Color::white();
        cell->bgView->setBackgroundColor(CalendarCollectionViewCell::lineGrey);
    }
    // The label applies its colour in its layout; lay it out now so the colour shows at once.
    cell->titleLabel->setNeedsLayout();
    cell->titleLabel->layoutIfNeeded();
    return cell;
}

bool CustomCalendarViewController::shouldSelectItemAt(ui::CollectionView&, ui::IndexPath indexPath)
{
    return isOffered(indexPath.item());
}

void CustomCalendarViewController::didSelectItemAt(ui::CollectionView&, ui::IndexPath indexPath)
{
    int index = indexPath.item();
    // The test is repeated so that a selection arriving without shouldSelectItemAt neither reports
    // nor dismisses.
    if (!isOffered(index))
        return;
    auto text = dateBasedOnCurrentMonthAndYear(index);
    auto date = text ? readDate(*text) : std::nullopt;
    // The opener is held weakly; if it is gone, nothing is reported but the screen still closes.
    // The date can be absent for an end date whose frequency skips the month test.
    if (auto opener = delegate.lock()) {
        if (isStartDate)
            opener->selectedStartDate(date);
        else
            opener->selectedEndDate(date);
    }
    dismiss(true);
}

ui::Size CustomCalendarViewController::sizeForItemAt(ui::CollectionView& grid, ui::CollectionViewFlowLayout&, ui::IndexPath)
{
    // Three cells share the width left after 50 points are set aside: a grid 350 points wide gives
    // cells of 100.
    return { (grid.frame().width() - 50) / 3, 46 };
}

}
