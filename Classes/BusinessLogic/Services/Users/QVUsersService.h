#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <string>

class QVUser;

// The members: one member's profile by its unique id.
class QVUsersService {
public:
    virtual ~QVUsersService() = default;

    virtual void userWithUniqueIDCompletion(const std::string& uniqueID,
                                            QVCompletion<std::shared_ptr<QVUser>> completion) = 0;
};
