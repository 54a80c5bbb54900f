/*
 * Draws one calendar day from three subviews stacked in the content view: a bordered background, a
 * centred number and a strip for dots. Each subview is created and added by its accessor on first
 * use, and construction calls the accessors once, so they exist from the start and are added in
 * that order. Background colour is shared state: the today and selection setters and the calendar
 * all write it, and the last write wins.
 */
#include "app/Modules/CalendarView/View/CalendarDayCell.h"

#include "platform/ui/Label.h"

namespace plenwick {

ui::Color const& CalendarDayCell::cellColorDefault()
{
    static ui::Color const color = ui::Color::white();
    return color;
}

ui::Color const& CalendarDayCell::cellColorToday()
{
    static ui::Color const color = ui::Color::rgb255(254, 73, 64, 0.3);
    return color;
}

ui::Color const& CalendarDayCell::borderColor()
{
    static ui::Color const color = ui::Color::rgb255(183, 183, 183, 0.3);
    return color;
}

ui::Color const& CalendarDayCell::selectionColor()
{
    static ui::Color const color = ui::Color::rgb255(36, 133, 189);
    return color;
}

// Starts with an empty frame; the calendar uses this form when the grid has no cell to reuse.
CalendarDayCell::CalendarDayCell()
    : CalendarDayCell(ui::Rect {})
{
}

CalendarDayCell::CalendarDayCell(ui::Rect frame)
    : ui::CollectionViewCell(frame)
{
    build();
}

CalendarDayCell::~CalendarDayCell() = default;

void CalendarDayCell::build()
{
    // Touching the background first puts it before the label and the dots among the subviews.
    // Calling the accessors in another order here would change that order.
    auto& background = pBackgroundView();
    background.layer().cornerRadius = 4;
    background.layer().borderColor = borderColor();
    background.layer().borderWidth = 2;
    background.setBackgroundColor(cellColorDefault());
    auto& label = textLabel();
    label.setTextAlignment(ui::TextAlignment::Center);
    label.setTextColor(ui::Color::black());
    dotsView();
}

ui::View& CalendarDayCell::pBackgroundView()
{
    if (!pBackgroundView_) {
        pBackgroundView_ = std::make_shared<ui::View>();
        contentView()->addSubview(pBackgroundView_);
    }
    return *pBackgroundView_;
}

ui::Label& CalendarDayCell::textLabel()
{
    if (!textLabel_) {
        textLabel_ = std::make_shared<ui::Label>();
        contentView()->addSubview(textLabel_);
    }
    return *textLabel_;
}

ui::View& CalendarDayCell::dotsView()
{
    if (!dotsView_) {
        dotsView_ = std::make_shared<ui::View>();
        contentView()->addSubview(dotsView_);
    }
    return *dotsView_;
}

void CalendarDayCell::setToday(bool today)
{
    isToday_ = today;
    pBackgroundView().setBackgroundColor(today ? cellColorToday() : cellColorDefault());
}

void CalendarDayCell::setSelected(bool selected)
{
    // The base class records the state for both values, while deselecting leaves the colours as
    // they are.
    ui::CollectionViewCell::setSelected(selected);
    // Only selection changes the look here; the calendar repaints a day when it is shown again.
    if (selected) {
        textLabel().setTextColor(ui::Color::white());
        pBackgroundView().setBackgroundColor(selectionColor());
    }
}

void CalendarDayCell::layoutSubviews()
{
    ui::CollectionViewCell::layoutSubviews();
    ui::Rect area = bounds();
    // The inset leaves a 3-point margin inside the cell. Cells touch each other in the grid, so
    // neighbouring backgrounds stand 6 points apart.
    pBackgroundView().setFrame(area.insetBy(3, 3));
    textLabel().setFrame(area);
    dotsView().setFrame({ 8, area.width() - 14, area.width() - 16, 8 });
}

}
