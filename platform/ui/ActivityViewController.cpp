/*
 * Builds a share sheet from two cards and ends it once, with a copy, a cancel or a choice made by
 * code. loadView creates the parts and keeps plain pointers to them, which viewDidLayoutSubviews
 * uses on later passes to place them. The buttons call finish, which does any copying at once and
 * leaves the notice and the completion handler to a callback run after the dismissal. The notice
 * function is shared by all sheets.
 */
#include "platform/ui/ActivityViewController.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/SheetLook.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

namespace {

// The platform's sheet: cards 8 points in from the screen's sides and apart, standing on the
// home indicator's strip; words 16 points in from the card's sides.
constexpr double cardMargin = 8;
constexpr double textInset = 16;
constexpr double headerPadding = 14;
constexpr double actionHeight = 57;
constexpr double imageSide = 60;

std::shared_ptr<View> makeCard(std::string name)
{
    auto card = std::make_shared<View>();
    card->name = std::move(name);
    card->setBackgroundColor(Color::white());
    card->layer().cornerRadius = 13;
    // Without clipping, the square corners of the card's contents would show outside its rounded
    // ones.
    card->setClipsToBounds(true);
    return card;
}

std::shared_ptr<View> itemView(ActivityItem const& item)
{
    if (item.kind == ActivityItem::Kind::Image) {
        auto image = std::make_shared<ImageView>(item.image);
        image->name = "shareItem";
        image->setContentMode(ContentMode::ScaleAspectFit);
        return image;
    }
    auto label = std::make_shared<Label>();
    label->name = "shareItem";
    // Zero means no limit on lines, so the layout can measure the full height of a wrapped text.
    label->setNumberOfLines(0);
    label->setText(item.value);
    if (item.kind == ActivityItem::Kind::URL) {
        // An address has no spaces: it breaks anywhere rather than run past the card.
        label->setFont(Font::systemFont(13));
        label->setTextColor(Color::gray());
        label->setLineBreakMode(LineBreakMode::ByCharWrapping);
    } else {
        label->setFont(Font::boldSystemFont(15));
    }
    return label;
}

// Set by the toast view: the notice is one of its toasts.
ActivityViewController::CopiedNotice& copiedNotice()
{
    // Made on first use, so it exists even if the setter is called while other globals are still
    // being set up.
    static ActivityViewController::CopiedNotice say;
    return say;
}

}

ActivityViewController::ActivityViewController(std::vector<ActivityItem> activityItems)
    : activityItems_(std::move(activityItems))
{
    // The screen it came from stays drawn, dimmed, above the sheet's cards.
    modalPresentationStyle = ModalPresentationStyle::PageSheet;
}

ActivityViewController::~ActivityViewController() = default;

bool ActivityViewController::isExcluded(ActivityType type) const
{
    return std::find(excludedActivityTypes.begin(), excludedActivityTypes.end(), type) != excludedActivityTypes.end();
}

void ActivityViewController::copyItems() const
{
    std::vector<std::string> texts;
    for (auto const& item : activityItems_) {
        // Images have no text in value, so they are left out; the rest keep their order.
        if (item.kind != ActivityItem::Kind::Image)
            texts.push_back(item.value);
    }
    Pasteboard::general().setStrings(std::move(texts));
}

void ActivityViewController::setCopiedNotice(CopiedNotice say) { copiedNotice() = std::move(say); }

