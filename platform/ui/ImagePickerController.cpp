/*
 * Runs a picker that ends once, with a picture or a cancel, and tells its delegate which. Both
 * endings pass through the same finished flag, which is never reset, so a new pick needs a new
 * picker. The Cancel button built in loadView takes the same path as a call to cancel().
 */
#include "platform/ui/ImagePickerController.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {

// Shared by the whole process and kept until set again, so a test that turns the camera on affects
// those after it.
bool& cameraAvailable()
{
    static bool available = false;
    return available;
}

}

ImagePickerControllerDelegate::~ImagePickerControllerDelegate() = default;
void ImagePickerControllerDelegate::didFinishPickingMediaWithInfo(ImagePickerController&, ImagePickerMediaInfo const&) { }
void ImagePickerControllerDelegate::imagePickerControllerDidCancel(ImagePickerController& picker) { picker.dismiss(true); }

ImagePickerController::ImagePickerController() = default;
ImagePickerController::~ImagePickerController() = default;

bool ImagePickerController::isSourceTypeAvailable(ImagePickerControllerSourceType sourceType)
{
    return sourceType != ImagePickerControllerSourceType::Camera || cameraAvailable();
}

void ImagePickerController::setSourceTypeAvailable(ImagePickerControllerSourceType sourceType, bool available)
{
    // The library is always there; only the camera depends on the device.
    if (sourceType == ImagePickerControllerSourceType::Camera)
        cameraAvailable() = available;
}

bool ImagePickerController::finishPicking(std::shared_ptr<Image> image)
{
    if (isFinished_ || !image)
        return false;
    // Set before the delegate runs, so a finish or cancel called from inside the callback returns
    // false.
    isFinished_ = true;
    // Keep the picker alive through the delegate's dismissal.
    auto self = shared_from_this();
    if (auto given = delegate.lock())
        given->didFinishPickingMediaWithInfo(*this, { image, image });
    return true;
}

bool ImagePickerController::cancel()
{
    if (isFinished_)
        return false;
    isFinished_ = true;
    auto self = shared_from_this();
    // The delegate is held weakly and may be gone; the picker then dismisses itself, as the
    // default delegate method would.
    if (auto given = delegate.lock())
        given->imagePickerControllerDidCancel(*this);
    else
        dismiss(true);
    return true;
}

void ImagePickerController::loadView()
{
    auto root = std::make_shared<View>(Window::mainScreenBounds());
    root->name = "imagePicker";
    root->setBackgroundColor(Color::black());
    auto title = std::make_shared<Label>(Rect { 16, 60, root->bounds().size.width - 32, 30 });
    title->name = "imagePickerTitle";
    title->setTextColor(Color::white());
    // Read once, while the view is built, so sourceType has to be set before then.
    title->setText(sourceType == ImagePickerControllerSourceType::Camera ? "Camera" : "Photos");
    root->addSubview(title);
    auto cancelButton = std::make_shared<Button>(ButtonType::System);
    cancelButton->name = "imagePickerCancel";
    cancelButton->setFrame({ 16, root->bounds().size.height - 80, 100, 44 });
    cancelButton->setTitle("Cancel", ControlState::Normal);
    cancelButton->setTitleColor(Color::white(), ControlState::Normal);
    // Captures a bare `this`: a shared pointer held by a button in the picker's own view would
    // form a cycle and keep the picker alive.
    cancelButton->addTarget(ControlEvent::TouchUpInside, [this] { cancel(); });
    root->addSubview(cancelButton);
    setView(std::move(root));
}

}
