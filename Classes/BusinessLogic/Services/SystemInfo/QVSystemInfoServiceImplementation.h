/*
 * Declares the system info service, which formats its texts afresh on each call and caches
 * nothing.
 */
#pragma once

#include "Classes/BusinessLogic/Services/SystemInfo/QVSystemInfoService.h"

#include <memory>

class QVSessionStorage;

class QVSystemInfoServiceImplementation final : public QVSystemInfoService {
public:
    /* Must be set before shortDeviceInfo is called; appVersion does not use it. */
    std::shared_ptr<QVSessionStorage> sessionStorage;

    std::string shortDeviceInfo() override;
    std::string appVersion() override;
};
