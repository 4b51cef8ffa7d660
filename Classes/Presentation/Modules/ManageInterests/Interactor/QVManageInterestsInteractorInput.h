/*
 * The requests the presenter makes about the member and the tags; those declared here return
 * nothing and are answered through the interactor's output.
 */
#pragma once

#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractorInput.h"

#include <memory>
#include <vector>

class QVTag;

class QVManageInterestsInteractorInput : public QVSignupBaseInteractorInput {
public:
    virtual void fetchUser() = 0;
    virtual void fetchTagGroups() = 0;
    virtual void updateAccountTags(const std::vector<std::shared_ptr<QVTag>>& tags) = 0;
    virtual void setSignUpWizardTags(const std::vector<std::shared_ptr<QVTag>>& tags) = 0;
};
