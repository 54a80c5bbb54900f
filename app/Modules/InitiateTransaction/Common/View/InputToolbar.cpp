/*
 * Turns a list of titles and actions into bar buttons on a toolbar, keeping their order.
 */
#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

std::shared_ptr<ui::Toolbar> inputToolbar(std::vector<std::pair<std::string, std::function<void()>>> items)
{
    auto toolbar = std::make_shared<ui::Toolbar>(ui::Rect { 0, 0, 375, 44 });
    std::vector<std::shared_ptr<ui::BarButtonItem>> buttons;
    // Cancel and Done become Cancel, space, Done; a single item gets the space before it and also
    // stands right; an empty list gives an empty bar.
    for (size_t index = 0; index < items.size(); ++index) {
        // The last action (Done) stands at the right end, the others at the left.
        if (index + 1 == items.size())
            buttons.push_back(std::make_shared<ui::BarButtonItem>(ui::BarButtonSystemItem::FlexibleSpace));
        auto& [title, action] = items[index];
        buttons.push_back(std::make_shared<ui::BarButtonItem>(title, ui::BarButtonItemStyle::Done, std::move(action)));
    }
    toolbar->setItems(std::move(buttons));
    return toolbar;
}

}
