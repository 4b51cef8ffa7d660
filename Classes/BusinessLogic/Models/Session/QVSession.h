#pragma once

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <memory>
#include <optional>
#include <string>

class QVUser;

// The signed-in member's session: the token every authorized request sends, and the member's
// own profile. Its dictionary form holds the token: keep it in the keychain, never in a log.
class QVSession : public QVModel<QVSession, BaseObject> {
public:
    std::shared_ptr<QVUser> user;
    std::optional<std::string> token;

    static const ObjectMapping& objectMapping();
};
