// ImagePickerController.h - the camera or photo-library picker: a person picks a picture or cancels.
#pragma once

#include "platform/ui/ViewController.h"

#include <memory>

namespace ui {

class Image;

enum class ImagePickerControllerSourceType { PhotoLibrary, Camera, SavedPhotosAlbum };

/// What a finished pick hands over: the picture as taken or chosen, and the cropped one when
/// editing was allowed (this stand-in crops nothing, so both are the same picture).
struct ImagePickerMediaInfo {
    std::shared_ptr<Image> originalImage;
    std::shared_ptr<Image> editedImage;
};

class ImagePickerControllerDelegate {
public:
    virtual ~ImagePickerControllerDelegate();
    /// The person picked a picture; the picker does not dismiss itself, the delegate does.
    virtual void didFinishPickingMediaWithInfo(ImagePickerController& picker, ImagePickerMediaInfo const& info);
    /// The person cancelled. Without an override the picker dismisses itself, as on the platform.
    virtual void imagePickerControllerDidCancel(ImagePickerController& picker);
};

/// Stands in for the platform image picker, presented full screen. Nothing is captured or read
/// here: a test (through the driver) or the presenter (a file the person chose in the browser)
/// finishes it with a picture, or cancels it. This host has no camera unless a test says so.
class ImagePickerController : public ViewController {
public:
    ImagePickerController();
    ~ImagePickerController() override;

    /// Photo library and saved album: available; camera: not, until set.
    static bool isSourceTypeAvailable(ImagePickerControllerSourceType sourceType);
    static void setSourceTypeAvailable(ImagePickerControllerSourceType sourceType, bool available);

    ImagePickerControllerSourceType sourceType = ImagePickerControllerSourceType::PhotoLibrary;
    bool allowsEditing = false;
    std::weak_ptr<ImagePickerControllerDelegate> delegate;

    /// The person picked `image`; tells the delegate. False (and nothing told) without an
    /// image, or once the picker has finished or been cancelled.
    bool finishPicking(std::shared_ptr<Image> image);
    /// The person cancelled; tells the delegate. False once finished or cancelled.
    bool cancel();
    bool isFinished() const { return isFinished_; }

    void loadView() override;

private:
    bool isFinished_ = false;
};

}
