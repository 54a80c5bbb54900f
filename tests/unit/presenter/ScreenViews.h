// ScreenViews.h - finding a view in the tree of a screen the presenter sent.
#pragma once

#include "platform/json/Dict.h"

#include <functional>

namespace test {

/// The first view of a view's tree (the view itself first, then its children depth first) for
/// which `match` holds.
inline Dict const* findIn(Dict const& view, std::function<bool(Dict const&)> const& match)
{
    if (!view.is_object())
        return nullptr;
    if (match(view))
        return &view;
    if (auto const* children = dict::member(view, "children"); children && children->is_array()) {
        for (auto const& child : *children) {
            if (auto const* found = findIn(child, match))
                return found;
        }
    }
    return nullptr;
}

}
