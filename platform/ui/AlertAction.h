// AlertAction.h - one button of an alert or action sheet.
#pragma once

#include "platform/ui/Forward.h"

#include <functional>
#include <string>

namespace ui {

enum class AlertActionStyle { Default, Cancel, Destructive };

/// Stands in for the platform alert action: title, style, enabled flag and the handler the
/// alert runs after it was dismissed by a tap on the action.
class AlertAction {
public:
    using Handler = std::function<void(AlertAction&)>;

    AlertAction(std::string title, AlertActionStyle style, Handler handler = {});
    ~AlertAction();

    std::string const& title() const { return title_; }
    AlertActionStyle style() const { return style_; }
    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);
    Handler const& handler() const { return handler_; }

private:
    friend class AlertController;
    std::string title_;
    AlertActionStyle style_;
    Handler handler_;
    bool isEnabled_ = true;
    std::function<void()> changed_; // set by the alert that shows the action
};

}
