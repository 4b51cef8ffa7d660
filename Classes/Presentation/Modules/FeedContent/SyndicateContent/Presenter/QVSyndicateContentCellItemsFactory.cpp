/*
 * Turns syndicates into table rows chosen by access status. Granted gives one expandable summary,
 * restricted and pending give a request row followed by a summary, and a syndicate with another
 * status gives no row at all. Rows of several syndicates follow one another in the order of the
 * input.
 */
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/FeedContent/Syndicate/QVSyndicate.h"
#include "Classes/Presentation/CommonCellItems/QVExpandableTextViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/View/Cells/QVSyndicateContentAccessRequestTableViewCellItem.h"
#include "Platform/Foundation/LocalizedString.h"
#include "Platform/Foundation/StringUtils.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVSyndicateContentCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVSyndicate>>& syndicates) const {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> rows;
    for (const auto& syndicate : syndicates) {
        // Null entries are skipped, so the result can be empty even for a list that is not.
        if (!syndicate) continue;
        const auto access = syndicate->accessStatus;
        if (access == QVSyndicateAccessStatusGranted) {
            auto summary = std::make_shared<QVExpandableTextViewCellItem>();
            summary->htmlString = syndicate->summary.value_or("");
            rows.push_back(summary);
            continue;
        }
        if (access != QVSyndicateAccessStatusRestricted && access != QVSyndicateAccessStatusPending)
            continue;
        auto request = std::make_shared<QVSyndicateContentAccessRequestTableViewCellItem>();
        // Only a restricted member can still ask. A pending one gets the same row disabled and
        // titled "Pending".
        request->enabled = access == QVSyndicateAccessStatusRestricted;
        // The text is localized first and uppercased after, so the lookup keys keep their mixed
        // case.
        request->title = platform::uppercaseString(
            QVLocalizedString(request->enabled ? "Request full access" : "Pending"));
        auto summary = std::make_shared<QVEventInfoTableViewCellItem>();
        summary->htmlString = syndicate->summary;
        rows.push_back(request);
        rows.push_back(summary);
    }
    return rows;
}
