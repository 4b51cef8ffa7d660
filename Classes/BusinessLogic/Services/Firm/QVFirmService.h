#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <string>

class QVFirm;

// The firms: one firm by its unique id.
class QVFirmService {
public:
    virtual ~QVFirmService() = default;

    virtual void firmWithIDCompletion(const std::string& uniqueID,
                                      QVCompletion<std::shared_ptr<QVFirm>> completion) = 0;
};
