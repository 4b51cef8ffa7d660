/*
 * Joins three roles in one object: it is the kit's picker, the delegate that receives the picker's
 * result, and the transition handler type through which a router can close it. A picked photo
 * arrives at the delegate method and leaves through the output.
 */
#pragma once

#include "Classes/Presentation/Modules/ImagePicker/View/QVImagePickerViewInput.h"
#include "Kit/KVBImagePickerController/Classes/KVBImagePickerController.h"
#include "Kit/KVBImagePickerController/Classes/KVBImagePickerControllerDelegate.h"
#include "Kit/KVBImagePickerController/Classes/KVBImagePickerViewController.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"

#include <memory>

class QVImagePickerViewOutput;

// The kit's photo picker as a module: cut to 640 × 640 under the round mask, portrait only. Made
// with KVBImagePickerController::create<QVImagePickerViewController>(). Main thread only.
class QVImagePickerViewController final : public KVBImagePickerController,
                                          public KVBImagePickerControllerDelegate,
                                          public platform::ViewControllerTransitionHandler,
                                          public QVImagePickerViewInput {
public:
    // Used for both sides of the fit size, which keeps the target square.
    static constexpr double kFitSide = 640;

    // Strong, so the presenter lives at least as long as the screen; the presenter points back
    // weakly.
    std::shared_ptr<QVImagePickerViewOutput> output;

    void viewDidLoad() override;
    // Rotation stays on, but the mask below leaves portrait as the one orientation offered.
    bool shouldAutorotate() const override { return true; }
    platform::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return platform::InterfaceOrientationMask::Portrait;
    }

    // Nothing is left to do here: viewDidLoad finishes the setup before it reports that the view
    // is ready.
    void setupInitialState() override {}

    void imagePickerControllerDidSelectImage(KVBImagePickerViewController& controller,
                                             const platform::Image& image) override;
};
