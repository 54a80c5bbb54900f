// SmallPhoneScope.h - a 320x568 phone for the scenes a test builds, and where a view lies on it.
#pragma once

#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace test {

/// The main screen is a 320x568 phone while the scope lasts: scenes read its size as they load,
/// so the scope must begin before a scene is built (a fixture's first base class).
struct SmallPhoneScope {
    SmallPhoneScope() { ui::Window::setMainScreenSize({ 320, 568 }); }
    ~SmallPhoneScope() { ui::Window::setMainScreenSize({ 375, 812 }); }
    SmallPhoneScope(SmallPhoneScope const&) = delete;
    SmallPhoneScope& operator=(SmallPhoneScope const&) = delete;
};

/// The view's bounds in its window's coordinates.
inline ui::Rect frameInWindow(ui::View const& view)
{
    auto origin = view.convert(view.bounds().origin, nullptr);
    return { origin.x, origin.y, view.bounds().width(), view.bounds().height() };
}

}
