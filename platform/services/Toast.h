// Toast.h - a short message over the screen that goes away by itself.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <string>

namespace services {

/// Where a toast sits on the view it is shown over.
enum class ToastPosition { Top, Center, Bottom };

/// Stands in for the toast view component: a rounded dark box with an optional title, the
/// message and an optional image. It is shown over the window of the view it is shown on (over
/// the view itself when that is in no window), so that the presenter and the test driver find it
/// among the window's overlays. It lies over every screen and overlay but an alert: one shown
/// while an alert is up goes under the alert and its dimming, an alert that comes goes over it,
/// and a screen presented over it goes under it on its next look. It takes no touches.
///
/// A toast at the bottom stands 16 points clear of the screen's foot (less the home strip), of the
/// keyboard's parts, of a floating button shown across its width, and of the foot block of the
/// page or sheet in sight (FootBar's footBlockOf): its bars (the tab bar, a wizard's bar, a
/// sheet's Done) and the buttons and links outside scrolled content stacked up from them with no
/// room for the toast between (a Proceed over a Logout link), where the stack leaves it room in
/// the screen's lower two thirds; a stack reaching higher is the page's content (home's tiles),
/// and the toast stands above the bars. Where the keyboard's parts and a bar riding on them leave
/// it no room in the lower two thirds (a wheel up on a short phone), it lies over the keyboard's
/// parts near the screen's foot rather than up under the header.
/// While it is up it looks again every 0.1 s and follows what comes, goes or moves below it.
///
/// Toasts shown while others are still up appear at once: a newer toast at the same position
/// stands above (or, at the top, below) the older ones instead of covering them; one with the same
/// words at the same position replaces the one still up.
class Toast final : public ui::View {
public:
    /// toastViewForMessage: nullptr when there is neither message nor title nor image.
    static std::shared_ptr<Toast> toastViewForMessage(std::optional<std::string> message,
        std::optional<std::string> title = std::nullopt, std::shared_ptr<ui::Image> image = nullptr);
    /// showToast: adds `toast` over `view` and removes it once `duration` seconds have passed on
    /// the main queue's clock.
    static void showToast(ui::View& view, std::shared_ptr<Toast> toast, double duration, ToastPosition position);

    Toast();
    ~Toast() override;

    std::optional<std::string> const& message() const { return message_; }
    std::optional<std::string> const& title() const { return title_; }
    /// Seconds the toast stays; 0 until it is shown.
    double duration() const { return duration_; }
    ToastPosition position() const { return position_; }
    ui::Label* messageLabel() const { return messageLabel_; }
    ui::Label* titleLabel() const { return titleLabel_; }
    /// Places the box on its superview at its position, beside older toasts there: showToast
    /// does, and again while the toast is up, as bars and the keyboard below it come and go.
    void place();
    /// The widest the box may be on the screen it was last fitted to: the screen less its margins.
    double widest() const { return widest_; }

private:
    void build(std::shared_ptr<ui::Image> image);
    /// Sizes the labels and the box for a screen `screenWidth` wide.
    void fit(double screenWidth);

    std::optional<std::string> message_;
    std::optional<std::string> title_;
    double duration_ = 0;
    ToastPosition position_ = ToastPosition::Bottom;
    ui::Label* messageLabel_ = nullptr; // subviews: owned by this view
    ui::Label* titleLabel_ = nullptr;
    ui::ImageView* imageView_ = nullptr;
    double widest_ = 0;
};

}
