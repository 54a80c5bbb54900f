// CalendarDayCell.h - one day of a month calendar.
#pragma once

#include "platform/ui/CollectionViewCell.h"

#include <memory>

namespace plenwick {

/// The day's number over a rounded, bordered background. The calendar colours it white (may
/// be chosen) or grey (may not); a selected day turns blue with white text.
class CalendarDayCell : public ui::CollectionViewCell {
public:
    CalendarDayCell();
    explicit CalendarDayCell(ui::Rect frame);
    ~CalendarDayCell() override;

    /// Whether the day may be chosen.
    bool isCellEnabled = false;
    /// Never changed; the calendar shows no events.
    int eventsCount = 0;

    bool isToday() const { return isToday_; }
    /// Paints the background in the today colour, or back in the default one.
    void setToday(bool today);

    ui::View& pBackgroundView();
    ui::Label& textLabel();
    ui::View& dotsView();

    void setSelected(bool selected) override;
    void layoutSubviews() override;

    static ui::Color const& cellColorDefault();
    static ui::Color const& cellColorToday();
    static ui::Color const& borderColor();
    static ui::Color const& selectionColor();

private:
    void build();

    bool isToday_ = false;
    std::shared_ptr<ui::View> pBackgroundView_;
    std::shared_ptr<ui::Label> textLabel_;
    std::shared_ptr<ui::View> dotsView_;
};

}
