/*
 * Lets the presenter switch the e-mail page between its idle, loading and finished looks.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

class QVLoginEmailViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void setupLoadingState() = 0;
    virtual void setupFinalState() = 0;
};
