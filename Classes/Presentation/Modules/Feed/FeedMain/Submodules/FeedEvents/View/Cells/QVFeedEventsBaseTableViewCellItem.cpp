/*
 * Presents one event as a table row, from registering and measuring its cell to filling the card
 * with title, date, place and picture. Registration and dequeuing share one reuse identifier, and
 * the cell class has to be registered with a table before a cell is requested from it. A row
 * without an event is still shown, with empty texts and no image URL.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/Cells/QVFeedEventsBaseTableViewCellItem.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/Presentation/CommonCellItems/QVMeasuredCellHeight.h"
#include "Classes/Presentation/CommonViews/ContentSummaryViews/QVEventView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedEvents/View/Cells/QVFeedEventsTableViewCell.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TableView.h"

std::string QVFeedEventsBaseTableViewCellItem::cellReuseIdentifier() {
    return "QVFeedEventsTableViewCell";
}

// Splits only when the separator occurs exactly once. "Fri at Cafe" has it at index 3, so the text
// before it and the text from index 7 give "Fri" and "Cafe" on two lines. "Sat at 7 at Cafe" has
// it twice, so either could be the split and the text stays whole.
std::string QVFeedEventsBaseTableViewCellItem::datePlaceText(const std::string& additionalInfo) {
    static constexpr std::string_view kSeparator = " at ";
    const size_t first = additionalInfo.find(kSeparator);
    if (first == std::string::npos ||
        additionalInfo.find(kSeparator, first + kSeparator.size()) != std::string::npos)
        return additionalInfo;
    return additionalInfo.substr(0, first) + "\n" +
           additionalInfo.substr(first + kSeparator.size());
}

std::shared_ptr<QVBaseObject> QVFeedEventsBaseTableViewCellItem::bookmarkObject() const {
    return object;
}

double QVFeedEventsBaseTableViewCellItem::heightForTableView(platform::TableView& tableView) {
    return measuredCellHeight<QVFeedEventsTableViewCell>(*this, tableView);
}

std::shared_ptr<platform::TableViewCell>
QVFeedEventsBaseTableViewCellItem::cellForTableView(platform::TableView& tableView) {
    return tableView.dequeueReusableCellWithIdentifier(cellReuseIdentifier());
}

void QVFeedEventsBaseTableViewCellItem::registerCellForTableView(platform::TableView& tableView) {
    tableView.registerClassForCellReuseIdentifier<QVFeedEventsTableViewCell>(cellReuseIdentifier());
}

void QVFeedEventsBaseTableViewCellItem::configureCell(
    const std::shared_ptr<platform::TableViewCell>& cell) {
    QVActionableTableViewCellItem::configureCell(cell);
    auto eventCell = std::dynamic_pointer_cast<QVFeedEventsTableViewCell>(cell);
    // A cell of another class gets the base configuration only.
    if (!eventCell) return;
    const auto& card = eventCell->eventView();
    // Texts are set even when they are empty, because a reused cell would otherwise go on showing
    // those of its previous event.
    card->titleLabel()->setText(object ? object->title.value_or("") : "");
    card->datePlaceLabel()->setText(
        datePlaceText(object ? object->additionalInfo.value_or("") : ""));
    // A card without a picture shows only its image view until the load reports back; a reused
    // card that already has one keeps its texts visible meanwhile.
    if (!card->mainImageView()->image()) card->hideAllSubViewsButMainImageView();
    // The completion handler may outlive the row's time on screen, so it must not keep the card
    // alive. It ignores its arguments and reveals the texts whatever the outcome it is called
    // with.
    std::weak_ptr<QVEventView> weakCard = card;
    card->mainImageView()->setImageWithURL(
        object ? object->imageURL.optional() : std::nullopt,
        platform::Image::imageNamed(kPlaceholderImageName), 0, [weakCard](auto&&...) {
            if (auto shown = weakCard.lock()) shown->showAllSubViewsButMainImageViewAnimated(true);
        });
}
