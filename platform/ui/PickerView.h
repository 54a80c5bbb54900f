// PickerView.h - a spinning-wheel picker of rows in one or more components.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/View.h"
#include "platform/ui/Wheel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

/// The picker's rows; methods are named after the platform's first argument label.
class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource();
    virtual int numberOfComponents(PickerView&) = 0;
    virtual int numberOfRowsInComponent(PickerView&, int component) = 0;
};

/// How rows look and what happens on a pick. A row shows viewForRow if given, else the
/// attributed title, else the title.
class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate();
    virtual std::optional<std::string> titleForRow(PickerView&, int /*row*/, int /*forComponent*/) { return std::nullopt; }
    virtual std::optional<AttributedString> attributedTitleForRow(PickerView&, int /*row*/, int /*forComponent*/) { return std::nullopt; }
    /// `reusing` is the view this row showed before, if any.
    virtual std::shared_ptr<View> viewForRow(PickerView&, int /*row*/, int /*forComponent*/, std::shared_ptr<View> /*reusing*/) { return nullptr; }
    virtual double rowHeightForComponent(PickerView&, int component);
    virtual double widthForComponent(PickerView&, int component);
    virtual void didSelectRow(PickerView&, int /*row*/, int /*inComponent*/) { }
};

/// Stands in for the platform picker view. Counts are asked of the data source whenever they are
/// needed, so a picker never shows a row its source no longer has; the selected row of a
/// component is kept within its rows when read, and is -1 while it has none. Selecting in code
/// tells nobody; a person's pick (pickRow, what the test driver calls) tells the delegate and
/// counts as the wheel's choice (Wheel).
class PickerView : public View, public Wheel {
public:
    static constexpr double defaultRowHeight = 32;

    PickerView();
    explicit PickerView(Rect frame);
    explicit PickerView(Coder const& coder);
    ~PickerView() override;

    /// Not owning; a picker may be its own source and delegate.
    std::weak_ptr<PickerViewDataSource> dataSource;
    std::weak_ptr<PickerViewDelegate> delegate;
    bool showsSelectionIndicator = true;

    int numberOfComponents();
    int numberOfRows(int inComponent);
    /// -1 when the component has no rows (or does not exist).
    int selectedRow(int inComponent);
    void selectRow(int row, int inComponent, bool animated);
    void reloadAllComponents();
    void reloadComponent(int component);
    double rowHeight(int forComponent);
    /// The view a row shows (from viewForRow), if the delegate gives views.
    std::shared_ptr<View> view(int forRow, int forComponent);
    /// The text a row shows: the view's label text, the attributed title, or the title.
    std::optional<std::string> textForRow(int row, int component);
    /// How many times the components were reloaded (tests read it).
    int reloadCount() const { return reloadCount_; }

    /// A person's pick of a row; returns false for a row or component that does not exist.
    bool pickRow(int row, int inComponent);

    Size intrinsicContentSize() const override { return { 320, 216 }; }

private:
    std::vector<int> selected_;
    std::vector<std::vector<std::shared_ptr<View>>> rowViews_;
    int reloadCount_ = 0;
};

}
