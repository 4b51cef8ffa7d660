#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <string>

class QVBaseObject;

// Which object a link's slug stands for.
class QVDeeplinkDataService {
public:
    virtual ~QVDeeplinkDataService() = default;

    // The content object of the answer's kind, or a chat; none, without an error, for an answer
    // of any other kind.
    virtual void
    fetchObjectForSlugCompletion(const std::string& slug,
                                 QVCompletion<std::shared_ptr<QVBaseObject>> completion) = 0;
};
