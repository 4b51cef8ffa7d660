/*
 * Requests the presenter can make. The void ones answer through QVAccountInteractorOutput or not
 * at all; the others return at once.
 */
#pragma once

#include <optional>
#include <string>

class QVAccountInteractorInput {
public:
    virtual ~QVAccountInteractorInput() = default;

    virtual void sendLogs() = 0;
    virtual void fetchUser() = 0;
    virtual void logout() = 0;
    virtual std::string fetchSystemInfo() = 0;
    virtual std::string fetchAppVersion() = 0;
    virtual std::optional<std::string> formattedPhoneNumber(const std::string& number) = 0;
};
