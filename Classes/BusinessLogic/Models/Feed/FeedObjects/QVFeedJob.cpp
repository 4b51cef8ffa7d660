/*
 * Condenses a full QVJob into a reference by copying shared keys through the mapping, then setting
 * the two text lines a row shows.
 */
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"

#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Platform/Foundation/JSON.h"

std::shared_ptr<QVFeedJob> QVFeedJob::createWithJob(const QVJob& job) {
    auto reference = std::make_shared<QVFeedJob>();
    // Runs first, so that the explicit title and location below have the last word.
    reference->fillWithProperties(job.dictionaryRepresentation());
    reference->title = job.title;
    reference->additionalInfo = job.location();
    return reference;
}

void QVFeedJob::setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> info) {
    bookmarkInfo = std::move(info);
}

QVSearchCellItemClass QVFeedJob::getSearchCellItemClass() const {
    return QVSearchCellItemClass::QVSearchJobTableViewCellItem;
}
