/*
 * Router of the questionnaire, whose one move is to close it.
 */
#pragma once

#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Router/QVSyndicateQuestionnaireRouterInput.h"

#include <memory>

namespace platform {
class TransitionHandler;
}

class QVSyndicateQuestionnaireRouter final : public QVSyndicateQuestionnaireRouterInput {
public:
    /* Weak, so the router doesn't keep its screen alive. */
    std::weak_ptr<platform::TransitionHandler> transitionHandler;

    void closeModule() override;
};
