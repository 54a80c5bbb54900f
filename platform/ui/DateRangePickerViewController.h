// DateRangePickerViewController.h - a month-by-month calendar of days to pick one day from.
#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Color.h"
#include "platform/ui/ViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class CollectionViewFlowLayout;
class DateRangePickerViewController;

/// The host of a date-range picker.
class DateRangePickerViewControllerDelegate {
public:
    virtual ~DateRangePickerViewControllerDelegate();
    /// A selectable day was tapped: its local midnight.
    virtual void didPickStartDate(DateRangePickerViewController& picker, dispatch::Time date) = 0;
    /// Cancel or Done was tapped; the host dismisses the picker.
    virtual void didCancelOrDone(DateRangePickerViewController& picker) = 0;
};

/// Stands in for the platform's date-range picker screen, shown in its own navigation
/// controller with Cancel and Done in its bar. Each month from the lowest to the highest
/// selectable day is a section of the collection view: the month's name across the width,
/// the weekday initials (Sunday first), blanks up to day 1, then the days. A day outside the
/// range or among `disabledDates` is grey and refuses a tap; the picked day takes the highlight
/// colour. Days are calendar days in the device's time zone (the main queue clock's).
class DateRangePickerViewController : public ViewController, public CollectionViewDataSource, public CollectionViewDelegate {
public:
    explicit DateRangePickerViewController(std::shared_ptr<CollectionViewFlowLayout> layout);
    ~DateRangePickerViewController() override;

    std::string titleText;
    std::optional<dispatch::Time> minimumDate;
    std::optional<dispatch::Time> maximumDate;
    std::vector<dispatch::Time> disabledDates;
    Color selectedColor { 1, 0, 0 };
    std::weak_ptr<DateRangePickerViewControllerDelegate> delegate;

    CollectionView* collectionView() const { return collectionView_.get(); }
    /// The local midnight of an item's day; nothing for a title, weekday or blank item.
    std::optional<dispatch::Time> dateAt(IndexPath indexPath) const;
    /// Whether the day may be picked.
    bool isSelectable(dispatch::Time day) const;
    /// The item of a day, when the calendar shows it.
    std::optional<IndexPath> indexPathOf(dispatch::Time day) const;
    std::optional<dispatch::Time> const& pickedDate() const { return pickedDate_; }

    void loadView() override;
    void viewDidLoad() override;

    int numberOfSections(CollectionView&) override;
    int numberOfItemsInSection(CollectionView&, int section) override;
    std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView&, IndexPath indexPath) override;
    Size sizeForItemAt(CollectionView&, CollectionViewFlowLayout& layout, IndexPath indexPath) override;
    bool shouldSelectItemAt(CollectionView&, IndexPath indexPath) override;
    void didSelectItemAt(CollectionView&, IndexPath indexPath) override;

private:
    struct Month;
    void computeMonths();
    void finish();

    std::shared_ptr<CollectionViewFlowLayout> layout_;
    std::shared_ptr<CollectionView> collectionView_;
    std::vector<Month> months_;
    std::optional<dispatch::Time> pickedDate_;
};

}
