/*
 * Passes each way of building an image view on to the base, and sets the background after the base
 * layout so that another colour lasts only until the next pass.
 */
#include "app/CustomViews/StatusBarImageView.h"

#include "app/CustomViews/AppColors.h"

namespace plenwick {

StatusBarImageView::StatusBarImageView(ui::Rect frame)
    : ui::ImageView(frame)
{
}

StatusBarImageView::StatusBarImageView(ui::Coder const& coder)
    : ui::ImageView(coder)
{
}

StatusBarImageView::StatusBarImageView(std::shared_ptr<ui::Image> image)
    : ui::ImageView(std::move(image))
{
}

StatusBarImageView::StatusBarImageView(std::shared_ptr<ui::Image> image, std::shared_ptr<ui::Image> highlightedImage)
    : ui::ImageView(std::move(image))
{
    // The parameter hides the member of the same name, so the member needs this->.
    this->highlightedImage = std::move(highlightedImage);
}

StatusBarImageView::~StatusBarImageView() = default;

void StatusBarImageView::layoutSubviews()
{
    ui::ImageView::layoutSubviews();
    setBackgroundColor(AppColors::darkBlue);
}

}
