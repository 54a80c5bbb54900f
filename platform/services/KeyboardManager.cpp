#include "platform/services/KeyboardManager.h"

#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

namespace services {

KeyboardManager& KeyboardManager::shared()
{
    static KeyboardManager manager;
    return manager;
}

double KeyboardManager::coveredHeight(ui::View& responder) const
{
    std::shared_ptr<ui::View> inputView;
    std::shared_ptr<ui::View> accessoryView;
    if (auto* field = dynamic_cast<ui::TextField*>(&responder)) {
        inputView = field->inputView;
        accessoryView = field->inputAccessoryView;
    } else if (auto* textView = dynamic_cast<ui::TextView*>(&responder)) {
        inputView = textView->inputView;
        accessoryView = textView->inputAccessoryView;
    } else {
        return 0;
    }
    double height = 0;
    if (inputView) {
        double natural = inputView->intrinsicContentSize().height;
        double framed = inputView->frame().height();
        height += framed > 0 ? framed : (natural > 0 ? natural : 216);
    }
    if (accessoryView)
        height += accessoryView->frame().height() > 0 ? accessoryView->frame().height() : 44;
    else if (enable && enableAutoToolbar)
        height += 44;
    return height;
}

}
