#pragma once

#include <memory>

class QVTextValidating;

// The validators module assemblies inject into their interactors; a new one per injection.
class QVDataValidators {
public:
    virtual ~QVDataValidators() = default;

    virtual std::shared_ptr<QVTextValidating> passwordValidator() = 0;
    virtual std::shared_ptr<QVTextValidating> youtubeVideoLinkValidator() = 0;
};
