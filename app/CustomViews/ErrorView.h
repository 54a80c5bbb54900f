// ErrorView.h - what a list shows when its request failed.
#pragma once

#include "platform/ui/View.h"

#include <functional>
#include <memory>

namespace plenwick {

/// An image, "Something went wrong!", a description (screens put the failure message there;
/// one line, or as many as a longer message needs) and a Retry button under it, in a centred
/// column from the top (195 points of content for one line; nothing is pinned to the bottom).
/// Retry runs `onRetry`; the view never removes itself. Built once: from a frame at
/// construction, from a scene at awakeFromNib.
class ErrorView : public ui::View {
public:
    explicit ErrorView(ui::Rect frame = {});
    explicit ErrorView(ui::Coder const& coder);
    ~ErrorView() override;

    /// What Retry runs (a screen's `weakCall`, so that it ends with the screen).
    std::function<void()> onRetry;
    std::shared_ptr<ui::ImageView> const smileyImageView;
    std::shared_ptr<ui::Label> const titleLbl;
    std::shared_ptr<ui::Label> const descriptionLbl;
    std::shared_ptr<ui::Button> const retryBtn;

    void addCustomView();
    void setAttributesOfSubviews();
    void retryBtnClicked();

    void awakeFromNib() override;
    /// Places the column as its constraints would.
    void layoutSubviews() override;

    static constexpr ui::Color titleColor = ui::Color::rgb255(22, 59, 131);
    static constexpr ui::Color descriptionColor = ui::Color::rgb255(115, 115, 115);
    static constexpr ui::Color retryColor = ui::Color::rgb255(36, 133, 189);
};

}
