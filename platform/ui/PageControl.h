// PageControl.h - the row of dots under a paged view.
#pragma once

#include "platform/ui/Control.h"

namespace ui {

/// Stands in for the platform page control. `currentPage` stays within the pages; a person's
/// tap moves one page towards the tapped side and sends ValueChanged.
class PageControl : public Control {
public:
    PageControl();
    explicit PageControl(Rect frame);
    explicit PageControl(Coder const& coder);
    ~PageControl() override;

    int numberOfPages() const { return numberOfPages_; }
    void setNumberOfPages(int pages);
    int currentPage() const { return currentPage_; }
    void setCurrentPage(int page);
    bool hidesForSinglePage = false;
    std::optional<Color> pageIndicatorTintColor;
    std::optional<Color> currentPageIndicatorTintColor;

    bool handleTap(int taps = 1, std::optional<Point> location = std::nullopt) override;
    Size intrinsicContentSize() const override;

private:
    int numberOfPages_ = 0;
    int currentPage_ = 0;
};

}
