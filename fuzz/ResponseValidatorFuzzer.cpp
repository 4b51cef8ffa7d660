/*
 * Parses the input as JSON and hands it to the response validator with the real version checker
 * attached. The completion must run exactly once, and a status that is not a success must arrive
 * together with an error.
 */
#include "fuzz/FuzzTargets.h"

#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidator.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionCheckerImplementation.h"
#include "Platform/Foundation/JSONDocument.h"

int fuzzResponseValidator(const uint8_t* data, size_t size) {
    auto answer = platform::JSONDocument::parse(fuzzInput(data, size));
    if (!answer) return 0;
    QVResponseValidator validator;
    validator.versionChecker = std::make_shared<QVVersionCheckerImplementation>();
    int completions = 0;
    validator.validateResponseCompletion(
        &*answer, [&](std::shared_ptr<QVResponseStatus> status, std::optional<QVError> error) {
            ++completions;
            fuzzCheck(error || !status || status->isSuccess, "a failed status is an error");
        });
    // Counted right after the call, so the completion has to run before validateResponseCompletion
    // returns; a late or repeated one breaks the promise.
    fuzzCheck(completions == 1, "the completion runs once");
    return 0;
}
