// PhoneScreen.h - screen tests on a phone of another size, and what they check of the fit.
#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace test {

/// The main screen has `size` while this lives. Make it before the window and the scenes:
/// they read the screen's size as they load.
struct PhoneScreen {
    explicit PhoneScreen(ui::Size size = { 320, 568 }) { ui::Window::setMainScreenSize(size); }
    ~PhoneScreen() { ui::Window::setMainScreenSize({ 375, 812 }); }
    PhoneScreen(PhoneScreen const&) = delete;
    PhoneScreen& operator=(PhoneScreen const&) = delete;
};

/// The smallest phone and the tall one.
inline std::vector<ui::Size> const phoneSizes { { 320, 568 }, { 375, 812 } };

/// A fixture's tests on a phone of the parameter's size, set before the fixture makes its window:
/// `INSTANTIATE_TEST_SUITE_P(Phones, Suite, ::testing::ValuesIn(test::phoneSizes), test::phoneName)`.
template<class Fixture>
class OnEachPhone : private PhoneScreen, public Fixture, public ::testing::WithParamInterface<ui::Size> {
protected:
    OnEachPhone()
        : PhoneScreen(GetParam())
    {
    }
};

/// "320x568": the name of a test run on that phone.
inline std::string phoneName(::testing::TestParamInfo<ui::Size> const& info)
{
    return std::to_string(static_cast<int>(info.param.width)) + "x" + std::to_string(static_cast<int>(info.param.height));
}

/// The view's bounds in its window's coordinates.
inline ui::Rect frameInWindow(ui::View const& view)
{
    auto origin = view.convert(view.bounds().origin, nullptr);
    return { origin.x, origin.y, view.bounds().width(), view.bounds().height() };
}

/// Scrolls `page` to its end, as far as a person can, and tells where its sight ends then, in
/// the window's coordinates.
inline double scrolledToEnd(ui::ScrollView& page)
{
    page.setContentOffset({ page.contentOffset().x, std::max(page.minimumContentOffset().y, page.maximumContentOffset().y) });
    return frameInWindow(page).maxY();
}

/// Where a label's text is drawn, in the window's coordinates, by the test metric: its lines
/// centred down the label, past its frame when they need more room.
inline ui::Rect textOnScreen(ui::Label const& label)
{
    auto box = frameInWindow(label);
    auto size = ui::textSize(label.text().value_or(""), label.font(), box.width(), label.numberOfLines());
    double height = size.height;
    double x = box.minX();
    if (label.textAlignment() == ui::TextAlignment::Center)
        x += (box.width() - size.width) / 2;
    else if (label.textAlignment() == ui::TextAlignment::Right)
        x += box.width() - size.width;
    return { x, box.midY() - height / 2, size.width, height };
}

/// `view` lies within its parent's bounds: nothing of it is cut.
inline void expectInsideParent(ui::View const& view)
{
    auto const* parent = view.superview();
    ASSERT_NE(parent, nullptr) << view.name;
    auto frame = view.frame();
    auto room = parent->bounds();
    EXPECT_GE(frame.minX(), room.minX() - 0.5) << view.name << " in " << parent->name;
    EXPECT_GE(frame.minY(), room.minY() - 0.5) << view.name << " in " << parent->name;
    EXPECT_LE(frame.maxX(), room.maxX() + 0.5) << view.name << " in " << parent->name;
    EXPECT_LE(frame.maxY(), room.maxY() + 0.5) << view.name << " in " << parent->name;
}

/// Where `view` shows on screen: a label's text where it is drawn, anything else its bounds.
inline ui::Rect shownOnScreen(ui::View const& view)
{
    if (auto const* label = dynamic_cast<ui::Label const*>(&view))
        return textOnScreen(*label);
    return frameInWindow(view);
}

/// `upper` and `lower` show one above the other, and the blank band between them is at most
/// `limit` points high.
inline void expectStackedWithin(ui::View const& upper, ui::View const& lower, double limit)
{
    auto top = shownOnScreen(upper);
    auto bottom = shownOnScreen(lower);
    EXPECT_LE(top.maxY(), bottom.minY() + 0.5) << upper.name << " runs into " << lower.name;
    EXPECT_LE(bottom.minY() - top.maxY(), limit) << "blank between " << upper.name << " and " << lower.name;
}

/// No two shown views among `views` overlap on screen.
inline void expectNoOverlap(std::vector<ui::View const*> const& views)
{
    for (size_t one = 0; one < views.size(); ++one) {
        for (size_t other = one + 1; other < views.size(); ++other) {
            if (views[one]->isHidden() || views[other]->isHidden())
                continue;
            auto a = shownOnScreen(*views[one]);
            auto b = shownOnScreen(*views[other]);
            bool apart = a.maxX() <= b.minX() + 0.5 || b.maxX() <= a.minX() + 0.5 || a.maxY() <= b.minY() + 0.5 || b.maxY() <= a.minY() + 0.5;
            EXPECT_TRUE(apart) << views[one]->name << " overlaps " << views[other]->name;
        }
    }
}

/// Every shown view under `root` lies across the screen's width.
inline void expectFitsAcross(ui::View& root, ui::Size screen)
{
    std::function<void(ui::View&)> check = [&](ui::View& view) {
        if (view.isHidden())
            return;
        auto origin = view.convert(view.bounds().origin, nullptr);
        EXPECT_GE(origin.x, 0) << view.name;
        EXPECT_LE(origin.x + view.bounds().width(), screen.width + 0.5) << view.name;
        for (auto const& child : view.subviews())
            check(*child);
    };
    check(root);
}

}
