// ActivityIndicatorView.h - a spinner that shows work in progress.
#pragma once

#include "platform/ui/View.h"

namespace ui {

enum class ActivityIndicatorStyle { Medium, Large, White, WhiteLarge, Gray };

/// Stands in for the platform activity indicator. With `hidesWhenStopped` (the default) it is
/// hidden whenever it is not animating, as on the platform.
class ActivityIndicatorView : public View {
public:
    ActivityIndicatorView();
    explicit ActivityIndicatorView(ActivityIndicatorStyle style);
    explicit ActivityIndicatorView(Rect frame);
    explicit ActivityIndicatorView(Coder const& coder);
    ~ActivityIndicatorView() override;

    /// Reactive extensions (Reactive.h).
    Reactive<ActivityIndicatorView> rx();

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return isAnimating_; }
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);
    ActivityIndicatorStyle style = ActivityIndicatorStyle::Medium;
    std::optional<Color> color;

    Size intrinsicContentSize() const override;

private:
    bool isAnimating_ = false;
    bool hidesWhenStopped_ = true;
};

}
