/*
 * Declares the router that adds a firm's and a member's page to the base's destinations, both by
 * way of the base's own call.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseRouter.h"
#include "Classes/Presentation/Modules/FeedContent/Ranking/Router/QVRankingRouterInput.h"

// The ranking page's router.
class QVRankingRouter final : public QVFeedContentBaseRouter, public virtual QVRankingRouterInput {
public:
    void openFirmContentModuleWithFirm(const std::shared_ptr<QVFirm>& firm) override;
    void openProfileContentModuleWithProfile(const std::shared_ptr<QVBaseObject>& profile) override;
};
