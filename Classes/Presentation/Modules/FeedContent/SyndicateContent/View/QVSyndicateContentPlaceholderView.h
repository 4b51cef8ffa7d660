#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBasePlaceholderView.h"

#include <memory>
#include <string>

class QVSyndicateView;

// What stands for a syndicate page before its content shows: the card with the title and the
// status plate, and a loader below it.
class QVSyndicateContentPlaceholderView final : public QVFeedContentBasePlaceholderView {
public:
    static constexpr double kCardHeight = 240;

    QVSyndicateContentPlaceholderView();

    const std::shared_ptr<QVSyndicateView>& syndicateView() const { return syndicateView_; }
    std::string title() const;
    void setTitle(const std::string& title);
    std::string status() const;
    void setStatus(const std::string& status);

    void layoutSubviews() override;

private:
    std::shared_ptr<QVSyndicateView> syndicateView_;
};
