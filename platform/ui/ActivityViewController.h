// ActivityViewController.h - the share sheet: records what it would share.
#pragma once

#include "platform/ui/ViewController.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

/// The platform's built-in activities the app may exclude or hear of.
enum class ActivityType {
    Message,
    Mail,
    Print,
    CopyToPasteboard,
    AssignToContact,
    SaveToCameraRoll,
    AddToReadingList,
    AirDrop,
    MarkupAsPDF,
};

/// One thing to share: a text, an address or an image.
struct ActivityItem {
    enum class Kind { Text, URL, Image };
    Kind kind = Kind::Text;
    std::string value; // the text or the address
    std::shared_ptr<Image> image;

    static ActivityItem ofText(std::string text) { return { Kind::Text, std::move(text), nullptr }; }
    static ActivityItem ofURL(std::string url) { return { Kind::URL, std::move(url), nullptr }; }
    static ActivityItem ofImage(std::shared_ptr<Image> image) { return { Kind::Image, {}, std::move(image) }; }
};

/// Stands in for the platform share sheet. Nothing leaves the process: the sheet keeps its
/// items, and a test or the presenter says which activity the person chose (finish). It is
/// presented as a sheet, so the presenter stays on screen.
class ActivityViewController : public ViewController {
public:
    using CompletionWithItemsHandler = std::function<void(std::optional<ActivityType> activityType, bool completed)>;

    explicit ActivityViewController(std::vector<ActivityItem> activityItems);
    ~ActivityViewController() override;

    std::vector<ActivityItem> const& activityItems() const { return activityItems_; }
    std::vector<ActivityType> excludedActivityTypes;
    CompletionWithItemsHandler completionWithItemsHandler;

    /// The person chose `activityType` (nothing: cancelled). The sheet dismisses itself and
    /// then calls completionWithItemsHandler. An excluded activity is refused (false).
    bool finish(std::optional<ActivityType> activityType, bool completed);

    void loadView() override;
    void viewDidLayoutSubviews() override;

private:
    std::vector<ActivityItem> activityItems_;
    bool isFinished_ = false;
};

}
