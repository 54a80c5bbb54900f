#include "platform/ui/ActivityViewController.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SheetRows.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

ActivityViewController::ActivityViewController(std::vector<ActivityItem> activityItems)
    : activityItems_(std::move(activityItems))
{
    modalPresentationStyle = ModalPresentationStyle::PageSheet;
}

ActivityViewController::~ActivityViewController() = default;

bool ActivityViewController::finish(std::optional<ActivityType> activityType, bool completed)
{
    if (isFinished_)
        return false;
    if (activityType
        && std::find(excludedActivityTypes.begin(), excludedActivityTypes.end(), *activityType) != excludedActivityTypes.end())
        return false;
    isFinished_ = true;
    auto report = [handler = completionWithItemsHandler, activityType, completed] {
        if (handler)
            handler(activityType, completed);
    };
    if (presentingViewController())
        dismiss(/*animated=*/true, report);
    else
        dispatch::MainQueue::main().async(report);
    return true;
}

void ActivityViewController::loadView()
{
    auto root = std::make_shared<View>(Window::mainScreenBounds());
    root->name = "shareSheet";
    root->setBackgroundColor(Color::white());
    for (auto const& item : activityItems_) {
        auto label = std::make_shared<Label>();
        label->name = "shareItem";
        label->setNumberOfLines(0);
        label->setText(item.kind == ActivityItem::Kind::Image ? std::string("[image]") : item.value);
        root->addSubview(std::move(label));
    }
    auto addButton = [&](std::string title, std::optional<ActivityType> type, bool completed) {
        auto button = std::make_shared<Button>(ButtonType::System);
        button->name = "shareAction";
        button->setTitle(title, ControlState::Normal);
        // The button lives in our view, so it may point at us.
        button->addTarget(ControlEvent::TouchUpInside, [this, type, completed] { finish(type, completed); });
        root->addSubview(std::move(button));
    };
    addButton("Copy", ActivityType::CopyToPasteboard, true);
    addButton("Cancel", std::nullopt, false);
    setView(root);
}

void ActivityViewController::viewDidLayoutSubviews()
{
    layOutSheetRows(*view(), 60, 40);
}

}
