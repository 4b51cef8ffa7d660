#pragma once

#include <memory>

class QVFeedObject;

// Every server object reduces itself to its light reference; a reference returns itself.
class QVFeedContentCompactProtocol {
public:
    virtual ~QVFeedContentCompactProtocol() = default;
    virtual std::shared_ptr<QVFeedObject> compactObject() = 0;
};
