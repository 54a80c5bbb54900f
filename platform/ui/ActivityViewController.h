// ActivityViewController.h - the share sheet: offers its items to copy, records the choice.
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

/// Stands in for the platform share sheet. Nothing leaves the process. It rises at the screen's
/// foot over the dimmed screen it was presented from: a card with its items (the words, the
/// address wrapped within the card) and Copy, and Cancel under it. Copy puts the texts and
/// addresses on the general pasteboard, one item each, and once the sheet has gone a "Copied"
/// notice shows for a moment over the screen left (see setCopiedNotice); either choice ends the
/// sheet, which dismisses itself and then calls completionWithItemsHandler. A test or the presenter may also choose any activity (finish).
class ActivityViewController : public ViewController {
public:
    using CompletionWithItemsHandler = std::function<void(std::optional<ActivityType> activityType, bool completed)>;

    explicit ActivityViewController(std::vector<ActivityItem> activityItems);
    ~ActivityViewController() override;

    std::vector<ActivityItem> const& activityItems() const { return activityItems_; }
    /// Read when the sheet's view loads: an excluded Copy is not offered.
    std::vector<ActivityType> excludedActivityTypes;
    CompletionWithItemsHandler completionWithItemsHandler;

    /// The person chose `activityType` (nothing: cancelled). The sheet dismisses itself and
    /// then calls completionWithItemsHandler. An excluded activity is refused (false), and so is
    /// any choice once the sheet has ended.
    bool finish(std::optional<ActivityType> activityType, bool completed);

    /// How long the notice of a copy stays, in seconds.
    static constexpr double copiedNoticeDuration = 1.5;
    /// Says "Copied" over the window a sheet was copied from. The toast view sets it
    /// (services::Toast), so that the notice stands where a toast stands; unset, nothing is said.
    using CopiedNotice = std::function<void(Window& window)>;
    static void setCopiedNotice(CopiedNotice say);

    void loadView() override;
    void viewDidLayoutSubviews() override;

private:
    bool isExcluded(ActivityType type) const;
    void copyItems() const;

    std::vector<ActivityItem> activityItems_;
    bool isFinished_ = false;
    // Parts of our view, laid out on each pass.
    View* card_ = nullptr;
    std::vector<View*> itemViews_;
    View* separator_ = nullptr;
    View* copyButton_ = nullptr;
    View* cancelCard_ = nullptr;
};

}
