/*
 * Keeps one picker screen and hands its settings straight to it, storing only a weak reference to
 * the delegate. Every access goes through the getter that makes the screen, so settings can be
 * changed before the screen is shown.
 */
#include "Kit/KVBImagePickerController/Classes/KVBImagePickerController.h"

#include "Kit/KVBImagePickerController/Classes/KVBImagePickerControllerDelegate.h"
#include "Kit/KVBImagePickerController/Classes/KVBImagePickerViewController.h"

KVBImagePickerController::KVBImagePickerController() = default;

KVBImagePickerController::~KVBImagePickerController() = default;

std::shared_ptr<KVBImagePickerViewController> KVBImagePickerController::viewController() {
    if (!controller_) controller_ = std::make_shared<KVBImagePickerViewController>();
    return controller_;
}

void KVBImagePickerController::setDelegate(
    const std::shared_ptr<KVBImagePickerControllerDelegate>& delegate) {
    delegate_ = delegate;
    // The one delegate object implements both interfaces, so it is converted to each base: the
    // navigation controller gets one, the screen the other.
    NavigationController::setDelegate(std::weak_ptr<platform::NavigationControllerDelegate>(
        std::shared_ptr<platform::NavigationControllerDelegate>(delegate)));
    viewController()->setDelegate(std::shared_ptr<KVBImagePickerViewControllerDelegate>(delegate));
}

platform::Size KVBImagePickerController::fitSize() {
    return viewController()->imageSize();
}

void KVBImagePickerController::setFitSize(platform::Size size) {
    viewController()->setImageSize(size);
}

bool KVBImagePickerController::shouldShowMask() {
    return viewController()->showMask();
}

void KVBImagePickerController::setShouldShowMask(bool show) {
    viewController()->setShowMask(show);
}
