/*
 * Declares the interface through which callers fetch one search-and-hire announcement by id and
 * receive it, or an error, in a completion.
 */
#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <string>

class QVSearchAndHire;

// The search-and-hire announcements: one by its unique id.
class QVSearchAndHireService {
public:
    virtual ~QVSearchAndHireService() = default;

    virtual void
    searchAndHireWithIDCompletion(const std::string& uniqueID,
                                  QVCompletion<std::shared_ptr<QVSearchAndHire>> completion) = 0;
};
