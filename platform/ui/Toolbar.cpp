/*
 * Holds a list of bar items that setItems replaces as a whole before asking for layout, and finds
 * items in it by title.
 */
#include "platform/ui/Toolbar.h"

#include "platform/ui/BarButtonItem.h"

namespace ui {

Toolbar::Toolbar()
    : Toolbar(Rect {})
{
}

Toolbar::Toolbar(Rect frame)
    : View(frame)
{
}

Toolbar::Toolbar(Coder const& coder)
    : View(coder)
{
}

Toolbar::~Toolbar() = default;

void Toolbar::setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool)
{
    items_ = std::move(items);
    setNeedsLayout();
}

BarButtonItem* Toolbar::itemWithTitle(std::string const& title) const
{
    for (auto const& item : items_) {
        // The list may hold null entries, which are skipped. The returned pointer does not own the
        // item.
        if (item && item->title == title)
            return item.get();
    }
    return nullptr;
}

// The platform's toolbar keeps its width and is 44 points high.
Size Toolbar::sizeThatFits(Size size) const { return { size.width, 44 }; }

}
