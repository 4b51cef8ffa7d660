/*
 * Registers QVFeedSyndicateBanner with BaseObject under its own name while statics are
 * initialised.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicateBanner.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    BaseObject::registerClass<QVFeedSyndicateBanner>("QVFeedSyndicateBanner");
} // namespace

QVFeedSyndicateBanner::~QVFeedSyndicateBanner() = default;
