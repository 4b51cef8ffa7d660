#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"

#include <memory>

class QVFeedObject;
class QVUser;

// The profile page's member: the member last taken (cached or fresh) and the reference the pager
// configured the page with, which tells a late answer for another member apart.
class QVProfileContentState final : public QVBaseState {
public:
    std::shared_ptr<QVUser> user;
    std::shared_ptr<QVFeedObject> feedUser;
};
