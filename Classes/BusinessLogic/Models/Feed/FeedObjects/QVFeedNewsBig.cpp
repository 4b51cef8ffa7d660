/*
 * Registers QVFeedNewsBig with BaseObject under its own name during static initialisation.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsBig.h"

namespace {
[[maybe_unused]] const bool kRegistered = BaseObject::registerClass<QVFeedNewsBig>("QVFeedNewsBig");
} // namespace

QVFeedNewsBig::~QVFeedNewsBig() = default;
