/*
 * Condenses a full announcement into a reference, and derives its content type from the word in
 * additionalInfo.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"

#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Platform/Foundation/JSON.h"

std::shared_ptr<QVFeedSearchAndHire>
QVFeedSearchAndHire::createWithSearchAndHire(const QVSearchAndHire& searchAndHire) {
    auto reference = std::make_shared<QVFeedSearchAndHire>();
    // additionalInfo is not assigned below, so getContentType depends on the word this fill brings
    // in.
    reference->fillWithProperties(searchAndHire.dictionaryRepresentation());
    reference->title = searchAndHire.title;
    reference->objectDescription = searchAndHire.mandateDescription();
    return reference;
}

QVJobContentType QVFeedSearchAndHire::getContentType() const {
    // An empty optional equals none of the words, so a missing one ends at None, and so does
    // "hire" in lower case.
    if (additionalInfo == "Search") return QVJobContentType::Search;
    if (additionalInfo == "Hire") return QVJobContentType::Hire;
    if (additionalInfo == "Termination") return QVJobContentType::Termination;
    return QVJobContentType::None;
}

void QVFeedSearchAndHire::setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> info) {
    bookmarkInfo = std::move(info);
}

QVSearchCellItemClass QVFeedSearchAndHire::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchSearchAndHireTableViewCellItem;
}
