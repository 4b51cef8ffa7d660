/*
 * Turns a JSON array of bookmarked items into feed objects. Each item goes to one shared table
 * that pairs type words with feed classes, and items that yield no object are dropped.
 */
#include "Classes/BusinessLogic/Factories/QVBookmarksFactory.h"

#include "Classes/BusinessLogic/Factories/QVTypeWordTable.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedEvent.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedFirm.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedJob.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedNewsSimple.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedPeople.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedRankings.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSearchAndHire.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedSyndicate.h"

namespace {

// The table is built on the first call; the language makes initialisation of a local static safe
// when several threads arrive at once. A further kind of bookmark needs a row here to pair its
// word with a class.
const QVTypeWordTable<QVFeedObject>& referenceClasses() {
    using Table = QVTypeWordTable<QVFeedObject>;
    // Never destroyed: bookmark lists are mapped on a worker, which may still be mapping while the
    // process exits and destroys its statics.
    static const auto* table = new Table{
        Table::row<QVFeedNewsSimple>("NEWS"),
        Table::row<QVFeedRankings>("RANKING"),
        Table::row<QVFeedEvent>("EVENT"),
        Table::row<QVFeedPeople>("PROFILE"),
        Table::row<QVFeedJob>("JOB"),
        Table::row<QVFeedSearchAndHire>("SNH"),
        Table::row<QVFeedSyndicate>("SYNDICATE"),
        Table::row<QVFeedFirm>("FIRM"),
    };
    return *table;
}

} // namespace

std::vector<std::shared_ptr<QVFeedObject>>
QVBookmarksFactory::feedObjectsForItems(platform::JSONView items) {
    std::vector<std::shared_ptr<QVFeedObject>> objects;
    // Anything but an array gives an empty result, not an error.
    if (!items.isArray()) return objects;
    objects.reserve(items.size());
    items.forEachElement([&objects](platform::JSONView item) {
        // A null result is skipped, so the returned vector holds no null pointers but can be
        // shorter than the array, and positions in the two need not match.
        if (auto object = feedObjectWithItem(item)) objects.push_back(std::move(object));
    });
    return objects;
}

std::shared_ptr<QVFeedObject> QVBookmarksFactory::feedObjectWithItem(platform::JSONView item) {
    return referenceClasses().objectWithDictionary(item);
}
