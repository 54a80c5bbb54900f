#include "platform/services/KeyboardManager.h"

#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

namespace services {

KeyboardManager& KeyboardManager::shared()
{
    static KeyboardManager manager;
    return manager;
}

KeyboardViews keyboardViewsOf(ui::View& responder)
{
    if (auto* field = dynamic_cast<ui::TextField*>(&responder))
        return { field->inputView, field->inputAccessoryView };
    if (auto* textView = dynamic_cast<ui::TextView*>(&responder))
        return { textView->inputView, textView->inputAccessoryView };
    return {};
}

double KeyboardManager::coveredHeight(ui::View& responder) const
{
    if (!dynamic_cast<ui::TextField*>(&responder) && !dynamic_cast<ui::TextView*>(&responder))
        return 0;
    auto [inputView, accessoryView] = keyboardViewsOf(responder);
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
