/*
 * Defines the password and video link validators for the container. Each accessor returns its
 * validator as the text-validating interface, so callers do not depend on the concrete class.
 */
#include "Classes/BusinessLogic/Services/Validators/QVValidatorsAssembly.h"

#include "Classes/BusinessLogic/Services/Validators/QVPasswordValidator.h"
#include "Classes/BusinessLogic/Services/Validators/QVYoutubeVideoLinkValidator.h"

void QVValidatorsAssembly::declare() {
    // Both accessors are listed here, and each one's define call below uses the method's own name
    // as its key.
    accessors(&QVValidatorsAssembly::passwordValidator,
              &QVValidatorsAssembly::youtubeVideoLinkValidator);
}

std::shared_ptr<QVTextValidating> QVValidatorsAssembly::passwordValidator() {
    return define<QVPasswordValidator>("passwordValidator");
}

std::shared_ptr<QVTextValidating> QVValidatorsAssembly::youtubeVideoLinkValidator() {
    return define<QVYoutubeVideoLinkValidator>("youtubeVideoLinkValidator");
}
