/*
 * Turns a list of people into the card items of one carousel, keeping the order of the list.
 */
#include "Classes/Presentation/Modules/People/Submodule/Factories/QVPeopleSubmoduleCellItemsFactory.h"

#include "Classes/Presentation/Modules/People/Submodule/View/Cells/QVPeopleSubmoduleShowMoreCollectionViewCellItem.h"

std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>
QVPeopleSubmoduleCellItemsFactory::cellItemsFromObjects(const People& people,
                                                        uint64_t limit) const {
    // With 10 people, a limit of 4 shows 4, while a limit of 0 or of 10 and more shows all 10.
    const size_t shown = limit != 0 && limit < people.size() ? limit : people.size();
    std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>> items;
    for (size_t i = 0; i < shown; ++i) {
        auto card = std::make_shared<QVPeopleSubmoduleBaseCollectionViewCellItem>();
        card->object = people[i];
        items.push_back(card);
    }
    // A list exactly as long as the limit gets no extra card. This item's object stays null, which
    // is how its tap is told apart later.
    if (shown < people.size())
        items.push_back(std::make_shared<QVPeopleSubmoduleShowMoreCollectionViewCellItem>());
    return items;
}
