/*
 * Does the account screen's work against the services and reports the outcome to a weakly held
 * output. Fetching the user and logging out end in a success call or a failure call on that
 * output, while the text queries return their answer directly. Completions hold the interactor
 * weakly, so a pending request neither keeps it alive nor calls into it after it is gone. Services
 * are reached through QVRequired, except the log service, which may be absent.
 */
#include "Classes/Presentation/Modules/Account/Interactor/QVAccountInteractor.h"

#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/Account/QVAccountService.h"
#include "Classes/BusinessLogic/Services/Authorization/QVAuthorizationService.h"
#include "Classes/BusinessLogic/Services/Logs/QVLogsService.h"
#include "Classes/BusinessLogic/Services/PhoneNumbers/QVPhoneNumbersService.h"
#include "Classes/BusinessLogic/Services/SystemInfo/QVSystemInfoService.h"
#include "Classes/Core/Utils/QVLogger/QVLogger.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/Account/Interactor/QVAccountInteractorOutput.h"

// The shared instance is looked up on first use and then kept. Passing null to setLogger makes the
// next call look it up again.
std::shared_ptr<QVLogger> QVAccountInteractor::logger() {
    if (!logger_) logger_ = QVLogger::sharedInstance();
    return logger_;
}

void QVAccountInteractor::sendLogs() {
    std::optional<std::string> memberID;
    QVRequired(*this, accountService, "accountService")
        .fetchUserWithCompletion([&memberID](auto user, auto) {
            if (user) memberID = user->uniqueID;
        });
    std::weak_ptr<QVAccountInteractor> weak = weak_from_this();
    logger()->createZipFileNameCompletion(memberID.value_or(""), [weak](auto path, auto) {
        auto self = weak.lock();
        // The upload is dropped quietly if the interactor is gone, no zip path came back or no log
        // service was set.
        if (!self || !path || !self->logsService) return;
        // The result is ignored on purpose of the interface: the output has no call for the
        // outcome of an upload.
        self->logsService->sendLogFileWithPathCompletion(*path, [](auto) {});
    });
}

void QVAccountInteractor::fetchUser() {
    std::weak_ptr<QVAccountInteractor> weak = weak_from_this();
    QVRequired(*this, accountService, "accountService")
        .fetchUserWithCompletion([weak](auto user, auto error) {
            auto self = weak.lock();
            // Both the interactor and its output have to be alive, and the locked pointer keeps
            // the output alive during the call.
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            // The error is tested first, so a result that carries both a user and an error counts
            // as a failure.
            if (error) {
                out->didFailToFetchUserWithError(*error);
                return;
            }
            out->didFetchUser(user);
        });
}

// Follows the same pattern as fetchUser: one weak capture, then either the failure or the success
// call, never both.
void QVAccountInteractor::logout() {
    std::weak_ptr<QVAccountInteractor> weak = weak_from_this();
    QVRequired(*this, authorizationService, "authorizationService")
        .logoutWithCompletion([weak](auto error) {
            auto self = weak.lock();
            auto out = self ? self->output.lock() : nullptr;
            if (!out) return;
            if (error) {
                out->didFailLogoutWithError(*error);
                return;
            }
            out->didCompleteLogout();
        });
}

std::string QVAccountInteractor::fetchSystemInfo() {
    return QVRequired(*this, systemInfoService, "systemInfoService").shortDeviceInfo();
}

std::string QVAccountInteractor::fetchAppVersion() {
    return QVRequired(*this, systemInfoService, "systemInfoService").appVersion();
}

// An empty optional from the service is passed on as it is, so callers have to handle a number
// that has no formatted text.
std::optional<std::string> QVAccountInteractor::formattedPhoneNumber(const std::string& number) {
    return QVRequired(*this, phoneNumberService, "phoneNumberService")
        .formattedWithInternationalFormatPhoneNumber(number);
}
