/*
 * Declares the parts of the questionnaire module and the two assemblies they draw on; forward
 * declarations are enough, since only shared pointers to these classes appear here.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVAnalytics;
class QVServices;
class QVSyndicateQuestionnaireInteractor;
class QVSyndicateQuestionnairePresenter;
class QVSyndicateQuestionnaireRouter;
class QVSyndicateQuestionnaireViewController;

// Builds the questionnaire module around the screen its storyboard makes.
class QVSyndicateQuestionnaireAssembly final : public QVScreenAssembly {
public:
    // The injections dereference both fields without a test, so they have to be set before a part
    // is built.
    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;

    std::shared_ptr<QVSyndicateQuestionnaireViewController> viewSyndicateQuestionnaireModule();
    std::shared_ptr<QVSyndicateQuestionnaireInteractor> interactorSyndicateQuestionnaireModule();
    std::shared_ptr<QVSyndicateQuestionnairePresenter> presenterSyndicateQuestionnaireModule();
    std::shared_ptr<QVSyndicateQuestionnaireRouter> routerSyndicateQuestionnaireModule();

protected:
    void declare() override;
};
