/*
 * Chooses a model class for a content dictionary by its type word, from one table that both
 * methods share and that is built on first use. Making an object tries the table first and then
 * falls back to a chat; looking up a class name uses the table alone.
 */
#include "Classes/BusinessLogic/Factories/QVContentObjectsFactory.h"

#include "Classes/BusinessLogic/Factories/QVTypeWordTable.h"
#include "Classes/BusinessLogic/Models/Chat/QVChat.h"
#include "Classes/BusinessLogic/Models/FeedContent/Event/QVEvent.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Classes/BusinessLogic/Models/FeedContent/News/QVNews.h"
#include "Classes/BusinessLogic/Models/FeedContent/Ranking/QVRanking.h"
#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Platform/Foundation/JSON.h"

namespace {

const QVTypeWordTable<QVBaseObject>& contentClasses() {
    using Table = QVTypeWordTable<QVBaseObject>;
    // Never destroyed: answers are mapped on a worker, which may still be mapping while the
    // process exits and destroys its statics.
    static const auto* table = new Table{
        Table::row<QVFirm>("FIRM"),         Table::row<QVNews>("NEWS"),
        Table::row<QVEvent>("EVENT"),       Table::row<QVRanking>("RANKING"),
        Table::row<QVUser>("PROFILE"),      Table::row<QVJob>("JOB"),
        Table::row<QVSearchAndHire>("SNH"), Table::row<QVSyndicate>("SYNDICATE"),
    };
    return *table;
}

} // namespace

std::shared_ptr<QVBaseObject>
QVContentObjectsFactory::contentObjectWithDictionary(const nlohmann::json& dictionary) const {
    if (auto object = contentClasses().objectWithDictionary(dictionary)) return object;
    // A chat is known by its key, not by its word: {"type": "OTHER", "chatId": 5} becomes a
    // QVChat, while {"type": "NEWS", "chatId": 5} has already returned as a QVNews.
    if (!dictionary.is_object() || !dictionary.contains("chatId")) return nullptr;
    return BaseObject::objectWithProperties<QVChat>(dictionary);
}

std::optional<std::string>
QVContentObjectsFactory::contentObjectClassWithType(std::string_view type) const {
    const auto* row = contentClasses().rowForType(type);
    if (!row) return std::nullopt;
    // The name is copied out of the class registry, which must hold the class or className()
    // throws.
    return row->className();
}
