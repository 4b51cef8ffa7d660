/*
 * Sets the kit's picker up when its view loads, and forwards the kit's delegate call to the
 * presenter.
 */
#include "Classes/Presentation/Modules/ImagePicker/View/QVImagePickerViewController.h"

#include "Classes/Presentation/Modules/ImagePicker/View/QVImagePickerViewOutput.h"

void QVImagePickerViewController::viewDidLoad() {
    KVBImagePickerController::viewDidLoad();
    // The controller is its own delegate; the cast turns the kit's shared pointer to it back into
    // this class, which implements the delegate interface.
    setDelegate(std::dynamic_pointer_cast<QVImagePickerViewController>(sharedController()));
    setFitSize({kFitSide, kFitSide});
    // Told last, so the delegate and the fit size are in place when the presenter answers.
    if (output) output->didTriggerViewReadyEvent();
}

void QVImagePickerViewController::imagePickerControllerDidSelectImage(
    KVBImagePickerViewController&, const platform::Image& image) {
    if (output) output->didSelectImage(image);
}
