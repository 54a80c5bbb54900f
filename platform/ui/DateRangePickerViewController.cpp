/*
 * Shows a calendar with one section per month and reports a tapped day to the host as its local
 * midnight. Loading the view turns the two bounds into months_, and item counts, cells and taps
 * are answered from that table. Within a section, rows run through the title items, the blanks and
 * then the days; dateAt and indexPathOf convert in opposite directions and must change together.
 * Days are compared as exact midnights, so a day passed in has to be a local midnight too.
 */
#include "platform/ui/DateRangePickerViewController.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Window.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>

namespace ui {

DateRangePickerViewControllerDelegate::~DateRangePickerViewControllerDelegate() = default;

namespace {

constexpr double widestDay = 45;
constexpr double dayHeight = 40;
constexpr double titleHeight = 36;
constexpr int titleItems = 8; // the month's name, then seven weekday initials

/// A Gregorian calendar in the device's time zone, the zone the host's dates were read in.
std::unique_ptr<icu::GregorianCalendar> calendar()
{
    auto zone = dispatch::MainQueue::main().clock().timeZone();
    UErrorCode status = U_ZERO_ERROR;
    // The calendar adopts this raw pointer and deletes it, so it must not be freed here.
    auto* timeZone = icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.empty() ? "UTC" : zone));
    return std::make_unique<icu::GregorianCalendar>(timeZone, icu::Locale("en_US_POSIX"), status);
}

UDate toUDate(dispatch::Time time)
{
    return static_cast<UDate>(std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count());
}

dispatch::Time fromUDate(UDate date)
{
    return dispatch::Time(std::chrono::duration_cast<dispatch::Time::duration>(std::chrono::milliseconds(static_cast<long long>(date))));
}

/// The local midnight of the day `time` falls on.
dispatch::Time startOfDay(icu::GregorianCalendar& calendar, dispatch::Time time)
{
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(toUDate(time), status);
    int year = calendar.get(UCAL_YEAR, status);
    int month = calendar.get(UCAL_MONTH, status);
    int day = calendar.get(UCAL_DATE, status);
    // The date fields are read before this wipes them. Clearing also drops the hour, minute,
    // second and millisecond, so setting only year, month and day gives midnight.
    calendar.clear();
    calendar.set(year, month, day);
    return fromUDate(calendar.getTime(status));
}

class DayCell final : public CollectionViewCell {
public:
    DayCell()
    {
        auto label = std::make_shared<Label>();
        label->setTextAlignment(TextAlignment::Center);
        label->setFont(Font::systemFont(15));
        // A plain pointer: it relies on the content view keeping the label as a subview.
        dayLabel = label.get();
        contentView()->addSubview(label);
    }

    void layoutSubviews() override
    {
        CollectionViewCell::layoutSubviews();
        dayLabel->setFrame(contentView()->bounds());
    }

    Label* dayLabel = nullptr;
};

}

/// One month's section: its name, the column of day 1 (0 = Sunday) and its days' midnights.
struct DateRangePickerViewController::Month {
    std::string name;
    int firstColumn = 0;
    std::vector<dispatch::Time> days;
};

// A null layout is replaced by a default one, because loadView writes to it unchecked.
DateRangePickerViewController::DateRangePickerViewController(std::shared_ptr<CollectionViewFlowLayout> layout)
    : layout_(layout ? std::move(layout) : std::make_shared<CollectionViewFlowLayout>())
{
}

DateRangePickerViewController::~DateRangePickerViewController() = default;

void DateRangePickerViewController::loadView()
{
    Rect screen = Window::mainScreenBounds();
    auto root = std::make_shared<View>(screen);
    root->setBackgroundColor(Color::white());
    // sizeForItemAt divides the width by seven without allowing for gaps, so this spacing has to
    // stay 0.
    layout_->minimumInteritemSpacing = 0;
    layout_->minimumLineSpacing = 4;
    layout_->sectionInset = { 8, 22, 16, 22 };
    collectionView_ = std::make_shared<CollectionView>(Rect { 0, 88, screen.width(), screen.height() - 88 }, layout_);
    collectionView_->setBackgroundColor(Color::white());
    collectionView_->accessibilityIdentifier = "dateRangeCollectionView";
    // The identifier must match the one cellForItemAt dequeues with.
    collectionView_->registerCell<DayCell>("DayCell");
    root->addSubview(collectionView_);
    setView(root);
}

void DateRangePickerViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    navigationItem().setTitle(titleText);
    navigationItem().setLeftBarButtonItem(std::make_shared<BarButtonItem>(BarButtonSystemItem::Cancel, [this] { finish(); }));
    navigationItem().setRightBarButtonItem(std::make_shared<BarButtonItem>(BarButtonSystemItem::Done, [this] { finish(); }));
    // The months are built only here, so both bounds must be set before the view loads. This also
    // has to come before reloadData, which asks for the counts.
    computeMonths();
    // Needs the controller to be owned by a shared_ptr already; otherwise shared_from_this throws.
    auto self = std::dynamic_pointer_cast<DateRangePickerViewController>(shared_from_this());
    collectionView_->dataSource = self;
    collectionView_->delegate = self;
    collectionView_->reloadData();
}

// Cancel and Done both end here and carry no date, since didSelectItemAt has already reported any
// pick.
void DateRangePickerViewController::finish()
{
    if (auto host = delegate.lock())
        host->didCancelOrDone(*this);
}

// Builds whole months, even where the range covers only part of one: 20 March to 5 May gives all
// of March, April and May. A missing bound or a reversed range leaves no sections, and the loop
// stops after 120 months.
void DateRangePickerViewController::computeMonths()
{
    months_.clear();
    if (!minimumDate || !maximumDate || *maximumDate < *minimumDate)
        return;
    static constexpr std::array<char const*, 12> names = { "January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December" };
    auto cal = calendar();
    // Worked out before the calendar is placed on the first month, because startOfDay moves the
    // calendar it is given.
    auto last = startOfDay(*cal, *maximumDate);
    UErrorCode status = U_ZERO_ERROR;
    cal->setTime(toUDate(startOfDay(*cal, *minimumDate)), status);
    cal->set(UCAL_DATE, 1);
    // A few years at most; the bound keeps a far maximum from building an endless calendar.
    for (int guard = 0; guard < 120 && U_SUCCESS(status); ++guard) {
        auto first = fromUDate(cal->getTime(status));
        if (first > last)
            break;
        Month month;
        int year = cal->get(UCAL_YEAR, status);
        int monthIndex = cal->get(UCAL_MONTH, status);
        month.name = std::string(names[static_cast<size_t>(monthIndex)]) + " " + std::to_string(year);
        // ICU numbers Sunday as 1, so a month starting on Wednesday (4) gets column 3, which is
        // also its number of blanks.
        month.firstColumn = cal->get(UCAL_DAY_OF_WEEK, status) - 1;
        int length = cal->getActualMaximum(UCAL_DATE, status);
        for (int day = 1; day <= length; ++day) {
            // Each midnight is resolved by the calendar rather than by adding 24 hours, which
            // would drift off midnight where the clocks change.
            cal->set(UCAL_DATE, day);
            month.days.push_back(fromUDate(cal->getTime(status)));
        }
        months_.push_back(std::move(month));
        // Back to day 1 before adding a month: from 31 January the addition would land on the last
        // day of February, and the next round expects a first of the month.
        cal->set(UCAL_DATE, 1);
        cal->add(UCAL_MONTH, 1, status);
    }
}

std::optional<dispatch::Time> DateRangePickerViewController::dateAt(IndexPath indexPath) const
{
    if (indexPath.section < 0 || indexPath.section >= static_cast<int>(months_.size()))
        return std::nullopt;
    auto const& month = months_[static_cast<size_t>(indexPath.section)];
    // With firstColumn 3, row 11 gives 11 - 8 - 3 = 0, the first day; row 10 gives -1, a blank.
    int day = indexPath.row - titleItems - month.firstColumn;
    if (day < 0 || day >= static_cast<int>(month.days.size()))
        return std::nullopt;
    return month.days[static_cast<size_t>(day)];
}

std::optional<IndexPath> DateRangePickerViewController::indexPathOf(dispatch::Time day) const
{
    for (size_t section = 0; section < months_.size(); ++section) {
        auto const& days = months_[section].days;
        auto found = std::find(days.begin(), days.end(), day);
        if (found != days.end())
            return IndexPath { static_cast<int>(found - days.begin()) + titleItems + months_[section].firstColumn, static_cast<int>(section) };
    }
    return std::nullopt;
}

bool DateRangePickerViewController::isSelectable(dispatch::Time day) const
{
    if (!minimumDate || !maximumDate)
        return false;
    auto cal = calendar();
    // The minimum is rounded down to midnight, so a minimum of 15:00 still allows that day. The
    // maximum needs no rounding, as its own day's midnight is never later than it.
    if (day < startOfDay(*cal, *minimumDate) || day > *maximumDate)
        return false;
    return std::find(disabledDates.begin(), disabledDates.end(), day) == disabledDates.end();
}

