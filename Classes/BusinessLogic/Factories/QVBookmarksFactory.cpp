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
#include "Platform/Foundation/JSON.h"

namespace {

const QVTypeWordTable<QVFeedObject>& referenceClasses() {
    using Table = QVTypeWordTable<QVFeedObject>;
    static const Table table = {
        Table::row<QVFeedNewsSimple>("NEWS"),
        Table::row<QVFeedRankings>("RANKING"),
        Table::row<QVFeedEvent>("EVENT"),
        Table::row<QVFeedPeople>("PROFILE"),
        Table::row<QVFeedJob>("JOB"),
        Table::row<QVFeedSearchAndHire>("SNH"),
        Table::row<QVFeedSyndicate>("SYNDICATE"),
        Table::row<QVFeedFirm>("FIRM"),
    };
    return table;
}

} // namespace

std::vector<std::shared_ptr<QVFeedObject>>
QVBookmarksFactory::feedObjectsForItems(const nlohmann::json& items) {
    std::vector<std::shared_ptr<QVFeedObject>> objects;
    if (!items.is_array()) return objects;
    objects.reserve(items.size());
    for (const auto& item : items) {
        if (auto object = feedObjectWithItem(item)) objects.push_back(std::move(object));
    }
    return objects;
}

std::shared_ptr<QVFeedObject> QVBookmarksFactory::feedObjectWithItem(const nlohmann::json& item) {
    return referenceClasses().objectWithDictionary(item);
}
