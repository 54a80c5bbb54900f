/*
 * Builds and lays out a failure panel: picture, title, description and Retry button in one column.
 * Both ways of making the view end in addCustomView, which styles the subviews, adds them and then
 * sets their constraints. layoutSubviews afterwards computes the same column by hand, letting the
 * description grow and pushing the button down with it. A tap on the button goes through
 * retryBtnClicked to the owner's callback.
 */
#include "app/CustomViews/ErrorView.h"

#include "app/CustomViews/AppFonts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace plenwick {

namespace {

// "Retry" with the refresh picture after it, centred together at the title's own width.
class RetryButton final : public ui::Button {
public:
    void layoutSubviews() override
    {
        // The base layout runs first, and the frames set below then replace its placing of title
        // and picture.
        ui::Button::layoutSubviews();
        auto content = bounds();
        auto title = titleLabel()->intrinsicContentSize();
        auto const& image = imageView()->image();
        ui::Size picture = image ? image->size() : ui::Size {};
        double gap = picture.width > 0 ? 6 : 0;
        // The leftover width is split evenly on both sides. In a button 85 wide with a title of 40
        // and a picture of 16, x is (85 - 40 - 6 - 16) / 2 = 11.5 and the picture starts at 57.5.
        // Without a picture the gap is 0, so the title alone is centred.
        double x = content.minX() + (content.width() - title.width - gap - picture.width) / 2;
        titleLabel()->setFrame({ x, content.midY() - title.height / 2, title.width, title.height });
        imageView()->setFrame({ x + title.width + gap, content.midY() - picture.height / 2, picture.width, picture.height });
    }
};

}

ErrorView::ErrorView(ui::Rect frame)
    : ui::View(frame)
    , smileyImageView(std::make_shared<ui::ImageView>())
    , titleLbl(std::make_shared<ui::Label>())
    , descriptionLbl(std::make_shared<ui::Label>())
    , retryBtn(std::make_shared<RetryButton>())
{
    addCustomView();
}

ErrorView::ErrorView(ui::Coder const& coder)
    : ui::View(coder)
    , smileyImageView(std::make_shared<ui::ImageView>())
    , titleLbl(std::make_shared<ui::Label>())
    , descriptionLbl(std::make_shared<ui::Label>())
    , retryBtn(std::make_shared<RetryButton>())
{
}

ErrorView::~ErrorView() = default;

void ErrorView::awakeFromNib()
{
    ui::View::awakeFromNib();
    addCustomView();
}

// Must run once for each view: a second run would add another set of constraints and another tap
// action, so one tap would call onRetry twice.
void ErrorView::addCustomView()
{
    setAttributesOfSubviews();
    addSubview(titleLbl);
    addSubview(descriptionLbl);
    addSubview(retryBtn);
    addSubview(smileyImageView);

    // The keys must match the names in the format strings below, which find their views through
    // this map.
    std::map<std::string, ui::View*> views {
        { "smileyImageView", smileyImageView.get() },
        { "titleLbl", titleLbl.get() },
        { "descriptionLbl", descriptionLbl.get() },
        { "retryBtn", retryBtn.get() },
    };
    // Down the column this puts the title at 10 + 80 + 10 = 100, the description at 130 and the
    // button at 165. layoutSubviews repeats these numbers, so change both together.
    addConstraints({
        ui::LayoutConstraint::visualFormat("V:|-10-[smileyImageView(80)]-10-[titleLbl(25)]-5-[descriptionLbl(25)]-10-[retryBtn(30)]", views),
        ui::LayoutConstraint::visualFormat("H:|-0-[titleLbl]-0-|", views),
        ui::LayoutConstraint::visualFormat("H:|-0-[descriptionLbl]-0-|", views),
        ui::LayoutConstraint::visualFormat("H:[smileyImageView(112)]", views),
        ui::LayoutConstraint::visualFormat("H:[retryBtn(85)]", views),
    });
    setNeedsLayout();
}

void ErrorView::setAttributesOfSubviews()
{
    setBackgroundColor(ui::Color::white());
    // Named as their outlets, so that the presenter and the walks can find them.
    smileyImageView->name = "smileyImageView";
    titleLbl->name = "titleLbl";
    descriptionLbl->name = "descriptionLbl";
    retryBtn->name = "retryBtn";

    smileyImageView->setImage(ui::Image::named("ic_error"));
    // The picture's slot is wider than the square glyph.
    smileyImageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    smileyImageView->translatesAutoresizingMaskIntoConstraints = false;

    titleLbl->translatesAutoresizingMaskIntoConstraints = false;
    titleLbl->setFont(AppFonts::medium(16));
    titleLbl->setText("Something went wrong!");
    titleLbl->setTextAlignment(ui::TextAlignment::Center);
    titleLbl->setTextColor(titleColor);
    titleLbl->setBackgroundColor(ui::Color::clear());

    descriptionLbl->translatesAutoresizingMaskIntoConstraints = false;
    descriptionLbl->setFont(AppFonts::regular(14));
    descriptionLbl->setText("Seems you have lost internet connection.");
    descriptionLbl->setTextAlignment(ui::TextAlignment::Center);
    // A failure message longer than the phone is wide takes a second line rather than being cut.
    descriptionLbl->setNumberOfLines(0);
    descriptionLbl->setTextColor(descriptionColor);
    descriptionLbl->setBackgroundColor(ui::Color::clear());

    retryBtn->translatesAutoresizingMaskIntoConstraints = false;
    retryBtn->titleLabel()->setFont(AppFonts::medium(14));
    retryBtn->setTitle("Retry", ui::ControlState::Normal);
    retryBtn->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
    retryBtn->contentHorizontalAlignment = ui::ContentHorizontalAlignment::Center;
    retryBtn->contentEdgeInsets = ui::EdgeInsets::zero();
    // The button lives in our own tree, so its action may hold us.
    retryBtn->addTarget(ui::ControlEvent::TouchUpInside, [this] { retryBtnClicked(); });
    retryBtn->setBackgroundColor(retryColor);
    retryBtn->layer().cornerRadius = 4;
    retryBtn->setImage(ui::Image::named("ic_iconRefreshBtn"), ui::ControlState::Normal);
}

void ErrorView::retryBtnClicked()
{
    // An empty callback is allowed, and the tap then does nothing; calling an empty std::function
    // would throw.
    if (onRetry)
        onRetry();
}

void ErrorView::layoutSubviews()
{
    ui::View::layoutSubviews();
    double width = bounds().width();
    double centre = width / 2;
    smileyImageView->setFrame({ centre - 56, 10, 112, 80 });
    titleLbl->setFrame({ 0, 100, width, 25 });
    // Rounded up so that a fraction of a point does not cut the last line, and never below the 25
    // of a single line: a text 33.2 high gets 34.
    double words = std::max(25.0, std::ceil(descriptionLbl->sizeThatFits({ width, 0 }).height));
    descriptionLbl->setFrame({ 0, 130, width, words });
    // Starts 10 below the description, which begins at 130: a height of 25 puts the button at 165,
    // one of 34 at 174. 42.5 is half its width of 85, as 56 above is half the picture's 112.
    retryBtn->setFrame({ centre - 42.5, 140 + words, 85, 30 });
}

}
