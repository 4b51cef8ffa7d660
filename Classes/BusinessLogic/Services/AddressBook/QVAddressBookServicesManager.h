#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <functional>
#include <string>

inline constexpr const char* kQVAddressBookServiceErrorDomain = "com.quovana.addressbookservice";
inline constexpr int64_t kQVAddressBookNoPermissionsError = -100000;
inline constexpr int64_t kQVAddressBookNoContactsError = -100001;
inline constexpr int64_t kQVAddressBookLocalContactsNotUpdatedError = -100003;

// The one way into the device's address book for the contacts tab: access, and the export of the
// member's contacts to the server so that members among them can be found. Main queue.
class QVAddressBookServicesManager {
public:
    using AccessCompletion = std::function<void(bool granted, std::optional<QVError> error)>;

    virtual ~QVAddressBookServicesManager() = default;

    virtual bool isAddressBookAccessGranted() = 0;
    // While the member has not decided, neither granted nor denied.
    virtual bool isAddressBookAccessDenied() = 0;
    // The completion may be empty.
    virtual void requestAccessWithCompletion(AccessCompletion completion) = 0;
    // Uploads what is new or changed since the member's last upload, until a fresh read finds
    // nothing new. The flag is false only when access is not granted (with -100000); an export
    // that failed otherwise delivers true with its error. An export that the member's sign-out
    // stopped delivers the cancellation (kURLErrorCancelled), which callers ignore.
    virtual void exportContactsForUserWithIDCompletion(const std::string& userID,
                                                       QVCompletion<bool> completion) = 0;
};
