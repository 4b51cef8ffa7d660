/*
 * Drives the picture step by gathering a photo and a text in one biography object and having the
 * interactor check it after every change. The check's answer switches the forward button. Pressing
 * forward sends the same object, and the reply either opens the next step through the router or
 * shows an error. The view is locked afresh for each use, since it may be gone by the time a reply
 * arrives.
 */
#include "Classes/Presentation/Modules/ProfileImage/Presenter/QVProfileImagePresenter.h"

#include "Classes/BusinessLogic/Models/Wizard/QVBiography.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/ProfileImage/Interactor/QVProfileImageInteractorInput.h"
#include "Classes/Presentation/Modules/ProfileImage/Router/QVProfileImageRouterInput.h"
#include "Classes/Presentation/Modules/ProfileImage/View/QVProfileImageViewInput.h"
#include "Platform/Net/URLError.h"
#include "Platform/UI/Image.h"

// Starts from an empty biography, dropping a photo or text collected earlier.
void QVProfileImagePresenter::configureModule() {
    biography = std::make_shared<QVBiography>();
}

// Creates the biography on first use, so input is kept even if configureModule has not run.
QVBiography& QVProfileImagePresenter::ensuredBiography() {
    if (!biography) biography = std::make_shared<QVBiography>();
    return *biography;
}

// The interactor answers before this call returns, through didValidateBiography or
// didFailBiographyValidation.
void QVProfileImagePresenter::validate() {
    QVRequired(*this, interactor, "interactor").validateBiography(biography);
}

void QVProfileImagePresenter::didTriggerViewReadyEvent() {
    if (auto shown = view.lock()) shown->setupInitialState();
}

void QVProfileImagePresenter::didRequestSkip() {
    // Without a step there is nothing to skip, so the interactor is not asked and the router is
    // given an empty id.
    auto next = step ? QVRequired(*this, interactor, "interactor").skipStep(*step) : std::nullopt;
    QVRequired(*this, router, "router").openModuleWithID(next);
}

void QVProfileImagePresenter::didRequestNextStep() {
    // Loading starts before the request goes out, so a reply that came at once would still find it
    // running and could end it.
    if (auto shown = view.lock()) shown->showNextStepLoading();
    QVRequired(*this, interactor, "interactor").updateBiography(biography);
}

// Clears the error state without sending again; the member presses forward for that.
void QVProfileImagePresenter::didRequestRetry() {
    if (auto shown = view.lock()) shown->dismissError();
}

void QVProfileImagePresenter::didRequestImageSelection() {
    QVRequired(*this, router, "router")
        .openImagePickerModuleWithOutput(
            std::static_pointer_cast<QVImagePickerModuleOutput>(shared_from_this()));
}

void QVProfileImagePresenter::didSetBiography(const std::string& text) {
    // Clearing the field stores an empty string rather than no value; validation rejects both.
    ensuredBiography().biography = text;
    validate();
}

void QVProfileImagePresenter::didUpdateBiographyWithNextStepID(
    const std::optional<std::string>& nextStepID) {
    if (auto shown = view.lock()) shown->finishNextStepLoading();
    QVRequired(*this, router, "router").openModuleWithID(nextStepID);
}

// A request the errors handler took over was answered to the member by that handler.
void QVProfileImagePresenter::didFailToUpdateBiographyWithError(const QVError& error) {
    auto shown = view.lock();
    if (!shown) return;
    // Loading ends before the cancellation check, so a cancelled request does not leave the
    // toolbar busy.
    shown->finishNextStepLoading();
    if (error.is(platform::kURLErrorDomain, platform::kURLErrorCancelled)) return;
    shown->showInfoAlertWithTitleMessage("", error.localizedDescription());
    // The button stays off after a failure until a retry or a change that passes validation turns
    // it on again.
    shown->setNextStepEnabled(false);
}

void QVProfileImagePresenter::didValidateBiography() {
    if (auto shown = view.lock()) shown->setNextStepEnabled(true);
}

void QVProfileImagePresenter::didFailBiographyValidation() {
    if (auto shown = view.lock()) shown->setNextStepEnabled(false);
}

void QVProfileImagePresenter::moduleImagePickerDidSelectImage(
    const std::shared_ptr<platform::ModuleInput>&, const platform::Image& image) {
    // The image is stored before validate runs, because the check reads the stored biography and
    // not the argument.
    ensuredBiography().image = std::make_shared<platform::Image>(image);
    if (auto shown = view.lock()) shown->setProfileImage(image);
    validate();
}
