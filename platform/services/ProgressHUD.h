// ProgressHUD.h - the modal progress overlay a screen shows while a request runs.
#pragma once

namespace ui {
class View;
}

namespace services {

/// Stands in for the modal progress overlay component with its plain progress indicator: a
/// view over the whole key window, dimming it and taking every touch, with a spinning
/// indicator in the middle. There is one overlay at a time; main thread only.
class ProgressHUD {
public:
    /// Shows the overlay on the key window (nothing without one); a pending flash is cancelled.
    static void show();
    /// Removes the overlay at once.
    static void hide();
    /// Shows the overlay if it is not up, then removes it once `delay` seconds have passed on the
    /// main queue's clock (with 0, on the next turn): how a screen "flashes it away".
    static void flash(double delay);

    static bool isVisible();
    /// The overlay while it is up, else nullptr.
    static ui::View* view();
};

}
