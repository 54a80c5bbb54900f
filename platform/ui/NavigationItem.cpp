/*
 * Holds the bar content of one controller and calls a single change handler after its setters
 * store a new value. The animated flags are ignored.
 */
#include "platform/ui/NavigationItem.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/View.h"

namespace ui {

NavigationItem::NavigationItem() = default;
NavigationItem::~NavigationItem() = default;

void NavigationItem::changed()
{
    // Without a handler, as before the controller is first shown on top, changes are just stored.
    if (changed_)
        changed_();
}

void NavigationItem::setTitle(std::string title)
{
    // An equal title is skipped, which saves a rebuild of the whole bar.
    if (title == title_)
        return;
    title_ = std::move(title);
    changed();
}

void NavigationItem::setTitleView(std::shared_ptr<View> view)
{
    // Notifies even for the same view; the bar item setters do likewise, so setting an edited item
    // again refreshes its button.
    titleView_ = std::move(view);
    changed();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool)
{
    left_.clear();
    if (item)
        left_.push_back(std::move(item));
    changed();
}

void NavigationItem::setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool)
{
    // The bar dereferences each entry when it builds the buttons, so nulls must not get into the
    // list.
    std::erase(items, nullptr);
    left_ = std::move(items);
    changed();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool)
{
    right_.clear();
    if (item)
        right_.push_back(std::move(item));
    changed();
}

void NavigationItem::setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool)
{
    std::erase(items, nullptr);
    right_ = std::move(items);
    changed();
}

void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item)
{
    back_ = std::move(item);
    changed();
}

void NavigationItem::setHidesBackButton(bool hides, bool)
{
    if (hides == hidesBackButton_)
        return;
    hidesBackButton_ = hides;
    changed();
}

}
