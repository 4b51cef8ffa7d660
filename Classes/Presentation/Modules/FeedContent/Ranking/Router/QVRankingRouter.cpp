/*
 * Opens a firm or a profile through the base router's general call for showing content.
 */
#include "Classes/Presentation/Modules/FeedContent/Ranking/Router/QVRankingRouter.h"

#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"

void QVRankingRouter::openFirmContentModuleWithFirm(const std::shared_ptr<QVFirm>& firm) {
    // Index 0, as the firm is the only object shown.
    showContentWithObjectAtIndexWithType(firm, 0, 0);
}

void QVRankingRouter::openProfileContentModuleWithProfile(
    const std::shared_ptr<QVBaseObject>& profile) {
    showContentWithObjectAtIndexWithType(profile, 0, 0);
}
