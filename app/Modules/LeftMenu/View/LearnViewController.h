// LearnViewController.h - the learning topics list of the side menu.
#pragma once

#include "app/Helper/Enums/LearnTypes.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/ViewController.h"

#include <array>
#include <string>

namespace plenwick {

class LightContentLabel;
class TitleLabel;

/// The group web site's page of a topic.
std::string learnPageAddress(LearnTypes learnType);

class LearnTableViewCell final : public ui::TableViewCell {
public:
    using ui::TableViewCell::TableViewCell;
    ~LearnTableViewCell() override;

    ui::Outlet<TitleLabel> titleLabel { this, "titleLabel" };
    ui::Outlet<LightContentLabel> descriptionLabel { this, "descriptionLabel" };

    /// Title and subtitle, localised.
    void configureCell(LearnTypes learnTypes);
    /// The row's height on a table `width` wide: the subtitle wraps.
    static double heightFor(LearnTypes learnTypes, double width);

private:
    static double descriptionHeight(LearnTypes learnTypes, double width);
};

/// The seven learning topics; a tap opens the topic's page in the outside browser. Opened from
/// the side menu with nothing set on it.
class LearnViewController : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    LearnViewController();
    ~LearnViewController() override;

    ui::Outlet<ui::TableView> learnTableView { this, "learnTableView" };
    static constexpr std::array<LearnTypes, 7> dataSource { LearnTypes::beginner, LearnTypes::intermediate, LearnTypes::advanced,
        LearnTypes::takeQuiz, LearnTypes::childEducation, LearnTypes::video, LearnTypes::calculators };

    void viewDidLoad() override;
    void backAction();

    int numberOfRowsInSection(ui::TableView&, int section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    double heightForRowAt(ui::TableView&, ui::IndexPath indexPath) override;
    void didSelectRowAt(ui::TableView&, ui::IndexPath indexPath) override;
};

}
