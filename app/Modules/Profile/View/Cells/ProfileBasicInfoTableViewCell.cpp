#include "app/Modules/Profile/View/Cells/ProfileBasicInfoTableViewCell.h"

#include "app/CustomViews/DarkContentLabel.h"
#include "platform/ui/TextMetric.h"

#include <algorithm>
#include <cmath>

namespace plenwick {

namespace {

// The scene's row: the value's one line of 22 points, 24 from the top, 16 from either side, in 50.
constexpr double sceneRowHeight = 50;
constexpr double valueLineHeight = 22;
constexpr double valueSideMargin = 16;

double valueHeight(std::string const& value, double width)
{
    // The style's font, as the label draws in it (a label made here has the plain font until laid out).
    auto needed = ui::textSize(value, DarkContentLabel::style().font, std::max(1.0, width - 2 * valueSideMargin), 0).height;
    return std::max(valueLineHeight, std::ceil(needed));
}

}

ProfileBasicInfoTableViewCell::~ProfileBasicInfoTableViewCell() = default;

void ProfileBasicInfoTableViewCell::show(std::string const& title, std::string const& value)
{
    titleLabel->setText(title);
    descLabel->setText(value);
    descLabel->setNumberOfLines(0);
    double width = bounds().width();
    double height = valueHeight(value, width);
    auto frame = descLabel->frame();
    descLabel->setFrame({ frame.minX(), frame.minY(), frame.width(), height });
    auto cell = this->frame();
    setFrame({ cell.minX(), cell.minY(), cell.width(), heightFor(value, width) });
}

double ProfileBasicInfoTableViewCell::heightFor(std::string const& value, double width)
{
    return sceneRowHeight + valueHeight(value, width) - valueLineHeight;
}

}
