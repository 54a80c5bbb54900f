// The image picker: full screen, so the screen under it leaves and comes back; a pick or a
// cancel reaches the delegate once; the camera is there only when said so.
#include "RecordingScreen.h"

#include "platform/ui/AlertAction.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/ui/Testing.h"
#include "platform/ui/Window.h"
#include "tests/support/ManualClockScope.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

// Both callbacks record the call and then dismiss the picker through the reference they are given.
// That lets a test check the record and the picker's absence after one driver call.
class Picking : public ui::ImagePickerControllerDelegate {
public:
    void didFinishPickingMediaWithInfo(ui::ImagePickerController& picker, ui::ImagePickerMediaInfo const& info) override
    {
        picked.push_back(info.originalImage);
        picker.dismiss(true);
    }
    void imagePickerControllerDidCancel(ui::ImagePickerController& picker) override
    {
        ++cancels;
        picker.dismiss(true);
    }
    std::vector<std::shared_ptr<ui::Image>> picked;
    int cancels = 0;
};

class ImagePicker : public ::testing::Test {
protected:
    ImagePicker()
    {
        window.setRootViewController(screen);
        window.makeKeyAndVisible();
        driver.settle();
        // Showing the window has already logged the screen's load and first appearance; dropping
        // those lets a test compare the whole log with what the picker caused.
        log->clear();
    }
    // Availability is static, so a camera switched on in one test would still be on in the next;
    // theCameraIsMissingUntilSaidOtherwise counts on starting without one.
    ~ImagePicker() override { ui::ImagePickerController::setSourceTypeAvailable(ui::ImagePickerControllerSourceType::Camera, false); }

    // Sets the delegate before presenting and settles, so the animated presentation is over and
    // its callbacks are logged by the time the picker is returned.
    std::shared_ptr<ui::ImagePickerController> present()
    {
        auto picker = std::make_shared<ui::ImagePickerController>();
        picker->delegate = delegate;
        screen->present(picker, true);
        driver.settle();
        return picker;
    }

    // Members are built in this order and destroyed in reverse: the clock outlives the window and
    // driver, the driver needs the window first, and the screen needs the log.
    test::ManualClockScope clock;
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    ui::Window window;
    ui::testing::Driver driver { window };
    std::shared_ptr<RecordingScreen> screen = makeScreen("Screen", log);
    std::shared_ptr<Picking> delegate = std::make_shared<Picking>();
};

TEST_F(ImagePicker, theCameraIsMissingUntilSaidOtherwise)
{
    using Source = ui::ImagePickerControllerSourceType;
    EXPECT_FALSE(ui::ImagePickerController::isSourceTypeAvailable(Source::Camera));
    EXPECT_TRUE(ui::ImagePickerController::isSourceTypeAvailable(Source::PhotoLibrary));
    ui::ImagePickerController::setSourceTypeAvailable(Source::Camera, true);
    EXPECT_TRUE(ui::ImagePickerController::isSourceTypeAvailable(Source::Camera));
    ui::ImagePickerController::setSourceTypeAvailable(Source::PhotoLibrary, false);
    EXPECT_TRUE(ui::ImagePickerController::isSourceTypeAvailable(Source::PhotoLibrary)) << "the library is always there";
}

TEST_F(ImagePicker, aPickReachesTheDelegateOnceAndTheScreenUnderItComesBack)
{
    auto picker = present();
    EXPECT_EQ(driver.imagePicker(), picker.get());
    EXPECT_EQ(*log, (Events { "Screen.willDisappear", "Screen.didDisappear" })) << "full screen, unlike an alert";
    EXPECT_FALSE(driver.pickImage(nullptr)) << "no picture, no pick";
    auto image = ui::Image::filled({ 8, 4 }, ui::Color::white());
    EXPECT_TRUE(driver.pickImage(image));
    ASSERT_EQ(delegate->picked.size(), 1u);
    EXPECT_EQ(delegate->picked[0], image);
    EXPECT_EQ(driver.imagePicker(), nullptr);
    EXPECT_EQ(log->back(), "Screen.didAppear");
    // The driver no longer finds a picker, so the closed one is asked directly through the test's
    // own pointer; neither a second pick nor a late cancel gets through to the delegate.
    EXPECT_FALSE(picker->finishPicking(image)) << "once only";
    EXPECT_FALSE(picker->cancel());
    EXPECT_EQ(delegate->picked.size(), 1u);
}

TEST_F(ImagePicker, aCancelIsToldAndAnActionSheetLeavesTheScreenAlone)
{
    auto sheet = std::make_shared<ui::AlertController>("", "Upload", ui::AlertControllerStyle::ActionSheet);
    sheet->addAction(std::make_shared<ui::AlertAction>("Dismiss", ui::AlertActionStyle::Cancel));
    screen->present(sheet, true);
    driver.settle();
    driver.tapAlertAction("Dismiss");
    EXPECT_TRUE(log->empty()) << "a sheet runs no appearance callbacks";

    // The returned pointer is dropped here: the presentation itself keeps the picker alive until
    // the cancel.
    present();
    EXPECT_TRUE(driver.cancelImagePicker());
    EXPECT_EQ(delegate->cancels, 1);
    EXPECT_EQ(driver.imagePicker(), nullptr);
    // With no picker up there is nothing to cancel, so the driver answers false.
    EXPECT_FALSE(driver.cancelImagePicker());

    // Without a delegate of its own the picker closes itself on cancel.
    auto bare = std::make_shared<ui::ImagePickerController>();
    screen->present(bare, true);
    driver.settle();
    EXPECT_TRUE(driver.tap("imagePickerCancel"));
    EXPECT_EQ(driver.imagePicker(), nullptr);
}

}
