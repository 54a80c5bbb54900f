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
