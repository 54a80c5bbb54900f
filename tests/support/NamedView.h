// NamedView.h - a view of a tree found by its outlet name, for tests that build a scene without a window.
#pragma once

#include "platform/ui/View.h"

#include <string>

namespace test {

/// The first view of `view`'s tree (itself included, depth first) named `name`; nullptr if none.
inline ui::View* viewNamed(ui::View& view, std::string const& name)
{
    if (view.name == name)
        return &view;
    for (auto const& child : view.subviews()) {
        if (auto* found = viewNamed(*child, name))
            return found;
    }
    return nullptr;
}

}
