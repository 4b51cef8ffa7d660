#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <string>

class QVSyndicate;

// The syndicates: one syndicate by its unique id, with the member's access to it, and asking for
// access.
class QVSyndicateService {
public:
    virtual ~QVSyndicateService() = default;

    virtual void
    fetchSyndicateWithUniqueIDCompletion(const std::string& uniqueID,
                                         QVCompletion<std::shared_ptr<QVSyndicate>> completion) = 0;
    virtual void requestAccessToSyndicateWithUniqueIDCompletion(const std::string& uniqueID,
                                                                QVCompletion<> completion) = 0;
};
