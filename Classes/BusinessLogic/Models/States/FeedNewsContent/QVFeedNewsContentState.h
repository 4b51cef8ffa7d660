#pragma once

#include "Classes/BusinessLogic/Models/State/QVBaseState.h"
#include "Platform/Foundation/OptionalURL.h"

#include <memory>

class QVFeedNewsSimple;
class QVNews;

// The news page's item: the feed reference it was opened with (or one made from the full news)
// and the full news item last received.
class QVFeedNewsContentState final : public QVBaseState {
public:
    std::shared_ptr<QVFeedNewsSimple> feedNewsContent;
    std::shared_ptr<QVNews> newsContent;

    // The first non-empty of the reference's header picture, its picture and the news' picture.
    platform::OptionalURL headerImageURL() const;
};
