/*
 * Holds one alert button's data and calls changed_, if set, only when the enabled flag really
 * takes a new value.
 */
#include "platform/ui/AlertAction.h"

namespace ui {

AlertAction::AlertAction(std::string title, AlertActionStyle style, Handler handler)
    : title_(std::move(title))
    , style_(style)
    , handler_(std::move(handler))
{
}

AlertAction::~AlertAction() = default;

void AlertAction::setEnabled(bool enabled)
{
    if (enabled == isEnabled_)
        return;
    isEnabled_ = enabled;
    if (changed_)
        changed_();
}

}
