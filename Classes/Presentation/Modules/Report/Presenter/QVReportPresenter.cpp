/*
 * Runs the report screen between view, interactor and router. The object to report is stored in
 * the state by configureModuleWithObject, which has to happen before the send button is used,
 * because sending reads it from there. Text changes switch the button, a press starts the request,
 * and the interactor's answer ends the loading state.
 */
#include "Classes/Presentation/Modules/Report/Presenter/QVReportPresenter.h"

#include "Classes/BusinessLogic/Models/States/Report/QVReportState.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Report/Interactor/QVReportInteractorInput.h"
#include "Classes/Presentation/Modules/Report/QVReportModuleOutput.h"
#include "Classes/Presentation/Modules/Report/Router/QVReportRouterInput.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewInput.h"

void QVReportPresenter::setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) {
    // An output of another type casts to null, which leaves moduleOutput empty, and the host is
    // then not told of the report.
    moduleOutput = std::dynamic_pointer_cast<QVReportModuleOutput>(output);
}

void QVReportPresenter::configureModuleWithObject(const std::shared_ptr<QVFeedObject>& object) {
    QVRequired(*this, state, "state").object = object;
}

void QVReportPresenter::didTriggerViewReadyEvent() {
    if (auto screen = view.lock()) screen->setupInitialState();
}

void QVReportPresenter::didTriggerCancelButton() {
    QVRequired(*this, router, "router").close();
}

void QVReportPresenter::didChangeTextTo(const std::string& text) {
    auto screen = view.lock();
    if (!screen) return;
    // Only the length counts: a single space enables the button, and deleting it disables the
    // button again.
    if (text.empty())
        screen->disableSendButton();
    else
        screen->enableSendButton();
}

void QVReportPresenter::didTriggerSendButtonWithText(const std::string& text) {
    // Loading starts before the request, so even an answer that came at once would find it running
    // and could end it.
    if (auto screen = view.lock()) screen->showLoading();
    QVRequired(*this, interactor, "interactor")
        .sendReportWithReasonForObject(text, QVRequired(*this, state, "state").object);
}

void QVReportPresenter::didSendReport() {
    if (auto screen = view.lock()) screen->hideLoading();
    // The host is told before the router closes the screen, while the view that owns this
    // presenter is still in place.
    if (auto output = moduleOutput.lock()) output->didReportObject(state->object);
    QVRequired(*this, router, "router").close();
}

void QVReportPresenter::didFailToSendReportWithError(const QVError& error) {
    // A failure leaves the screen open with its text untouched, so the user can send again;
    // without a view there is nobody to tell.
    auto screen = view.lock();
    if (!screen) return;
    screen->hideLoading();
    screen->showInfoAlertWithTitleMessage("", error.localizedDescription());
}
