#pragma once

#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Interactor/QVSyndicateQuestionnaireInteractorInput.h"

#include <memory>
#include <string>

class QVAuthorizationService;
class QVSessionStorage;
class QVSyndicateQuestionnaireInteractorOutput;

// The questionnaire's pages carry the member's session headers, the credentials among them only
// where the credential rule lets them go: to the web site, over https or to this machine.
class QVSyndicateQuestionnaireInteractor final : public QVSyndicateQuestionnaireInteractorInput {
public:
    static constexpr const char* kQuestionnairePath =
        "/mobile/popup/syndicate-questionnaire/step1/";

    std::weak_ptr<QVSyndicateQuestionnaireInteractorOutput> output;
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVAuthorizationService> authorizationService;
    std::string webBaseURLString;

    std::optional<platform::WebViewRequest> questionnaireRequest() override;
    std::optional<platform::WebViewRequest> requestWithURL(const platform::URL& url) override;
    bool isOnWebSite(const platform::URL& url) const override;
    void logout() override;
};
