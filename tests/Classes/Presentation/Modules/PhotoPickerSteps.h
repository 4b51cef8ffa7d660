/*
 * Steps for tests that go through the photo picker: fill the photo library, wait until the picker
 * can be used, then press Done. A SeededPhotoLibrary has to exist before the picker opens and stay
 * alive while it is in use, because it works on the shared library and camera. The result of
 * shownPicker can go straight into confirmPhoto, which accepts null.
 */
#pragma once

#include "Classes/Presentation/Modules/ImagePicker/View/QVImagePickerViewController.h"
#include "Kit/KVBImagePickerController/Classes/KVBImagePickerViewController.h"
#include "Kit/KVBImagePickerController/Classes/Views/PhotoViews/PhotoLibraryView/ImagePickerPhotoLibraryView.h"
#include "Platform/Device/Camera.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Device/SamplePhotoLibrary.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/NavigationItem.h"
#include "tests/support/MainLoop.h"

#include <memory>

namespace pickertest {

// The device's photo library holds the front ends' sample photos and may be read; emptied again
// at the end.
class SeededPhotoLibrary {
public:
    SeededPhotoLibrary() {
        auto& library = platform::PhotoLibrary::shared();
        // Comes first because it empties the library and would take the seeded photos with it.
        library.reset();
        library.setAuthorizationStatus(platform::MediaAuthorizationStatus::Authorized);
        platform::Camera::shared().setAuthorizationStatus(
            platform::MediaAuthorizationStatus::Authorized);
        platform::SamplePhotoLibrary::seed(library);
    }
    ~SeededPhotoLibrary() {
        platform::PhotoLibrary::shared().reset();
        platform::Camera::shared().reset();
    }
    // A copy would reset the shared library and camera when destroyed, while the first object
    // still counts on them.
    SeededPhotoLibrary(const SeededPhotoLibrary&) = delete;
    SeededPhotoLibrary& operator=(const SeededPhotoLibrary&) = delete;
};

// The photo picker the presenting controller shows, once its library page shows a photo.
inline std::shared_ptr<QVImagePickerViewController>
shownPicker(const std::shared_ptr<platform::ViewController>& presenting) {
    std::shared_ptr<QVImagePickerViewController> picker;
    // The picker is looked up anew on each pass. The tests run from left to right, so nothing is
    // asked of a null picker or of one still being presented.
    const bool shown = qvtest::runMainLoopUntil([&] {
        picker = std::dynamic_pointer_cast<QVImagePickerViewController>(
            presenting->presentedViewController());
        return picker && !picker->isBeingPresented() &&
               picker->KVBImagePickerController::viewController()
                   ->photoLibraryView()
                   ->image()
                   .has_value() &&
               picker->KVBImagePickerController::viewController()
                   ->navigationItem()
                   ->rightBarButtonItem();
    });
    // After a timeout picker may still point to one that is not ready, so shown decides the
    // result.
    return shown ? picker : nullptr;
}

// Confirms the photo the library page shows with the picker's Done.
inline bool confirmPhoto(const std::shared_ptr<QVImagePickerViewController>& picker) {
    // A null picker or a missing button gives false; true says only that the button's action was
    // sent.
    if (!picker) return false;
    auto done =
        picker->KVBImagePickerController::viewController()->navigationItem()->rightBarButtonItem();
    if (!done) return false;
    done->sendAction();
    return true;
}

} // namespace pickertest
