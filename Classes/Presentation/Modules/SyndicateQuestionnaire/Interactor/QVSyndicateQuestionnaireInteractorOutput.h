/*
 * The interactor has no results to report, so this has no callbacks.
 */
#pragma once

class QVSyndicateQuestionnaireInteractorOutput {
public:
    virtual ~QVSyndicateQuestionnaireInteractorOutput() = default;
};
