#pragma once

#include "Platform/Device/AddressBookContact.h"
#include "Platform/Foundation/QVError.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

// The reader's access status; the system's restricted status reads as denied.
enum class AddressBookAccessStatus { NotDetermined = 0, Granted = 1, Denied = 2 };

// The device's address book and its reader. Scriptable: tests set the contacts, the access status,
// the member's answer to the permission prompt and a load error. Records every access request and
// every load. Answers arrive on the main queue; loads run on a global queue first.
class AddressBook {
public:
    using AccessCompletion = std::function<void(bool granted, std::optional<QVError> error)>;
    using Contacts = std::vector<AddressBookContact>;
    using Filter = std::function<bool(const AddressBookContact&)>;
    using LoadCompletion = std::function<void(Contacts contacts, std::optional<QVError> error)>;

    static std::shared_ptr<AddressBook> shared();

    AddressBookAccessStatus accessStatus() const;
    // Shows the permission prompt while the member has not decided; answers on the main queue.
    void requestAccess(AccessCompletion completion);
    // Every contact that passes the filter, sorted by record identifier ascending, or nothing and
    // the scripted error. Nothing without access.
    void loadContacts(Filter filter, LoadCompletion completion);

    void scriptContacts(Contacts contacts);
    void scriptAccessStatus(AddressBookAccessStatus status);
    // What the member answers the prompt.
    void scriptPromptAnswer(bool granted);
    void scriptLoadError(std::optional<QVError> error);
    int accessRequestCount() const;
    int promptCount() const;
    int loadCount() const;
    // Back to an empty book whose member has not decided, records included.
    void reset();

private:
    mutable std::mutex mutex_;
    Contacts contacts_;
    AddressBookAccessStatus status_ = AddressBookAccessStatus::NotDetermined;
    bool promptAnswer_ = true;
    std::optional<QVError> loadError_;
    int accessRequests_ = 0;
    int prompts_ = 0;
    int loads_ = 0;
};

} // namespace platform
