// AlertController.h - alerts and action sheets.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class AlertControllerStyle { ActionSheet, Alert };

/// Stands in for the platform alert controller. It is presented like any controller (over
/// the presenter, which stays on screen). Its view shows the title, the message, the text
/// fields and a button per action; a tap on a button dismisses the alert and, once the
/// dismissal has ended, runs the action's handler.
class AlertController : public ViewController {
public:
    AlertController(std::string title, std::string message, AlertControllerStyle preferredStyle);
    ~AlertController() override;

    std::string const& message() const { return message_; }
    void setMessage(std::string message);
    /// Styled text shown in place of `message` (left-aligned, as styled messages are) while set.
    std::optional<AttributedString> const& attributedMessage() const { return attributedMessage_; }
    void setAttributedMessage(std::optional<AttributedString> attributedMessage);
    /// The platform's key-value setter; "attributedMessage" is the one key it knows.
    static constexpr std::string_view attributedMessageKey = "attributedMessage";
    void setValue(AttributedString value, std::string_view forKey);
    AlertControllerStyle preferredStyle() const { return preferredStyle_; }

    void addAction(std::shared_ptr<AlertAction> action);
    std::vector<std::shared_ptr<AlertAction>> const& actions() const { return actions_; }
    AlertAction* preferredAction() const { return preferredAction_.get(); }
    void setPreferredAction(std::shared_ptr<AlertAction> action) { preferredAction_ = std::move(action); }

    /// Alerts only: adds a field and runs `configurationHandler` on it at once.
    void addTextField(std::function<void(TextField&)> configurationHandler = {});
    std::vector<TextField*> textFields() const;

    /// A person's tap on `action`: nothing when it is disabled or the alert is already being
    /// dismissed; else the alert is dismissed and the handler runs after the dismissal (on the
    /// next turn when the alert was never presented). Returns whether the tap was taken.
    bool tapAction(AlertAction& action);
    /// The first action with this title, or nullptr.
    AlertAction* actionWithTitle(std::string const& title) const;
    /// The button showing `action` (once the view is loaded), or nullptr.
    Button* buttonForAction(AlertAction const& action) const;

    void loadView() override;
    void setTitle(std::string title) override;

private:
    void rebuild();
    void refreshButtons();

    std::string message_;
    std::optional<AttributedString> attributedMessage_;
    AlertControllerStyle preferredStyle_;
    std::vector<std::shared_ptr<AlertAction>> actions_;
    std::shared_ptr<AlertAction> preferredAction_;
    std::vector<std::shared_ptr<TextField>> textFields_;
    std::vector<Button*> buttons_;
    Label* titleLabel_ = nullptr;
    Label* messageLabel_ = nullptr;
    View* box_ = nullptr;
};

}
