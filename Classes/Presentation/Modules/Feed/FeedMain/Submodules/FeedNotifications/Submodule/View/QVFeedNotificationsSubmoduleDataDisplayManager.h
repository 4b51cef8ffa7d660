#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleViewInput.h"

// The cards' view: the strip row installs the cards' events, so there is nothing to do here.
class QVFeedNotificationsSubmoduleDataDisplayManager final
    : public QVFeedNotificationsSubmoduleViewInput {
public:
    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(const SectionItems&) override {}
};
