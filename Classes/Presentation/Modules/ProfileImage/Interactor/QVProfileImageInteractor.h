#pragma once

#include "Classes/Presentation/Modules/ProfileImage/Interactor/QVProfileImageInteractorInput.h"
#include "Classes/Presentation/Modules/SignUpBase/QVSignupBaseInteractor.h"

#include <memory>

class QVProfileImageInteractorOutput;

// Checks and sends the picture step: a photo and a biography of at least one character. Main
// thread only.
class QVProfileImageInteractor final : public QVSignupBaseInteractor,
                                       public QVProfileImageInteractorInput {
public:
    std::weak_ptr<QVProfileImageInteractorOutput> output;

    std::optional<std::string> skipStep(const std::string& step) override;
    void updateBiography(const std::shared_ptr<QVBiography>& biography) override;
    void validateBiography(const std::shared_ptr<QVBiography>& biography) override;
};