bool ActivityViewController::finish(std::optional<ActivityType> activityType, bool completed)
{
    // Tested before the sheet is marked finished, so a refused activity leaves it open for another
    // choice. Cancelling carries no activity and cannot be excluded.
    if (isFinished_ || (activityType && isExcluded(*activityType)))
        return false;
    isFinished_ = true;
    bool const copied = activityType == ActivityType::CopyToPasteboard && completed;
    if (copied)
        copyItems();
    // The notice comes once the sheet has gone, over the screen left, where it stands for good.
    Window* window = viewIfLoaded() ? viewIfLoaded()->window() : nullptr;
    // The callback holds copies and not this, because the controller may be gone when it runs.
    auto report = [handler = completionWithItemsHandler, activityType, completed, copied, window] {
        auto const& windows = Application::shared().windows();
        // The window may have gone meanwhile, so its pointer is only compared with the
        // application's windows before it is used.
        if (copied && window && copiedNotice() && std::ranges::count(windows, window) > 0)
            copiedNotice()(*window);
        if (handler)
            handler(activityType, completed);
    };
    // A sheet that was not presented has nothing to dismiss; its report goes through the main
    // queue, so the handler still runs after finish returns.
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
    root->setBackgroundColor(sheet::dimming);

    auto card = makeCard("shareCard");
    for (auto const& item : activityItems_) {
        auto part = itemView(item);
        // The pointer is taken before the move empties part. The card owns the view and the root
        // owns the card, so it stays valid as long as they keep them.
        itemViews_.push_back(part.get());
        card->addSubview(std::move(part));
    }
    auto addButton = [this](View& holder, std::string title, Font font, std::optional<ActivityType> type, bool completed) {
        auto button = std::make_shared<Button>(ButtonType::System);
        button->name = "shareAction";
        button->setTitle(std::move(title), ControlState::Normal);
        button->titleLabel()->setFont(font);
        // The button lives in our view, so it may point at us.
        button->addTarget(ControlEvent::TouchUpInside, [this, type, completed] { finish(type, completed); });
        View* raw = button.get();
        holder.addSubview(std::move(button));
        return raw;
    };
    // With Copy excluded, separator_ and copyButton_ both stay null; the layout tests the first to
    // cover both.
    if (!isExcluded(ActivityType::CopyToPasteboard)) {
        auto separator = std::make_shared<View>();
        separator->setBackgroundColor(sheet::separatorColor);
        separator_ = separator.get();
        card->addSubview(std::move(separator));
        copyButton_ = addButton(*card, "Copy", Font::systemFont(20), ActivityType::CopyToPasteboard, true);
    }
    auto cancelCard = makeCard("shareCancelCard");
    addButton(*cancelCard, "Cancel", Font::boldSystemFont(20), std::nullopt, false);

    card_ = card.get();
    cancelCard_ = cancelCard.get();
    root->addSubview(std::move(card));
    root->addSubview(std::move(cancelCard));
    setView(root);
}

void ActivityViewController::viewDidLayoutSubviews()
{
    Rect bounds = view()->bounds();
    // For bounds 390 wide the card gets 374 and its text 342. The floor of zero keeps very narrow
    // bounds from giving negative widths.
    double width = std::max(0.0, bounds.width() - 2 * cardMargin);
    double textWidth = std::max(0.0, width - 2 * textInset);
    double y = itemViews_.empty() ? 0 : headerPadding;
    for (View* part : itemViews_) {
        double height = imageSide;
        double partWidth = imageSide;
        if (auto* label = dynamic_cast<Label*>(part)) {
            // The height of 10000 is only a generous ceiling, so that the width alone decides how
            // the text wraps.
            height = label->sizeThatFits({ textWidth, 10000 }).height;
            partWidth = textWidth;
        }
        part->setFrame({ textInset, y, partWidth, height });
        y += height + 4;
    }
    // Takes back the gap of 4 after the last item and leaves 14 below it. One image runs from 14
    // to 74, y goes to 78 and then 88, where the separator stands; with Copy the card ends at
    // 145.5.
    if (!itemViews_.empty())
        y += headerPadding - 4;
    if (separator_) {
        separator_->setHidden(itemViews_.empty());
        separator_->setFrame({ 0, y, width, 0.5 });
        copyButton_->setFrame({ 0, y + 0.5, width, actionHeight });
        y += 0.5 + actionHeight;
    }
    // Placed from the bottom up: Cancel above the foot inset, then the main card 8 points above
    // it, growing upwards with y.
    double cancelTop = bounds.height() - sheet::footInset - actionHeight;
    cancelCard_->setFrame({ cardMargin, cancelTop, width, actionHeight });
    // The Cancel button is the only subview of its card, so the first one is it.
    cancelCard_->subviews().front()->setFrame({ 0, 0, width, actionHeight });
    // y stays 0 only with no items and Copy excluded; the empty card is then hidden.
    card_->setHidden(y <= 0);
    card_->setFrame({ cardMargin, cancelTop - cardMargin - y, width, y });
}

}
