/*
 * Builds a screen of controls for tests to drive. makeFixtureWindow registers the storyboard on
 * first use and instantiates its scene; the scene block stores raw view pointers in the
 * controller, and viewDidLoad, which dereferences them unchecked, needs that block to have run
 * first. Small helper objects, owned by the controller through shared pointers, filter typed text
 * and serve the table and the plan picker. Those serving the table and picker are constructed
 * while the controller's view pointers are still null, so they hold references to the pointers
 * themselves.
 */
#include "tests/unit/presenter/FixtureScene.h"

#include "platform/dispatch/MainQueue.h"
#include "platform/services/Toast.h"
#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace presenter::testing {

namespace {

ui::Color const navy = ui::Color::rgb255(26, 60, 110);
ui::Color const coral = ui::Color::rgb255(232, 84, 47);

class FixtureViewController;

/// "YYYY-MM-DD" of an instant in UTC.
std::string isoDate(dispatch::Time time)
{
    // Flooring rounds towards the earlier day, which matters before 1970: 1969-12-31 23:00 is
    // minus one hour, floored to minus one day and printed as 1969-12-31, where truncation towards
    // zero would give 1970-01-01.
    std::chrono::year_month_day day { std::chrono::floor<std::chrono::days>(time) };
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
        static_cast<unsigned>(day.day()));
    return text;
}

/// Letters and spaces only, at most 20, in the name field; four digits in the PIN field.
class FieldRules final : public ui::TextFieldDelegate {
public:
    bool shouldChangeCharactersIn(ui::TextField& field, ui::Range range, std::string const& replacement) override
    {
        // The length the text would have after the edit. In "1234", replacing one character with
        // "9" gives 4 - 1 + 1 = 4 and passes the PIN limit; inserting "9" gives 5 and is refused.
        // Capping the range at the text's size keeps the unsigned subtraction from wrapping.
        size_t length = field.text().size() - std::min(range.length, field.text().size()) + replacement.size();
        // The field's name picks the rule, and a field with another name gets the letters rule
        // below. A deletion has an empty replacement, for which all_of is true, so only the length
        // counts. The cast to unsigned char is needed because isdigit and isalpha are undefined
        // for negative char values.
        if (field.name == "pinField")
            return length <= 4 && std::all_of(replacement.begin(), replacement.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        return length <= 20 && std::all_of(replacement.begin(), replacement.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == ' '; });
    }
};

// Holds a reference to the controller's label pointer, not a copy: a copy would keep the null it
// had at construction, and selecting a row would then change nothing. The controller must
// therefore outlive any call made here.
class Funds final : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    explicit Funds(ui::Label*& greeting)
        : greeting_(greeting)
    {
    }
    int numberOfRowsInSection(ui::TableView&, int) override { return 20; }
    std::shared_ptr<ui::TableViewCell> cellForRowAt(ui::TableView& table, ui::IndexPath indexPath) override
    {
        // The identifier has to match the one viewDidLoad registers. A dequeued cell may have
        // shown another row, so the text is set on each call.
        auto cell = table.dequeueReusableCell("fund", indexPath);
        // Rows count from zero and the titles from one: row 0 reads "Fund 1" and row 19 "Fund 20".
        cell->textLabel()->setText("Fund " + std::to_string(indexPath.row + 1));
        cell->textLabel()->setFont({ "Roboto-Regular", 16 });
        cell->accessoryType = ui::TableViewCellAccessoryType::DisclosureIndicator;
        return cell;
    }
    void didSelectRowAt(ui::TableView&, ui::IndexPath indexPath) override
    {
        if (greeting_)
            greeting_->setText("Selected Fund " + std::to_string(indexPath.row + 1));
    }

private:
    ui::Label*& greeting_;
};

