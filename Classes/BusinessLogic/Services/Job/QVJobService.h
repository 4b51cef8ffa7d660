#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <string>

class QVJob;

// The jobs: one job by its unique id, and applying to one (which answers nothing).
class QVJobService {
public:
    virtual ~QVJobService() = default;

    virtual void applyJobWithIDCompletion(const std::string& uniqueID,
                                          QVCompletion<> completion) = 0;
    virtual void jobWithIDCompletion(const std::string& uniqueID,
                                     QVCompletion<std::shared_ptr<QVJob>> completion) = 0;
};
