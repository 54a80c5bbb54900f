/*
 * Shows a centred month title above a row of seven weekday labels. Both parts are created on first
 * access, and layout asks for them through the same accessors, so it works whether or not the
 * title was set earlier. The weekday labels are found again at layout time only by their order in
 * the container.
 */
#include "app/Modules/CalendarView/View/CalendarHeaderView.h"

#include "app/CustomViews/AppFonts.h"
#include "platform/ui/Label.h"

#include <array>

namespace plenwick {

CalendarHeaderView::CalendarHeaderView(ui::Rect frame)
    : ui::View(frame)
{
}

CalendarHeaderView::~CalendarHeaderView() = default;

ui::Label& CalendarHeaderView::monthLabel()
{
    if (!monthLabel_) {
        monthLabel_ = std::make_shared<ui::Label>();
        monthLabel_->setTextAlignment(ui::TextAlignment::Center);
        monthLabel_->setFont(AppFonts::bold(20));
        monthLabel_->setTextColor(ui::Color::white());
        addSubview(monthLabel_);
    }
    return *monthLabel_;
}

ui::View& CalendarHeaderView::dayLabelContainerView()
{
    if (!dayLabelContainerView_) {
        dayLabelContainerView_ = std::make_shared<ui::View>();
        // The weekday symbols from Monday, as two upper-case letters.
        static constexpr std::array<char const*, 7> days { "MO", "TU", "WE", "TH", "FR", "SA", "SU" };
        // The order of adding decides the column, as layout places the labels by index.
        for (char const* day : days) {
            auto label = std::make_shared<ui::Label>();
            label->setText(day);
            label->setFont(AppFonts::medium(14));
            label->setTextColor(ui::Color::white());
            label->setTextAlignment(ui::TextAlignment::Center);
            dayLabelContainerView_->addSubview(label);
        }
        addSubview(dayLabelContainerView_);
    }
    return *dayLabelContainerView_;
}

void CalendarHeaderView::layoutSubviews()
{
    ui::View::layoutSubviews();
    ui::Rect area = bounds();
    monthLabel().setFrame({ area.minX(), area.minY() + 5, area.width(), 40 });
    auto& container = dayLabelContainerView();
    container.setFrame(area);
    // Frames are relative to the container, which fills the header. At 350 × 80 each label is 50 ×
    // 40 and "TH", index 3, sits at x = 150, y = 40. Another subview in the container would be
    // laid out as an eighth column.
    double width = area.width() / 7;
    double height = area.height() / 2;
    auto const& labels = container.subviews();
    for (size_t k = 0; k < labels.size(); ++k)
        labels[k]->setFrame({ static_cast<double>(k) * width, height, width, height });
}

}