// Serves the plan picker and writes the chosen name into the plan field, through a reference to
// the controller's pointer for the same reason as in Funds.
class Plans final : public ui::PickerViewDataSource, public ui::PickerViewDelegate {
public:
    explicit Plans(ui::TextField*& field)
        : field_(field)
    {
    }
    int numberOfComponents(ui::PickerView&) override { return 1; }
    int numberOfRowsInComponent(ui::PickerView&, int) override { return static_cast<int>(names_.size()); }
    // The row count comes from the same vector, so rows within it are in range. Any other row, a
    // negative one included once cast to size_t, makes at() throw std::out_of_range.
    std::optional<std::string> titleForRow(ui::PickerView&, int row, int) override { return names_.at(static_cast<size_t>(row)); }
    void didSelectRow(ui::PickerView&, int row, int) override
    {
        if (field_)
            field_->setText(names_.at(static_cast<size_t>(row)));
    }

private:
    ui::TextField*& field_;
    std::vector<std::string> names_ { "Growth", "Dividend", "Bonus" };
};

class FixtureViewController : public ui::ViewController {
public:
    // These stay null until the storyboard's scene block assigns them; they do not own the views.
    ui::Label* titleLabel = nullptr;
    ui::TextField* nameField = nullptr;
    ui::TextField* pinField = nullptr;
    ui::TextField* planField = nullptr;
    ui::Button* greetButton = nullptr;
    ui::Button* toastButton = nullptr;
    ui::Label* greetingLabel = nullptr;
    ui::TableView* fundTable = nullptr;
    ui::TextField* birthField = nullptr;

    void viewDidLoad() override
    {
        ui::ViewController::viewDidLoad();
        view()->setBackgroundColor(ui::Color::white());
        titleLabel->setText("Welcome to ZORV");
        titleLabel->setFont({ "Roboto-Medium", 22 });
        titleLabel->setTextColor(navy);

        // The date field is left out of this loop, so it gets neither the typing rules nor the
        // border.
        for (auto* field : { nameField, pinField, planField }) {
            field->delegate = rules_;
            field->setFont({ "Roboto-Regular", 16 });
            field->layer().borderWidth = 1;
            field->layer().borderColor = ui::Color::rgb255(200, 200, 210);
            field->layer().cornerRadius = 6;
        }
        nameField->setPlaceholder("Your name");
        pinField->setPlaceholder("PIN");
        pinField->isSecureTextEntry = true;
        pinField->keyboardType = ui::KeyboardType::NumberPad;
        planField->setPlaceholder("Plan");
        // The loop above gave this field the typing rules too; its text comes from the picker, so
        // they are taken off again.
        planField->delegate.reset();
        auto picker = std::make_shared<ui::PickerView>();
        picker->name = "planPicker";
        picker->setBackgroundColor(ui::Color::rgb255(240, 240, 244));
        picker->dataSource = plans_;
        picker->delegate = plans_;
        planField->inputView = picker;

        // A date field: its wheel in place of the keyboard, no day after today.
        birthField->setPlaceholder("Date of birth");
        birthField->setFont({ "Roboto-Regular", 16 });
        auto birthPicker = std::make_shared<ui::DatePicker>();
        birthPicker->name = "birthDatePicker";
        birthPicker->datePickerMode = ui::DatePickerMode::Date;
        // The limit is read once, from the main queue's clock, when the view loads; it does not
        // move on if the screen stays open past midnight.
        birthPicker->setMaximumDate(dispatch::MainQueue::main().now());
        // The handler is stored in the picker itself, so capturing the shared pointer would make
        // the picker own itself and never be freed. The raw pointer is valid whenever the picker
        // runs the handler.
        ui::DatePicker* wheel = birthPicker.get();
        birthPicker->addTarget(ui::ControlEvent::ValueChanged, [this, wheel] { birthField->setText(isoDate(wheel->date())); });
        birthField->inputView = birthPicker;

        greetButton->setTitle("Greet", ui::ControlState::Normal);
        greetButton->setTitleColor(ui::Color::white(), ui::ControlState::Normal);
        greetButton->titleLabel()->setFont({ "Roboto-Bold", 17 });
        greetButton->setBackgroundColor(coral);
        greetButton->layer().cornerRadius = 8;
        greetButton->addTarget(ui::ControlEvent::TouchUpInside, [this] { askToGreet(); });

        toastButton->setTitle("Save", ui::ControlState::Normal);
        toastButton->setTitleColor(navy, ui::ControlState::Normal);
        toastButton->layer().borderWidth = 1;
        toastButton->layer().borderColor = navy;
        toastButton->layer().cornerRadius = 8;
        toastButton->addTarget(ui::ControlEvent::TouchUpInside, [this] {
            services::Toast::showToast(*view(), services::Toast::toastViewForMessage("Saved"), 2, services::ToastPosition::Bottom);
        });

        greetingLabel->setFont({ "Roboto-Regular", 15 });
        greetingLabel->setTextColor(ui::Color::darkGray());

        // Registered before the data source is set, so that "fund" is known by the time
        // cellForRowAt asks for a cell.
        fundTable->registerCell("fund", [] { return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, "fund"); });
        fundTable->dataSource = funds_;
        fundTable->delegate = funds_;
        // The table is 440 high, so 10 of its 20 rows fit and the rest need scrolling.
        fundTable->rowHeight = 44;
        fundTable->layer().borderWidth = 1;
        fundTable->layer().borderColor = ui::Color::rgb255(230, 230, 235);
    }

