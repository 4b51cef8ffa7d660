/*
 * Fills the placeholder card as the title, date and location become known, in any order. Date and
 * location share one label, so each setter stores its value and the label is rebuilt from both.
 * Layout keeps the card at the top with a fixed height and leaves the rest to the loader.
 */
#include "Classes/Presentation/Modules/FeedContent/Event/View/QVEventContentPlaceholderView.h"

#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVEventView.h"
#include "Classes/Presentation/CommonViews/LoaderView/QVLoaderView.h"
#include "Platform/Foundation/DateFormatter.h"
#include "Platform/UI/Label.h"

QVEventContentPlaceholderView::QVEventContentPlaceholderView() : eventView_(QVEventView::create()) {
    setBackgroundColor(platform::Color::whiteColor());
    eventView_->topInset = kCardTopInset;
    eventView_->bottomInset = kCardBottomInset;
    eventView_->showAllSubViewsButMainImageViewAnimated(false);
    addSubview(eventView_);
}

std::string QVEventContentPlaceholderView::eventDateString(const QVDate& date) {
    platform::DateFormatter formatter;
    // "hh" with "a" is a 12-hour clock: five past midnight prints as 12:05 AM. The fixed locale
    // below keeps month names and AM/PM in English.
    formatter.setDateFormat("MMM d yyyy, hh:mm a");
    formatter.setLocaleIdentifier("en_US");
    formatter.setTimeZone("GMT");
    return formatter.stringFromDate(date);
}

void QVEventContentPlaceholderView::setTitle(const std::optional<std::string>& title) {
    title_ = title;
    eventView_->titleLabel()->setNumberOfLines(kTitleLines);
    eventView_->titleLabel()->setText(title.value_or(""));
    eventView_->setNeedsLayout();
}

void QVEventContentPlaceholderView::setDate(const std::optional<QVDate>& date) {
    date_ = date;
    updateDateLocationString();
}

void QVEventContentPlaceholderView::setLocation(const std::optional<std::string>& location) {
    location_ = location;
    updateDateLocationString();
}

void QVEventContentPlaceholderView::updateDateLocationString() {
    // The line break stays when a part is missing, so a location without a date still sits on the
    // second line.
    const std::string date = date_ ? eventDateString(*date_) : "";
    eventView_->datePlaceLabel()->setText(date + "\n" + location_.value_or(""));
    eventView_->setNeedsLayout();
}

void QVEventContentPlaceholderView::layoutSubviews() {
    QVFeedContentBasePlaceholderView::layoutSubviews();
    const auto size = bounds().size;
    eventView_->setFrame({0, 0, size.width, kCardHeight});
    // A view 480 high leaves the loader 160. In one lower than the card, the limit gives 0 instead
    // of a negative height.
    loaderView()->setFrame({0, kCardHeight, size.width, std::max(0.0, size.height - kCardHeight)});
}
