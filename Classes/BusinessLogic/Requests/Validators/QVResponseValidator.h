#pragma once

#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidating.h"

class QVVersionChecker;

// Turns an answer into its status and, where the answer is not acceptable, an error. A required
// update wins over everything else; a failing status wins over an available update, so a failed
// call never reaches its caller as a success.
class QVResponseValidator final : public QVResponseValidating {
public:
    std::shared_ptr<QVVersionChecker> versionChecker;

    void validateResponseCompletion(const platform::JSONDocument* responseObject,
                                    const Completion& completion) override;
};
