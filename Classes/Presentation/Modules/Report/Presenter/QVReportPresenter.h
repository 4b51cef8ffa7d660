#pragma once

#include "Classes/Presentation/Modules/Report/Interactor/QVReportInteractorOutput.h"
#include "Classes/Presentation/Modules/Report/Presenter/QVReportModuleInput.h"
#include "Classes/Presentation/Modules/Report/View/QVReportViewOutput.h"

#include <memory>

class QVReportInteractorInput;
class QVReportModuleOutput;
class QVReportRouterInput;
class QVReportState;
class QVReportViewInput;

// The report screen: a reason may be sent once it is not empty; the host hears of the report only
// after the server accepted it, and the screen then closes.
class QVReportPresenter final : public QVReportModuleInput,
                                public QVReportViewOutput,
                                public QVReportInteractorOutput {
public:
    std::weak_ptr<QVReportViewInput> view;
    std::shared_ptr<QVReportInteractorInput> interactor;
    std::shared_ptr<QVReportRouterInput> router;
    std::weak_ptr<QVReportModuleOutput> moduleOutput;
    std::shared_ptr<QVReportState> state;

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModuleWithObject(const std::shared_ptr<QVFeedObject>& object) override;

    void didTriggerViewReadyEvent() override;
    void didTriggerCancelButton() override;
    void didChangeTextTo(const std::string& text) override;
    void didTriggerSendButtonWithText(const std::string& text) override;

    void didSendReport() override;
    void didFailToSendReportWithError(const QVError& error) override;
};
