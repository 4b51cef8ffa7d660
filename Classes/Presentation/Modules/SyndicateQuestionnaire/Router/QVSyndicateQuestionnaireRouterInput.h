#pragma once

class QVSyndicateQuestionnaireRouterInput {
public:
    virtual ~QVSyndicateQuestionnaireRouterInput() = default;

    // Dismisses the presented questionnaire, animated.
    virtual void closeModule() = 0;
};
