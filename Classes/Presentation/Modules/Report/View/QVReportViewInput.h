/*
 * Commands from the presenter to the report screen; setupInitialState has to come first, because
 * it creates the views the others change.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

class QVReportViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void enableSendButton() = 0;
    virtual void disableSendButton() = 0;
};
