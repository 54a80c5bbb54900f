// ProgressView.h - a progress bar.
#pragma once

#include "platform/ui/View.h"

namespace ui {

/// Stands in for the platform progress view; progress is kept within 0...1.
class ProgressView : public View {
public:
    ProgressView();
    explicit ProgressView(Rect frame);
    explicit ProgressView(Coder const& coder);
    ~ProgressView() override;

    float progress() const { return progress_; }
    void setProgress(float progress, bool animated = false);
    std::optional<Color> progressTintColor;
    std::optional<Color> trackTintColor;

private:
    float progress_ = 0;
};

}
