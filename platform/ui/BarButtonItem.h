// BarButtonItem.h - an item of a toolbar or a navigation bar.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {

enum class BarButtonSystemItem { Done, Cancel, Edit, Save, Add, FlexibleSpace, FixedSpace, Close };
enum class BarButtonItemStyle { Plain, Done };

/// Stands in for the platform bar button item: a title, image or custom view with an action.
/// The action is a closure; one stored here may capture the item's owner.
class BarButtonItem {
public:
    using Action = std::function<void()>;

    BarButtonItem(std::string title, BarButtonItemStyle style, Action action = {});
    BarButtonItem(std::shared_ptr<Image> image, BarButtonItemStyle style, Action action = {});
    BarButtonItem(BarButtonSystemItem systemItem, Action action = {});
    explicit BarButtonItem(std::shared_ptr<View> customView);
    ~BarButtonItem();

    /// The system items' titles ("Done", "Cancel"...) unless one was given.
    std::optional<std::string> title;
    std::shared_ptr<Image> image;
    std::shared_ptr<View> customView;
    std::optional<BarButtonSystemItem> systemItem;
    BarButtonItemStyle style = BarButtonItemStyle::Plain;
    std::optional<Color> tintColor;
    bool isEnabled = true;
    double width = 0;
    int tag = 0;
    std::string accessibilityIdentifier;
    Action action;

    bool isSpace() const;
    /// A person's tap: runs the action if the item is enabled. Returns whether it ran.
    bool tap();
};

}