int DateRangePickerViewController::numberOfSections(CollectionView&)
{
    return static_cast<int>(months_.size());
}

int DateRangePickerViewController::numberOfItemsInSection(CollectionView&, int section)
{
    if (section < 0 || section >= static_cast<int>(months_.size()))
        return 0;
    auto const& month = months_[static_cast<size_t>(section)];
    // No blanks follow the last day: 8 title items, 3 blanks and 31 days make 42.
    return titleItems + month.firstColumn + static_cast<int>(month.days.size());
}

std::shared_ptr<CollectionViewCell> DateRangePickerViewController::cellForItemAt(CollectionView& collectionView, IndexPath indexPath)
{
    static constexpr std::array<char const*, 7> weekdays = { "S", "M", "T", "W", "T", "F", "S" };
    auto cell = collectionView.dequeue<DayCell>("DayCell", indexPath);
    if (!cell)
        return std::make_shared<CollectionViewCell>();
    auto& label = *cell->dayLabel;
    // A reused cell may still carry the highlight, grey text or bold font of its last item, so all
    // three are reset first.
    label.setBackgroundColor(Color::clear());
    label.setTextColor(Color::black());
    label.setFont(Font::systemFont(15));
    auto const& month = months_.at(static_cast<size_t>(indexPath.section));
    if (indexPath.row == 0) {
        label.setText(month.name);
        label.setFont(Font::boldSystemFont(17));
    } else if (indexPath.row < titleItems) {
        label.setText(weekdays[static_cast<size_t>(indexPath.row - 1)]);
        label.setTextColor(Color::gray());
    } else if (auto day = dateAt(indexPath)) {
        label.setText(std::to_string(indexPath.row - titleItems - month.firstColumn + 1));
        if (!isSelectable(*day))
            label.setTextColor(Color::lightGray());
        // Comes after the grey so that white wins on the picked day. With nothing picked, the
        // empty optional equals no day.
        if (pickedDate_ == day) {
            label.setBackgroundColor(selectedColor);
            label.setTextColor(Color::white());
        }
    } else {
        label.setText("");
    }
    // Named by month and day, and by whether a tap would take it.
    auto day = dateAt(indexPath);
    // The first number is the section, counted from 0 at the first month shown, not the calendar
    // month: the 5th in the first section is "day-0-5".
    cell->accessibilityIdentifier = day ? std::string(isSelectable(*day) ? "day-" : "disabledDay-") + std::to_string(indexPath.section)
            + "-" + std::to_string(indexPath.row - titleItems - month.firstColumn + 1)
                                        : std::string();
    return cell;
}

Size DateRangePickerViewController::sizeForItemAt(CollectionView& collectionView, CollectionViewFlowLayout& layout, IndexPath indexPath)
{
    // A week's seven days fit across the grid on a narrow phone as on a wide one.
    double across = collectionView.bounds().width() - layout.sectionInset.left - layout.sectionInset.right;
    // A width of 320 leaves 276 between the insets, and 276 / 7 rounds down to 39; 375 gives 47,
    // capped at 45. The floor of 1 keeps the size positive before the view has a width.
    double dayWidth = std::clamp(std::floor(across / 7), 1.0, widestDay);
    // As wide as seven days, so on a 320-wide view the name takes 273 of 276 and the weekday
    // initials start on the next line.
    if (indexPath.row == 0)
        return { 7 * dayWidth, titleHeight };
    return { dayWidth, dayHeight };
}

bool DateRangePickerViewController::shouldSelectItemAt(CollectionView&, IndexPath indexPath)
{
    auto day = dateAt(indexPath);
    return day && isSelectable(*day);
}

void DateRangePickerViewController::didSelectItemAt(CollectionView& collectionView, IndexPath indexPath)
{
    auto day = dateAt(indexPath);
    // Checked again here, so a selection that arrives without shouldSelectItemAt being asked
    // cannot pick a refused day.
    if (!day || !isSelectable(*day))
        return;
    // Stored before the reload, because the cells read it, and before the host is told, so
    // pickedDate() already agrees with the call. Reloading everything also clears the previous
    // pick's highlight.
    pickedDate_ = day;
    collectionView.reloadData();
    if (auto host = delegate.lock())
        host->didPickStartDate(*this, *day);
}

}
