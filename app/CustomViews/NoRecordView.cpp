/*
 * Builds and places the two labels of an empty state. The constructor creates both before
 * addCustomView styles them, adds them as subviews and states their constraints. Each layout pass
 * then sets the same geometry as frames, so a changed margin or height has to be changed in both
 * methods.
 */
#include "app/CustomViews/NoRecordView.h"

#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/ErrorView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutConstraint.h"

#include <algorithm>
#include <map>
#include <string>

namespace plenwick {

NoRecordView::NoRecordView(ui::Rect frame)
    : ui::View(frame)
    , titleLbl(std::make_shared<ui::Label>())
    , descriptionLbl(std::make_shared<ui::Label>())
{
    addCustomView();
}

NoRecordView::~NoRecordView() = default;

void NoRecordView::addCustomView()
{
    titleLbl->translatesAutoresizingMaskIntoConstraints = false;
    titleLbl->setFont(AppFonts::medium(16));
    titleLbl->setText("No Records Found!");
    titleLbl->setTextAlignment(ui::TextAlignment::Center);
    titleLbl->setTextColor(ErrorView::titleColor);
    titleLbl->setBackgroundColor(ui::Color::clear());

    descriptionLbl->translatesAutoresizingMaskIntoConstraints = false;
    descriptionLbl->setFont(AppFonts::regular(14));
    descriptionLbl->setTextAlignment(ui::TextAlignment::Center);
    descriptionLbl->setNumberOfLines(0);
    descriptionLbl->setTextColor(ErrorView::descriptionColor);
    descriptionLbl->setBackgroundColor(ui::Color::clear());

    addSubview(titleLbl);
    addSubview(descriptionLbl);

    // The keys are the bracketed names in the format strings below, so a rename must touch both.
    std::map<std::string, ui::View*> views { { "titleLbl", titleLbl.get() }, { "descriptionLbl", descriptionLbl.get() } };
    addConstraints({
        ui::LayoutConstraint::visualFormat("H:|-0-[titleLbl]-0-|", views),
        ui::LayoutConstraint::visualFormat("H:|-30-[descriptionLbl]-30-|", views),
        ui::LayoutConstraint::visualFormat("V:|-10-[titleLbl(25)]-0-[descriptionLbl]", views),
    });
}

void NoRecordView::layoutSubviews()
{
    ui::View::layoutSubviews();
    double width = bounds().width();
    titleLbl->setFrame({ 0, 10, width, 25 });
    // Takes off both 30-point insets: a width of 320 leaves 260, and one under 60 gives 0 instead
    // of a negative width.
    double descriptionWidth = std::max(0.0, width - 60);
    double height = descriptionLbl->sizeThatFits({ descriptionWidth, 0 }).height;
    // The top of 35 is the title's 10 plus its height of 25.
    descriptionLbl->setFrame({ 30, 35, descriptionWidth, height });
}

}
