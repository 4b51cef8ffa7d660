/*
 * Opens a firm or a member through the same base call, which takes the object itself, so both need
 * no lookup here.
 */
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Router/QVProfileContentRouter.h"

#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"

void QVProfileContentRouter::showFirm(const std::shared_ptr<QVFirm>& firm) {
    showContentWithObjectAtIndexWithType(firm, 0, 0);
}

void QVProfileContentRouter::showProfile(const std::shared_ptr<QVBaseObject>& person) {
    showContentWithObjectAtIndexWithType(person, 0, 0);
}
