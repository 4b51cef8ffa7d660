#pragma once

#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Size.h"

#include <memory>

class KVBImagePickerControllerDelegate;
class KVBImagePickerViewController;

// The photo picker as presented: a navigation controller whose only controller is the picker's
// screen, to which it passes the fit size, the mask setting and its delegate. It neither presents
// nor dismisses itself: the screen's Cancel dismisses it, and after a photo the client does.
// Main thread only.
class KVBImagePickerController : public platform::NavigationController {
public:
    // Subclasses are made the same way, with their own type.
    template <class T = KVBImagePickerController> static std::shared_ptr<T> create() {
        auto controller = std::make_shared<T>();
        controller->setViewControllers({controller->KVBImagePickerController::viewController()},
                                       false);
        return controller;
    }

    KVBImagePickerController();
    ~KVBImagePickerController() override;

    // The screen, made on first use.
    std::shared_ptr<KVBImagePickerViewController> viewController();

    std::shared_ptr<KVBImagePickerControllerDelegate> delegate() const { return delegate_.lock(); }
    // Becomes the navigation delegate and the screen's delegate.
    void setDelegate(const std::shared_ptr<KVBImagePickerControllerDelegate>& delegate);
    // The screen's fit size: only its width counts, zero keeps the photo's own scale.
    platform::Size fitSize();
    void setFitSize(platform::Size size);
    bool shouldShowMask();
    void setShouldShowMask(bool show);

private:
    std::shared_ptr<KVBImagePickerViewController> controller_;
    std::weak_ptr<KVBImagePickerControllerDelegate> delegate_;
};
