/*
 * Receives the outcome of sending a report: plain success, or failure with its error.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

class QVReportInteractorOutput {
public:
    virtual ~QVReportInteractorOutput() = default;

    virtual void didSendReport() = 0;
    virtual void didFailToSendReportWithError(const QVError& error) = 0;
};
