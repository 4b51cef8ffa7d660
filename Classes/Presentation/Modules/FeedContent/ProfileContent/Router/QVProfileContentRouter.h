/*
 * Adds a firm and another member's profile to the places the base router can open.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseRouter.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Router/QVProfileContentRouterInput.h"

// The profile page's router.
class QVProfileContentRouter final : public QVFeedContentBaseRouter,
                                     public virtual QVProfileContentRouterInput {
public:
    using QVFeedContentBaseRouter::showFirm;
    // An overload declared here would hide the base's showFirm, so the using line above keeps both
    // callable.
    void showFirm(const std::shared_ptr<QVFirm>& firm) override;
    void showProfile(const std::shared_ptr<QVBaseObject>& person) override;
};
