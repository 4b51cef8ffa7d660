#pragma once

#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Interactor/QVSyndicateQuestionnaireInteractorOutput.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Presenter/QVSyndicateQuestionnaireModuleInput.h"
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/View/QVSyndicateQuestionnaireViewOutput.h"

#include <memory>
#include <string_view>

class QVSyndicateQuestionnaireInteractorInput;
class QVSyndicateQuestionnaireModuleOutput;
class QVSyndicateQuestionnaireRouterInput;
class QVSyndicateQuestionnaireViewInput;

// The questionnaire's pages load until the web site reaches its syndicates list (done: the
// module closes and tells its output) or its alternative sign-in page (the module closes and
// signs the member out). Only pages of the service's own web site count, and only they get the
// member's session.
class QVSyndicateQuestionnairePresenter final
    : public QVSyndicateQuestionnaireModuleInput,
      public QVSyndicateQuestionnaireViewOutput,
      public QVSyndicateQuestionnaireInteractorOutput,
      public std::enable_shared_from_this<QVSyndicateQuestionnairePresenter> {
public:
    static constexpr std::string_view kFinishedPathSuffix = "/syndicates";
    static constexpr std::string_view kLoginPathSuffix = "/account/login-alt";

    std::weak_ptr<QVSyndicateQuestionnaireViewInput> view;
    std::shared_ptr<QVSyndicateQuestionnaireInteractorInput> interactor;
    std::shared_ptr<QVSyndicateQuestionnaireRouterInput> router;
    std::weak_ptr<QVSyndicateQuestionnaireModuleOutput> moduleOutput;

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override;
    void configureModule() override {}

    void didTriggerViewReadyEvent() override;
    bool handleRequest(const platform::WebViewRequest& request) override;
    void didFailToLoadWithError(const QVError& error) override;

private:
    void loadQuestionnaire();
};
