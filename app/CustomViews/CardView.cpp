/*
 * Draws a card's shadow and corners, with one helper serving both layout and the radius setter.
 */
#include "app/CustomViews/CardView.h"

namespace plenwick {

CardView::CardView(ui::Rect frame)
    : ui::View(frame)
{
}

CardView::CardView(ui::Coder const& coder)
    : ui::View(coder)
{
}

CardView::~CardView() = default;

void CardView::setRadius(double radius)
{
    radius_ = radius;
    // Shows the radius now; later layout passes repeat it from radius_.
    applyCorners();
}

void CardView::layoutSubviews()
{
    ui::View::layoutSubviews();
    addShadowOnView(ui::Color::black(), 0.34F, 4, { 0, 2 });
    applyCorners();
}

void CardView::applyCorners()
{
    layer().cornerRadius = radius_;
    layer().borderColor = ui::Color::clear();
    layer().borderWidth = 0;
}

}
