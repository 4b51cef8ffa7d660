#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>

class QVEmailData;

// The password page, opened by the e-mail page for an address the server knows.
class QVLoginPasswordModuleInput : public platform::ModuleInput {
public:
    virtual void configureModuleWithEmailData(const std::shared_ptr<QVEmailData>& emailData) = 0;
};
