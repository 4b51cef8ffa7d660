/*
 * Fills a search, hire or termination announcement from the server's JSON, shortens it to a feed
 * reference and tells the job page which kind it is. The kind travels as a word in the JSON, as a
 * number in snhType and as a QVJobContentType for the page; one table serves both directions
 * between word and number, and getContentType makes the last step.
 */
#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"

#include "Classes/BusinessLogic/Models/Bookmarks/QVBookmarkInfo.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/BusinessLogic/Models/FeedContent/Firm/QVFirm.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping+Helpers.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMapping.h"
#include "Classes/BusinessLogic/Models/Mapping/ObjectMappingKinds.h"
#include "Platform/Foundation/StringUtils.h"

#include <array>
#include <utility>

namespace {

// Shared by the reader and the writer below, so a new kind needs one row here and a case in
// getContentType.
constexpr std::array<std::pair<std::string_view, uint64_t>, 4> kAnnouncementTypes = {{
    {"Unknown", QVSearchAndHireTypeUnknown},
    {"Search", QVSearchAndHireTypeSearch},
    {"Hire", QVSearchAndHireTypeHire},
    {"Termination", QVSearchAndHireTypeTermination},
}};

// Null is "Unknown"; a word outside the table, or any other value, leaves the field as it is.
std::optional<uint64_t> readAnnouncementType(std::string_view, const nlohmann::json& value) {
    if (!value.is_null() && !value.is_string()) return std::nullopt;
    // The view points into the JSON value's own string and copies nothing; it must not outlive
    // that value.
    const std::string_view word =
        value.is_null() ? std::string_view("Unknown") : value.get_ref<const std::string&>();
    // The comparison is exact: "Hire" gives 2, while "hire" matches no row and leaves the field
    // alone.
    for (const auto& [key, number] : kAnnouncementTypes)
        if (key == word) return number;
    return std::nullopt;
}

std::optional<nlohmann::json> writeAnnouncementType(const uint64_t& value) {
    // Must come before the loop, which would otherwise find the table's "Unknown" and write that
    // word instead of null. The reader accepts both, so the value survives a round trip.
    if (value == QVSearchAndHireTypeUnknown) return nlohmann::json(nullptr);
    for (const auto& [key, number] : kAnnouncementTypes)
        if (number == value) return nlohmann::json(key);
    // A number without a row, such as 7, has no word to write.
    return std::nullopt;
}

} // namespace

std::string QVSearchAndHire::mandateDescription() const {
    return platform::stringWithFormat("Mandate : %@, Posted %@", mandate, announcement);
}

const ObjectMapping& QVSearchAndHire::objectMapping() {
    using namespace ObjectMappingKinds;
    using namespace ObjectMappingHelpers;
    static const ObjectMapping& mapping = *new ObjectMapping(ObjectMapping::extending(
        QVBaseObject::objectMapping(),
        {
            plain("title", &QVSearchAndHire::title),
            plain("description", &QVSearchAndHire::desc),
            url("source_link", &QVSearchAndHire::sourceURL),
            plain("mandate_size", &QVSearchAndHire::mandate),
            plain("announcement_published_date", &QVSearchAndHire::announcement),
            one("plan", &QVSearchAndHire::firm),
            transform("announcement_type", &QVSearchAndHire::snhType, readAnnouncementType,
                      writeAnnouncementType),
        }));
    return mapping;
}

std::shared_ptr<QVFeedObject> QVSearchAndHire::compactObject() {
    auto reference = std::make_shared<QVFeedObject>();
    reference->uniqueID = uniqueID;
    reference->title = title;
    reference->type = "SNH";
    reference->objectDescription = mandate;
    return reference;
}

// Cases are spelled out because the two enums are numbered differently: Search is 1 in snhType but
// 2 in QVJobContentType, where 1 is Job, so a cast would show a search as a job.
QVJobContentType QVSearchAndHire::getContentType() const {
    switch (snhType) {
    case QVSearchAndHireTypeSearch:
        return QVJobContentType::Search;
    case QVSearchAndHireTypeHire:
        return QVJobContentType::Hire;
    case QVSearchAndHireTypeTermination:
        return QVJobContentType::Termination;
    // Takes the unknown kind and also any number outside the enum, since snhType is a plain
    // integer.
    default:
        return QVJobContentType::None;
    }
}

void QVSearchAndHire::setBookmarkInfo(std::shared_ptr<const QVBookmarkInfo> info) {
    bookmarkInfo = std::move(info);
}
