#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/QVSyndicateContentPlaceholderView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVPlateView.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVSyndicateView.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentPresenter.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"

#include <algorithm>

QVSyndicateContentPlaceholderView::QVSyndicateContentPlaceholderView()
    : syndicateView_(QVSyndicateView::create()) {
    setBackgroundColor(platform::Color::whiteColor());
    syndicateView_->handsShakeImageView()->setHidden(true);
    syndicateView_->titleLabel()->setFont(
        platform::Font::systemFontOfSize(18, platform::FontWeight::Semibold));
    // A starting colour; setStatus replaces it with the one for the given status.
    syndicateView_->plateView()->setColor(ApplicationColors::qv_appleGreenColor());
    syndicateView_->showAllSubViewsButMainImageViewAnimated(false);
}

std::string QVSyndicateContentPlaceholderView::title() const {
    return syndicateView_->titleLabel()->text();
}

void QVSyndicateContentPlaceholderView::setTitle(const std::string& title) {
    syndicateView_->titleLabel()->setText(title);
    setNeedsLayout();
}

std::string QVSyndicateContentPlaceholderView::status() const {
    return syndicateView_->plateView()->title();
}

void QVSyndicateContentPlaceholderView::setStatus(const std::string& status) {
    syndicateView_->plateView()->setTitle(status);
    // The plate's colour follows from the status text here, whereas the page itself is given its
    // colour separately.
    syndicateView_->plateView()->setColor(QVSyndicateContentPresenter::statusColor(status));
    setNeedsLayout();
}

void QVSyndicateContentPlaceholderView::layoutSubviews() {
    QVFeedContentBasePlaceholderView::layoutSubviews();
    // Added on the first layout pass; the check keeps later passes from adding it again.
    if (!syndicateView_->superview()) addSubview(syndicateView_);
    const auto size = bounds().size;
    syndicateView_->setFrame({0, 0, size.width, kCardHeight});
    // The loader gets what the card leaves: 360 of a height of 600. At a height of 200 the
    // difference would be -40, so it is held at 0.
    loaderView()->setFrame({0, kCardHeight, size.width, std::max(0.0, size.height - kCardHeight)});
}
