/*
 * Describes one bar item, made from a title, an image, a system item or a custom view, and runs
 * its action on a tap. The constructors only fill the public fields, which tap() and isSpace()
 * read afresh on each call, so later changes to them take effect at once.
 */
#include "platform/ui/BarButtonItem.h"

#include "platform/ui/View.h"

namespace ui {

static std::optional<std::string> systemTitle(BarButtonSystemItem item)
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
    case BarButtonSystemItem::Add:
    case BarButtonSystemItem::FlexibleSpace:
    case BarButtonSystemItem::FixedSpace:
        // These have no text to show, so the title stays unset.
        return std::nullopt;
    }
    return std::nullopt;
}

BarButtonItem::BarButtonItem(std::string title, BarButtonItemStyle style, Action action)
    : title(std::move(title))
    , style(style)
    , action(std::move(action))
{
}

BarButtonItem::BarButtonItem(std::shared_ptr<Image> image, BarButtonItemStyle style, Action action)
    : image(std::move(image))
    , style(style)
    , action(std::move(action))
{
}

BarButtonItem::BarButtonItem(BarButtonSystemItem systemItem, Action action)
    : title(systemTitle(systemItem))
    , systemItem(systemItem)
    , style(systemItem == BarButtonSystemItem::Done ? BarButtonItemStyle::Done : BarButtonItemStyle::Plain)
    , action(std::move(action))
{
}

BarButtonItem::BarButtonItem(std::shared_ptr<View> customView)
    : customView(std::move(customView))
{
}

BarButtonItem::~BarButtonItem() = default;

bool BarButtonItem::isSpace() const
{
    // An unset optional equals no value, so items made without a system item are not spaces.
    return systemItem == BarButtonSystemItem::FlexibleSpace || systemItem == BarButtonSystemItem::FixedSpace;
}

bool BarButtonItem::tap()
{
    // A space never runs its action, even if it was given one.
    if (!isEnabled || isSpace() || !action)
        return false;
    auto run = action; // the action may replace itself
    run();
    return true;
}

}
