#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <string>

class QVRanking;

// The rankings: one ranking list by its unique id.
class QVRankingService {
public:
    virtual ~QVRankingService() = default;

    virtual void
    fetchRankingWithUniqueIDCompletion(const std::string& uniqueID,
                                       QVCompletion<std::shared_ptr<QVRanking>> completion) = 0;
};
