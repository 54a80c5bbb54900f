// TabBarItem.h - what the tab bar shows for one tab.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Forward.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {

/// Stands in for the platform tab bar item: each controller has one, and the tab bar shows
/// the items of its controller's tabs.
class TabBarItem {
public:
    TabBarItem() = default;
    TabBarItem(std::string title, std::shared_ptr<Image> image, std::shared_ptr<Image> selectedImage)
        : title(std::move(title))
        , image(std::move(image))
        , selectedImage(std::move(selectedImage))
    {
    }

    std::string title;
    std::shared_ptr<Image> image;
    std::shared_ptr<Image> selectedImage;
    std::optional<std::string> badgeValue;
    bool isEnabled = true;
    int tag = 0;
    std::string accessibilityIdentifier;
};

}
