/*
 * Turns one piece of job content into an ordered list of table rows. The content type picks an
 * information row and a button row together, and a description row closes the list in every case.
 * The rows leave here without a press block, which has to be set on the button row elsewhere.
 */
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentCellItemsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVJobContent.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentBaseButtonTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentSNHInfoTableViewCellItem.h"

std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
QVJobContentCellItemsFactory::cellItemsForJobContent(
    const std::shared_ptr<QVJobContent>& content) const {
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> items;
    std::shared_ptr<QVJobContentMainInfoTableViewCellItem> info;
    std::shared_ptr<KVBTableViewCellItemProtocol> button;
    // Null content is read as None, so it takes the same path as content without a kind.
    switch (content ? content->getContentType() : QVJobContentType::None) {
    case QVJobContentType::Job:
        info = std::make_shared<QVJobContentMainInfoTableViewCellItem>();
        button = std::make_shared<QVJobContentJobButtonTableViewCellItem>();
        break;
    case QVJobContentType::Search:
        info = std::make_shared<QVJobContentSNHInfoTableViewCellItem>();
        button = std::make_shared<QVJobContentSearchButtonTableViewCellItem>();
        break;
    case QVJobContentType::Hire:
        info = std::make_shared<QVJobContentSNHInfoTableViewCellItem>();
        button = std::make_shared<QVJobContentHireButtonTableViewCellItem>();
        break;
    case QVJobContentType::Termination:
        info = std::make_shared<QVJobContentSNHInfoTableViewCellItem>();
        button = std::make_shared<QVJobContentTerminationButtonTableViewCellItem>();
        break;
    case QVJobContentType::None:
        break;
    }
    // Each case sets info and button as a pair, so this one check covers both. A new kind must set
    // both as well, or a null button would enter the list.
    if (info) {
        info->jobContent = content;
        items.push_back(info);
        items.push_back(button);
    }
    // Added for null content too: a job gives three rows, null gives this one alone.
    auto description = std::make_shared<QVEventInfoTableViewCellItem>();
    description->htmlString = content ? content->getDesc() : std::nullopt;
    items.push_back(description);
    return items;
}
