/*
 * Adds requests that take an object's id and return nothing, so a caller gets the outcome another
 * way, such as through QVJobContentInteractorOutput.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorInput.h"

#include <string>

// The job page's requests besides the base's.
class QVJobContentInteractorInput : public virtual QVFeedContentInteractorInput {
public:
    virtual void fetchJobWithID(const std::string& uniqueID) = 0;
    virtual void fetchSearchAndHireWithID(const std::string& uniqueID) = 0;
    virtual void applyJobWithID(const std::string& uniqueID) = 0;
};
