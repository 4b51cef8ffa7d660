#pragma once

#include "Classes/Presentation/Modules/ManageInterests/Interactor/QVManageInterestsInteractorInput.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractor.h"

#include <memory>

class QVAccountService;
class QVManageInterestsInteractorOutput;
class QVTagsService;

// Reads the member and the tag catalogue and saves the chosen tags, to the profile or as the
// wizard's step. Each answer reaches the output once, on the main queue.
class QVManageInterestsInteractor final : public QVSignupBaseInteractor,
                                          public QVManageInterestsInteractorInput {
public:
    std::weak_ptr<QVManageInterestsInteractorOutput> output;
    std::shared_ptr<QVTagsService> tagsService;
    std::shared_ptr<QVAccountService> accountService;

    std::optional<std::string> skipStep(const std::string& step) override;
    void fetchUser() override;
    void fetchTagGroups() override;
    void updateAccountTags(const std::vector<std::shared_ptr<QVTag>>& tags) override;
    void setSignUpWizardTags(const std::vector<std::shared_ptr<QVTag>>& tags) override;
};
