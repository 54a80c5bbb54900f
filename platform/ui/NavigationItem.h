// NavigationItem.h - what a navigation bar shows for one controller.
#pragma once

#include "platform/ui/Forward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

/// Stands in for the platform navigation item: title or title view, bar button items and the
/// back button. Each controller has one; the navigation bar reads the top controller's item
/// (and the one below it for the back button) and is told when a setter changes it.
class NavigationItem {
public:
    NavigationItem();
    ~NavigationItem();

    std::string const& title() const { return title_; }
    void setTitle(std::string title);
    View* titleView() const { return titleView_.get(); }
    void setTitleView(std::shared_ptr<View> view);

    BarButtonItem* leftBarButtonItem() const { return left_.empty() ? nullptr : left_.front().get(); }
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    std::vector<std::shared_ptr<BarButtonItem>> const& leftBarButtonItems() const { return left_; }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
    BarButtonItem* rightBarButtonItem() const { return right_.empty() ? nullptr : right_.front().get(); }
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    std::vector<std::shared_ptr<BarButtonItem>> const& rightBarButtonItems() const { return right_; }
    void setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);

    /// The item the next controller's back button shows in place of this title; none by default.
    BarButtonItem* backBarButtonItem() const { return back_.get(); }
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides, bool animated = false);
    bool leftItemsSupplementBackButton = false;

    /// The bar showing the item asks to hear of changes (one listener).
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void changed();

    std::string title_;
    std::shared_ptr<View> titleView_;
    std::vector<std::shared_ptr<BarButtonItem>> left_;
    std::vector<std::shared_ptr<BarButtonItem>> right_;
    std::shared_ptr<BarButtonItem> back_;
    bool hidesBackButton_ = false;
    std::function<void()> changed_;
};

}
