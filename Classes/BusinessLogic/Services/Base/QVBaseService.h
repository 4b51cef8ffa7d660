#pragma once

#include <memory>

class QVRequestCreator;

// The base of every service that calls the REST server.
class QVBaseService {
public:
    virtual ~QVBaseService() = default;

    std::shared_ptr<QVRequestCreator> requestCreator;
};
