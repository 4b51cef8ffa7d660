#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <memory>

class QVUser;

// The member as handed in, never changed, and the copy every edit goes to.
class QVAccountEditState final : public QVBaseState {
public:
    std::shared_ptr<QVUser> currentUser;
    std::shared_ptr<QVUser> editedUser;
    bool showingImagePicker = false;
};
