// SheetBarChecks.h - what a sheet's bar and form must be on a phone: the bar below the
// status-bar band, its texts apart, a disabled item that reads, and a form with no blank band.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "tests/support/PhoneScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace test {

/// The band the status bar takes at the top of the screen.
inline constexpr double statusBarBand = 44;

/// The contrast of two opaque colours, 1 (none) to 21 (black on white), as the usual luminance rule has it.
inline double contrast(ui::Color a, ui::Color b)
{
    auto linear = [](double channel) { return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4); };
    auto luminance = [&](ui::Color c) { return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue); };
    auto [light, dark] = std::minmax(luminance(a), luminance(b));
    return (dark + 0.05) / (light + 0.05);
}

/// `color` seen through `opacity` over an opaque `ground`.
inline ui::Color over(ui::Color color, double opacity, ui::Color ground)
{
    double a = color.alpha * opacity;
    auto mix = [a](double top, double under) { return a * top + (1 - a) * under; };
    return { mix(color.red, ground.red), mix(color.green, ground.green), mix(color.blue, ground.blue), 1 };
}

/// The bar stands below the status-bar band, the title's text at least a space from each item's,
/// and `disabled` (a disabled item) shows a title that reads on the bar: its colour, dimmed as
/// the button and its bar are, stands out from the bar's at the contrast large text needs.
inline void expectSheetBarReads(ui::View& bar, ui::Label& title, std::vector<ui::Button*> const& items, ui::Button& disabled)
{
    bar.layoutIfNeeded();
    EXPECT_GE(frameInWindow(title).minY(), statusBarBand) << "the title";
    auto text = textOnScreen(title);
    double space = ui::characterWidth(title.font());
    for (auto* item : items) {
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(item->name);
        item->layoutIfNeeded();
        EXPECT_GE(frameInWindow(*item).minY(), statusBarBand);
        EXPECT_LE(frameInWindow(*item).maxY(), frameInWindow(bar).maxY());
        auto words = frameInWindow(*item->titleLabel());
        double apart = words.maxX() <= text.minX() ? text.minX() - words.maxX() : words.minX() - text.maxX();
        EXPECT_GE(apart, space) << "between \"" << title.text().value_or("") << "\" and \"" << item->titleLabel()->text().value_or("") << '"';
    }

    ASSERT_FALSE(disabled.isEnabled());
    ASSERT_TRUE(bar.backgroundColor());
    double opacity = 1;
    for (ui::View const* view = disabled.titleLabel(); view && view != bar.superview(); view = view->superview())
        opacity *= view->alpha();
    auto ground = *bar.backgroundColor();
    EXPECT_GE(contrast(over(disabled.titleLabel()->textColor(), opacity, ground), ground), 3.0) << "the disabled title on the bar";
}

/// The shown rows of one view (a form's content, say), top to bottom from `top` in its
/// coordinates, leave no gap wider than `gap` between them (nor overlap): hidden rows give up
/// their place.
inline void expectNoBlankBand(std::vector<ui::View*> rows, double top, double gap)
{
    std::erase_if(rows, [](ui::View* row) { return row->isHidden(); });
    std::ranges::sort(rows, {}, [](ui::View* row) { return row->frame().minY(); });
    double above = top;
    std::string previous = "the top";
    for (auto* row : rows) {
        auto box = row->frame();
        EXPECT_GE(box.minY(), above) << row->name << " over " << previous;
        EXPECT_LE(box.minY() - above, gap) << "blank band between " << previous << " and " << row->name;
        above = box.maxY();
        previous = row->name;
    }
}

}
