/*
 * Declares the container assembly that supplies the validators. It is both an assembly and the
 * QVDataValidators interface, so other code can ask for a validator without knowing about the
 * container.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Validators/QVDataValidators.h"
#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

class QVValidatorsAssembly final : public platform::Assembly,
                                   public platform::InitialAssembly,
                                   public QVDataValidators {
public:
    std::shared_ptr<QVTextValidating> passwordValidator() override;
    std::shared_ptr<QVTextValidating> youtubeVideoLinkValidator() override;

protected:
    void declare() override;
};
