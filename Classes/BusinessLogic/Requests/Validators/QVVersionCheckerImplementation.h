/*
 * Declares the version checker as a service that keeps no state of its own between answers.
 */
#pragma once

#include "Classes/BusinessLogic/Requests/Validators/QVVersionChecker.h"
#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"

class QVVersionCheckerImplementation final : public QVBaseService, public QVVersionChecker {
public:
    [[nodiscard]] std::optional<QVError>
    validateVersionInfo(const QVVersionInfo& versionInfo) override;
};
