/*
 * Declares one object that stands on four sides of the picture step: module input, view output,
 * interactor output and photo picker output. Its state is the biography being filled in and the id
 * of the current step. Input from the view or the picker changes the biography, and the
 * interactor's answers come back to the same object.
 */
#pragma once

#include "Classes/Presentation/Modules/ImagePicker/QVImagePickerModuleOutput.h"
#include "Classes/Presentation/Modules/ProfileImage/Interactor/QVProfileImageInteractorOutput.h"
#include "Classes/Presentation/Modules/ProfileImage/Presenter/QVProfileImageModuleInput.h"
#include "Classes/Presentation/Modules/ProfileImage/View/QVProfileImageViewOutput.h"

#include <memory>
#include <optional>
#include <string>

class QVBiography;
class QVProfileImageInteractorInput;
class QVProfileImageRouterInput;
class QVProfileImageViewInput;

// The wizard's picture page: a photo from the picker and a biography, both needed before the
// forward button works; the post opens the server's next step, none ends the wizard. Main thread
// only.
class QVProfileImagePresenter final : public QVProfileImageModuleInput,
                                      public QVProfileImageViewOutput,
                                      public QVProfileImageInteractorOutput,
                                      public QVImagePickerModuleOutput,
                                      public std::enable_shared_from_this<QVProfileImagePresenter> {
public:
    // Weak because the view controller owns this presenter through its output; an owning pointer
    // here would keep both alive forever.
    std::weak_ptr<QVProfileImageViewInput> view;
    std::shared_ptr<QVProfileImageInteractorInput> interactor;
    std::shared_ptr<QVProfileImageRouterInput> router;
    // The same object is passed to the interactor for checking and sending, so a change made here
    // is what the next check or update sees. Null until configureModule or the first input creates
    // it.
    std::shared_ptr<QVBiography> biography;
    // Empty until updateStep is called, and read when the member skips.
    std::optional<std::string> step;

    void updateStep(const std::string& stepID) override { step = stepID; }
    void configureModule() override;

    void didTriggerViewReadyEvent() override;
    void didRequestSkip() override;
    void didRequestNextStep() override;
    void didRequestRetry() override;
    void didRequestImageSelection() override;
    void didSetBiography(const std::string& text) override;

    void didUpdateBiographyWithNextStepID(const std::optional<std::string>& nextStepID) override;
    void didFailToUpdateBiographyWithError(const QVError& error) override;
    void didValidateBiography() override;
    void didFailBiographyValidation() override;

    void moduleImagePickerDidSelectImage(const std::shared_ptr<platform::ModuleInput>& module,
                                         const platform::Image& image) override;

private:
    // Gives a biography that is ready to write to, creating it if needed; use it for writes
    // instead of dereferencing the field.
    QVBiography& ensuredBiography();
    // Call after each change to the biography, since the forward button follows from the answer.
    void validate();
};
