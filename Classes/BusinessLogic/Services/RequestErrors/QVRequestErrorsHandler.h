#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestDelegate.h"

#include <memory>

class QVRequestErrorsHandlerOutput;

// The error hook of every request the request creator makes.
class QVRequestErrorsHandler : public QVRequestDelegate {
public:
    // Held weakly: an output that is gone receives nothing.
    virtual std::shared_ptr<QVRequestErrorsHandlerOutput> output() const = 0;
    virtual void setOutput(const std::shared_ptr<QVRequestErrorsHandlerOutput>& output) = 0;
};
