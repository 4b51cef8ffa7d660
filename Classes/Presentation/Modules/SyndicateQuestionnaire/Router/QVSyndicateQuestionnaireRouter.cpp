/*
 * Closes the questionnaire, animated, through its handler; once the handler is gone, the call does
 * nothing.
 */
#include "Classes/Presentation/Modules/SyndicateQuestionnaire/Router/QVSyndicateQuestionnaireRouter.h"

#include "Platform/Navigation/TransitionHandler.h"

void QVSyndicateQuestionnaireRouter::closeModule() {
    if (auto handler = transitionHandler.lock()) handler->closeCurrentModule(true);
}