private:
    void askToGreet()
    {
        // The name is read when the button is pressed and copied into the OK handler, so the
        // greeting matches the question even if the field changes meanwhile.
        std::string name = nameField->text().empty() ? "investor" : nameField->text();
        auto alert = std::make_shared<ui::AlertController>("Greet", "Say hello to " + name + "?", ui::AlertControllerStyle::Alert);
        // Cancel has no handler, so the greeting keeps its text.
        alert->addAction(std::make_shared<ui::AlertAction>("Cancel", ui::AlertActionStyle::Cancel));
        // The alert may outlive the screen: its handler holds the label weakly, through the view.
        std::weak_ptr<ui::View> root = view()->shared_from_this();
        // Copied to a local so that the handler captures the label and not the controller; the
        // label is touched only if the root view still exists.
        ui::Label* label = greetingLabel;
        alert->addAction(std::make_shared<ui::AlertAction>("OK", ui::AlertActionStyle::Default, [root, label, name](ui::AlertAction&) {
            if (root.lock())
                label->setText("Hello, " + name + "!");
        }));
        present(alert, /*animated=*/true);
    }

    std::shared_ptr<FieldRules> rules_ = std::make_shared<FieldRules>();
    // Binding to greetingLabel while it is null is fine, since Funds reads it only when a row is
    // selected.
    std::shared_ptr<Funds> funds_ = std::make_shared<Funds>(greetingLabel);
    std::shared_ptr<Plans> plans_ = std::make_shared<Plans>(planField);
};

}

void registerFixtureStoryboard()
{
    auto& board = ui::Storyboard::define("PresenterFixture");
    board.scene<FixtureViewController>("FixtureViewController", [](FixtureViewController& vc, ui::SceneBuilder& b) {
        // Frames are x, y, width and height, laid out for a width of 375 with margins of 20: the
        // PIN field ends at 20 + 160 = 180, and the plan field runs from 195 to 355.
        vc.titleLabel = b.add<ui::Label>("titleLabel", { 20, 60, 335, 30 });
        vc.nameField = b.add<ui::TextField>("nameField", { 20, 106, 335, 44 });
        vc.pinField = b.add<ui::TextField>("pinField", { 20, 158, 160, 44 });
        vc.planField = b.add<ui::TextField>("planField", { 195, 158, 160, 44 });
        vc.greetButton = b.add<ui::Button>("greetButton", { 20, 214, 215, 48 });
        vc.toastButton = b.add<ui::Button>("toastButton", { 245, 214, 110, 48 });
        vc.greetingLabel = b.add<ui::Label>("greetingLabel", { 20, 272, 335, 24 });
        // The date field above the table, where its wheel in the keyboard's place leaves it in sight.
        vc.birthField = b.add<ui::TextField>("birthField", { 20, 306, 335, 44 });
        vc.fundTable = b.add<ui::TableView>("fundTable", { 0, 360, 375, 440 });
    });
}

std::shared_ptr<ui::Window> makeFixtureWindow()
{
    // The storyboard registry outlasts a single window, so later calls find the name and reuse the
    // definition.
    if (!ui::Storyboard::named("PresenterFixture"))
        registerFixtureStoryboard();
    auto window = std::make_shared<ui::Window>(ui::Window::mainScreenBounds());
    window->setRootViewController(ui::instantiate("PresenterFixture", "FixtureViewController"));
    window->makeKeyAndVisible();
    return window;
}

}
