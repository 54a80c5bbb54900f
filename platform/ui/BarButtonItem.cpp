#include "platform/ui/BarButtonItem.h"

#include "platform/ui/View.h"

namespace ui {

static std::string systemTitle(BarButtonSystemItem item)
{
    switch (item) {
    case BarButtonSystemItem::Done:
        return "Done";
    case BarButtonSystemItem::Cancel:
        return "Cancel";
    case BarButtonSystemItem::Edit:
        return "Edit";
    case BarButtonSystemItem::Save:
        return "Save";
    case BarButtonSystemItem::Close:
        return "Close";
    case BarButtonSystemItem::None:
    case BarButtonSystemItem::Add:
    case BarButtonSystemItem::FlexibleSpace:
    case BarButtonSystemItem::FixedSpace:
        return {};
    }
    return {};
}

BarButtonItem::BarButtonItem(std::string title, BarButtonItemStyle style, Action action)
    : title(std::move(title))
    , style(style)
    , action_(std::move(action))
{
}

BarButtonItem::BarButtonItem(std::shared_ptr<Image> image, BarButtonItemStyle style, Action action)
    : image(std::move(image))
    , style(style)
    , action_(std::move(action))
{
}

BarButtonItem::BarButtonItem(BarButtonSystemItem systemItem, Action action)
    : title(systemTitle(systemItem))
    , style(systemItem == BarButtonSystemItem::Done ? BarButtonItemStyle::Done : BarButtonItemStyle::Plain)
    , systemItem(systemItem)
    , action_(std::move(action))
{
}

BarButtonItem::BarButtonItem(std::shared_ptr<View> customView)
    : customView(std::move(customView))
{
}

bool BarButtonItem::tap()
{
    if (!isEnabled || !action_)
        return false;
    // Copied: the action may replace itself.
    auto action = action_;
    action(*this);
    return true;
}

}
