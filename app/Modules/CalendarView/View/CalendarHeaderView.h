// CalendarHeaderView.h - a month calendar's title and weekday row.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <vector>

namespace plenwick {

/// The month's name and year on top, and the weekday initials "MO" … "SU" (Monday first)
/// across the lower half.
class CalendarHeaderView : public ui::View {
public:
    explicit CalendarHeaderView(ui::Rect frame = {});
    ~CalendarHeaderView() override;

    ui::Label& monthLabel();
    ui::View& dayLabelContainerView();

    void layoutSubviews() override;

private:
    std::shared_ptr<ui::Label> monthLabel_;
    std::shared_ptr<ui::View> dayLabelContainerView_;
};

}
