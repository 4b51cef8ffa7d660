#pragma once

#include "Classes/Presentation/Modules/Account/Interactor/QVAccountInteractorInput.h"

#include <memory>

class QVAccountInteractorOutput;
class QVAccountService;
class QVAuthorizationService;
class QVLogger;
class QVLogsService;
class QVPhoneNumbersService;
class QVSessionStorage;
class QVSystemInfoService;

// The session's member, the version and device texts, log out, and the request log zipped under
// the member's id and uploaded. Main thread only.
class QVAccountInteractor final : public QVAccountInteractorInput,
                                  public std::enable_shared_from_this<QVAccountInteractor> {
public:
    std::weak_ptr<QVAccountInteractorOutput> output;
    std::shared_ptr<QVAccountService> accountService;
    std::shared_ptr<QVAuthorizationService> authorizationService;
    std::shared_ptr<QVSystemInfoService> systemInfoService;
    std::shared_ptr<QVPhoneNumbersService> phoneNumberService;
    std::shared_ptr<QVSessionStorage> sessionStorage;
    std::shared_ptr<QVLogsService> logsService;

    // The shared logger unless one was set.
    std::shared_ptr<QVLogger> logger();
    void setLogger(std::shared_ptr<QVLogger> logger) { logger_ = std::move(logger); }

    void sendLogs() override;
    void fetchUser() override;
    void logout() override;
    std::string fetchSystemInfo() override;
    std::string fetchAppVersion() override;
    std::optional<std::string> formattedPhoneNumber(const std::string& number) override;

private:
    std::shared_ptr<QVLogger> logger_;
};
