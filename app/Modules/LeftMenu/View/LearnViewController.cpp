/*
 * Lists a fixed set of topics and opens the web page of the one tapped. A single lookup turns a
 * topic into its title and web path, so the row text and the address come from the same place. Row
 * heights are worked out from the wrapped subtitle, once for the table and once for the label
 * inside the cell, and the two have to agree.
 */
#include "app/Modules/LeftMenu/View/LearnViewController.h"

#include "app/CustomViews/AppFonts.h"
#include "app/CustomViews/LightContentLabel.h"
#include "app/CustomViews/TitleLabel.h"
#include "app/Helper/ServiceAddresses.h"
#include "platform/store/LocalizationTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextMetric.h"

namespace plenwick {

namespace {

struct Topic {
    char const* title;
    char const* path;
};

Topic topic(LearnTypes learnType)
{
    // There is no default, so a compiler can warn when a new topic lacks its case. A value outside
    // the enumerators falls through to empty strings: an empty title, and the bare group site as
    // address.
    switch (learnType) {
    case LearnTypes::beginner:
        return { "Beginner", "/learn/beginner" };
    case LearnTypes::intermediate:
        return { "Intermediate", "/learn/intermediate" };
    case LearnTypes::advanced:
        return { "Advanced", "/learn/advanced" };
    case LearnTypes::takeQuiz:
        return { "Take a quiz", "/learn/quiz" };
    case LearnTypes::childEducation:
        return { "Child Education", "/learn/child-education" };
    case LearnTypes::video:
        return { "Video", "/learn/videos" };
    case LearnTypes::calculators:
        return { "Calculators", "/learn/calculators" };
    }
    return { "", "" };
}

}

std::string learnPageAddress(LearnTypes learnType)
{
    return groupWebSiteAddress() + topic(learnType).path;
}

LearnTableViewCell::~LearnTableViewCell() = default;

void LearnTableViewCell::configureCell(LearnTypes learnTypes)
{
    titleLabel->setText(store::localizedString(topic(learnTypes).title));
    descriptionLabel->setText(store::localizedString(std::string(description(learnTypes))));
    // The subtitle takes the lines it wraps to, and the row grows with it (heightFor).
    auto frame = descriptionLabel->frame();
    // Measured at the label's own width, while heightFor uses the table's width less 32. The
    // subtitle fits its row only as long as the label is that wide.
    frame.size.height = descriptionHeight(learnTypes, frame.width());
    descriptionLabel->setFrame(frame);
}

// The font here has to match the label's, or the text wraps differently from what was measured.
double LearnTableViewCell::descriptionHeight(LearnTypes learnTypes, double width)
{
    return ui::textSize(store::localizedString(std::string(description(learnTypes))), AppFonts::regular(14), width).height;
}

// Example: on a table 375 wide the text wraps at 343; if it comes out 34 high, the row is 30 + 34
// + 10 = 74.
double LearnTableViewCell::heightFor(LearnTypes learnTypes, double width)
{
    // The subtitle's top (30) and the room below it, around what it wraps to across the row's margins.
    return 30 + descriptionHeight(learnTypes, width - 32) + 10;
}

LearnViewController::LearnViewController() = default;
LearnViewController::~LearnViewController() = default;

void LearnViewController::viewDidLoad()
{
    ui::ViewController::viewDidLoad();
    learnTableView->estimatedRowHeight = 50;
    learnTableView->rowHeight = ui::TableView::automaticDimension;
    learnTableView->dataSource = selfAs<ui::TableViewDataSource>();
    learnTableView->delegate = selfAs<ui::TableViewDelegate>();
}

int LearnViewController::numberOfRowsInSection(ui::TableView&, int)
{
    return static_cast<int>(dataSource.size());
}

std::shared_ptr<ui::TableViewCell> LearnViewController::cellForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    auto cell = table.dequeue<LearnTableViewCell>("LearnTableViewCell", indexPath);
    // The bounds check keeps the unchecked array index below in range, and the plain cell means
    // the table is never handed a null one.
    if (!cell || indexPath.row < 0 || indexPath.row >= numberOfRowsInSection(table, 0))
        return std::make_shared<ui::TableViewCell>();
    cell->configureCell(dataSource[static_cast<size_t>(indexPath.row)]);
    return cell;
}

double LearnViewController::heightForRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= numberOfRowsInSection(table, 0))
        return table.estimatedRowHeight;
    return LearnTableViewCell::heightFor(dataSource[static_cast<size_t>(indexPath.row)], table.bounds().width());
}

void LearnViewController::didSelectRowAt(ui::TableView& table, ui::IndexPath indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= numberOfRowsInSection(table, 0))
        return;
    auto address = learnPageAddress(dataSource[static_cast<size_t>(indexPath.row)]);
    if (formsURL(address))
        ui::Application::shared().open(address);
}

void LearnViewController::backAction()
{
    if (auto* navigation = navigationController())
        navigation->popViewController(true);
}

}
