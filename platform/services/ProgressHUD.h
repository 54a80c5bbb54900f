// ProgressHUD.h - the modal progress overlay a screen shows while a request runs.
#pragma once

namespace ui {
class View;
}

namespace services {

/// Stands in for the modal progress overlay component with its plain progress indicator: a
/// view over the whole key window, dimming it and taking every touch, with a spinning
/// indicator in the middle. There is one overlay at a time; main thread only.
///
/// The overlay stays up while a plain `show` or any `ProgressHold` keeps it: a plain `hide`
/// (or a flash running out) takes away only what plain `show` put up, never what a hold shows.
class ProgressHUD {
public:
    /// Shows the overlay on the key window (nothing without one); a pending flash is cancelled.
    static void show();
    /// Removes the overlay at once, unless a hold still shows it.
    static void hide();
    /// Shows the overlay if it is not up, then hides it once `delay` seconds have passed on the
    /// main queue's clock (with 0, on the next turn): how a screen "flashes it away".
    static void flash(double delay);

    static bool isVisible();
    /// The overlay while it is up, else nullptr.
    static ui::View* view();
};

/// One owner's share of the progress overlay: a screen or a request keeps one, shows the overlay
/// through it and hides only what it showed. The overlay goes when the last hold lets go (and
/// no plain `ProgressHUD::show` is pending); a hold lets go when it is destroyed.
class ProgressHold {
public:
    ProgressHold() = default;
    ~ProgressHold();
    ProgressHold(ProgressHold const&) = delete;
    ProgressHold& operator=(ProgressHold const&) = delete;

    /// Puts the overlay up if it is not; a second show of the same hold changes nothing.
    void show();
    /// Lets go; the overlay goes at once unless another hold or a plain show keeps it.
    void hide();
    bool isShowing() const { return showing_; }

private:
    bool showing_ = false;
};

}
