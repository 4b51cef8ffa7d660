/*
 * Pairs a success and a failure call for the fetch and for the access request. The fetched
 * syndicate comes through unchecked, so an implementer must be ready for null.
 */
#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorOutput.h"

#include <memory>

class QVSyndicate;

// The syndicate page's results besides the base's.
class QVSyndicateContentInteractorOutput : public virtual QVFeedContentInteractorOutput {
public:
    virtual void didFetchSyndicate(const std::shared_ptr<QVSyndicate>& syndicate) = 0;
    virtual void didFailToFetchSyndicateWithError(const QVError& error) = 0;
    virtual void didRequestAccess() = 0;
    virtual void didFailToRequestAccessWithError(const QVError& error) = 0;
};
