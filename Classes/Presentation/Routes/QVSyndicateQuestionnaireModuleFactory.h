#pragma once

#include "Platform/Navigation/ModuleFactory.h"

// The syndicate questionnaire's module: the initial scene of its storyboard, loaded anew for
// every opening.
class QVSyndicateQuestionnaireModuleFactory final : public platform::ModuleFactory {
public:
    static constexpr const char* kStoryboardName = "SyndicateQuestionnaire";

    std::shared_ptr<platform::ViewController> instantiateModuleTransitionHandler() override;
};
