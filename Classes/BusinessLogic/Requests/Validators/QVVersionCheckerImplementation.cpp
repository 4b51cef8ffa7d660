/*
 * Turns the flags of a version block into an application error, or nothing when neither is set,
 * adding the download URL only when the block has one.
 */
#include "Classes/BusinessLogic/Requests/Validators/QVVersionCheckerImplementation.h"

#include "Classes/BusinessLogic/Requests/Validators/QVVersionInfo.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"

std::optional<QVError>
QVVersionCheckerImplementation::validateVersionInfo(const QVVersionInfo& versionInfo) {
    std::optional<int64_t> code;
    if (versionInfo.isUpdateAvailable) code = kQVVersionUpdateAvailableError;
    // Comes second to overwrite the code: with both flags set, -312 becomes -313.
    if (versionInfo.isUpdateRequired) code = kQVVersionUpdateRequiredError;
    if (!code) return std::nullopt;
    std::map<std::string, std::string> userInfo;
    if (versionInfo.downloadURL) {
        userInfo[QVVersionCheckerURLKey] = versionInfo.downloadURL->absoluteString();
    }
    return ApplicationErrors::errorWithCodeMessageUserInfo(*code, versionInfo.message, userInfo);
}
