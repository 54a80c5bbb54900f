#include "app/Modules/InitiateTransaction/Common/View/InputToolbar.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Toolbar.h"

namespace plenwick {

std::shared_ptr<ui::Toolbar> inputToolbar(std::vector<std::pair<std::string, std::function<void()>>> items)
{
    auto toolbar = std::make_shared<ui::Toolbar>(ui::Rect { 0, 0, 375, 44 });
    std::vector<std::shared_ptr<ui::BarButtonItem>> buttons;
    for (auto& [title, action] : items)
        buttons.push_back(std::make_shared<ui::BarButtonItem>(title, ui::BarButtonItemStyle::Done, std::move(action)));
    toolbar->setItems(std::move(buttons));
    return toolbar;
}

}
