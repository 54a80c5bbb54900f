// Outlets: a scene or a nib that leaves a required outlet unconnected fails to load, naming
// the class and the outlet; connected and optional outlets load and read like pointers.
#include "platform/ui/Label.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Outlet.h"
#include "platform/ui/SceneBuilder.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

namespace {

// Each outlet is built with its owner and its own name; that name is what the error text prints
// when the outlet is left unconnected. The declaration order is also the order in which missing
// outlets are listed.
class HoldingScreen : public ui::ViewController {
public:
    ui::Outlet<ui::Label> holdingModeLabel { this, "holdingModeLabel" };
    ui::Outlet<ui::TextField> amountTextField { this, "amountTextField" };
    ui::OptionalOutlet<ui::Label> noteLabel { this, "noteLabel" };
};

// The base class constructors are inherited, so the nib can build the cell just as it would a
// plain one.
class HoldingCell : public ui::TableViewCell {
public:
    using TableViewCell::TableViewCell;
    ui::Outlet<ui::Label> folioLabel { this, "folioLabel" };
};

// What a scene connects; each case leaves out some outlets.
struct Connect {
    // The defaults connect what is required and leave the optional outlet out, so
    // sceneConnecting({}) gives a scene that loads.
    bool mode = true;
    bool amount = true;
    bool note = false;
};

class Outlets : public ::testing::Test {
protected:
    // Definitions are registered by name outside the fixture, so they are removed here to keep
    // them from reaching the next test.
    ~Outlets() override
    {
        ui::Storyboard::remove("TestOutlets");
        ui::Nib::remove("HoldingCell");
    }

    std::shared_ptr<ui::ViewController> sceneConnecting(Connect connect)
    {
        // `connect` is captured by value because the builder runs when the view loads, after this
        // function has returned.
        ui::Storyboard::define("TestOutlets").scene<HoldingScreen>("HoldingScreen", [connect](auto& vc, ui::SceneBuilder& b) {
            if (connect.mode)
                vc.holdingModeLabel = b.add<ui::Label>("holdingModeLabel");
            if (connect.amount)
                vc.amountTextField = b.add<ui::TextField>("amountTextField");
            if (connect.note)
                vc.noteLabel = b.add<ui::Label>("noteLabel");
        });
        // Making the controller does not connect outlets yet, so a missing one shows up at the
        // first view() call, not here.
        return ui::instantiate("TestOutlets", "HoldingScreen");
    }

    test::ManualClockScope clock;
};

TEST_F(Outlets, aSceneLoadsOnlyWithEveryRequiredOutletConnected)
{
    struct Case {
        char const* desc;
        Connect connect;
        char const* error; // empty when the view loads
    };
    // One missing outlet gives the singular wording, two give the plural with both names. In the
    // third case noteLabel is left out as well but not named, since it is optional.
    Case const cases[] = {
        { "all connected", { true, true, true }, "" },
        { "the optional one left out", { true, true, false }, "" },
        { "one left out", { true, false, false }, "HoldingScreen: outlet amountTextField is not connected" },
        { "two left out", { false, false, true }, "HoldingScreen: outlets holdingModeLabel, amountTextField are not connected" },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.desc);
        auto controller = sceneConnecting(c.connect);
        ASSERT_NE(controller, nullptr);
        if (!*c.error) {
            EXPECT_NO_THROW(controller->view());
            continue;
        }
        try {
            controller->view();
            // Reached when view() throws nothing; without it a scene that loaded despite missing
            // outlets would pass unnoticed.
            ADD_FAILURE() << "loaded without its outlets";
        } catch (ui::OutletError const& error) {
            // Looks for the expected words inside the message, so what() may say more around them.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

TEST_F(Outlets, aConnectedOutletReadsLikeThePointer)
{
    auto screen = std::dynamic_pointer_cast<HoldingScreen>(sceneConnecting({}));
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->holdingModeLabel) << "nothing is connected before the view loads";
    screen->view();
    // The outlet converts to a plain pointer by itself; the lines after it check get(),
    // comparison, the arrow and the star against the same label.
    ui::Label* label = screen->holdingModeLabel;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->superview(), screen->view());
    EXPECT_EQ(screen->holdingModeLabel.get(), label);
    EXPECT_TRUE(screen->holdingModeLabel == label);
    screen->holdingModeLabel->setText("Units");
    EXPECT_EQ((*screen->holdingModeLabel).text(), "Units");
    EXPECT_EQ(screen->noteLabel, nullptr);
    EXPECT_TRUE(ui::missingOutlets(*screen).empty());
}

TEST_F(Outlets, aNibViewFailsToLoadWithoutItsOutlet)
{
    // Unlike the scene, a nib runs its builder inside load(), so the outlet can be read as soon as
    // the cell is returned.
    ui::Nib::registerView<HoldingCell>("HoldingCell", [](HoldingCell& cell, ui::SceneBuilder& b) { cell.folioLabel = b.add<ui::Label>("folioLabel"); });
    auto cell = ui::Nib::load<HoldingCell>("HoldingCell");
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->folioLabel, nullptr);

    // Registering under the same name again replaces the earlier builder; this one connects
    // nothing.
    ui::Nib::registerView<HoldingCell>("HoldingCell", [](HoldingCell&, ui::SceneBuilder&) { });
    EXPECT_THROW(
        {
            try {
                ui::Nib::load<HoldingCell>("HoldingCell");
            } catch (ui::OutletError const& error) {
                EXPECT_NE(std::string(error.what()).find("HoldingCell: outlet folioLabel is not connected"), std::string::npos) << error.what();
                // Thrown on after the message is checked, since EXPECT_THROW has to see the
                // exception itself to judge its type.
                throw;
            }
        },
        ui::OutletError);
}

}
