#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <string>

class QVNews;

// The news: one news item by its unique id.
class QVNewsService {
public:
    virtual ~QVNewsService() = default;

    virtual void
    loadNewsWithUniqueIDCompletion(const std::string& uniqueID,
                                   QVCompletion<std::shared_ptr<QVNews>> completion) = 0;
};
