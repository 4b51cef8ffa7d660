#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>

class QVFeedObject;
class QVShareInfo;

// The texts and links with which an item is shared through each channel.
class QVShareInfoService {
public:
    virtual ~QVShareInfoService() = default;

    // Always delivers share information and no error: when the server cannot be asked, it is made
    // from the item itself (its title and link, and for mail its title and description).
    virtual void
    fetchShareInfoForObjectCompletion(const std::shared_ptr<QVFeedObject>& object,
                                      QVCompletion<std::shared_ptr<QVShareInfo>> completion) = 0;
};
