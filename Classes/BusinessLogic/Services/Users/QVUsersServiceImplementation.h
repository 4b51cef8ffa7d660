/*
 * Declares the members service as a thin layer over the content-fetch base class, with no state of
 * its own.
 */
#pragma once

#include "Classes/BusinessLogic/Services/ContentFetch/QVContentFetchBaseService.h"
#include "Classes/BusinessLogic/Services/Users/QVUsersService.h"

class QVUsersServiceImplementation final : public QVContentFetchBaseService, public QVUsersService {
public:
    void userWithUniqueIDCompletion(const std::string& uniqueID,
                                    QVCompletion<std::shared_ptr<QVUser>> completion) override;
};
