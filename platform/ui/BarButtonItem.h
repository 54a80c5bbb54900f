// BarButtonItem.h - an item of a navigation bar or a toolbar.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

enum class BarButtonItemStyle { Plain, Done };

enum class BarButtonSystemItem { None, Done, Cancel, Edit, Save, Add, FlexibleSpace, FixedSpace, Close };

/// Stands in for the platform bar button item: a title or image (or a custom view) and the
/// action a tap runs. Items are shared by the bar that shows them and whoever keeps them.
class BarButtonItem {
public:
    using Action = std::function<void(BarButtonItem&)>;

    BarButtonItem() = default;
    BarButtonItem(std::string title, BarButtonItemStyle style, Action action = {});
    BarButtonItem(std::shared_ptr<Image> image, BarButtonItemStyle style, Action action = {});
    /// A system item; Done, Cancel, Save and Close get the platform's English titles.
    BarButtonItem(BarButtonSystemItem systemItem, Action action = {});
    explicit BarButtonItem(std::shared_ptr<View> customView);

    std::string title;
    std::shared_ptr<Image> image;
    BarButtonItemStyle style = BarButtonItemStyle::Plain;
    BarButtonSystemItem systemItem = BarButtonSystemItem::None;
    std::shared_ptr<View> customView;
    std::optional<Color> tintColor;
    bool isEnabled = true;
    int tag = 0;
    double width = 0;
    std::string accessibilityIdentifier;

    /// Replaces the action (the platform's target and action pair).
    void setAction(Action action) { action_ = std::move(action); }
    bool hasAction() const { return static_cast<bool>(action_); }
    /// What a tap does: runs the action when the item is enabled. Returns whether it ran.
    bool tap();

private:
    Action action_;
};

}
