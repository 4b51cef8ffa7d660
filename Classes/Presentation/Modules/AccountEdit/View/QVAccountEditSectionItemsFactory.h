/*
 * Sits between the display manager and the cell factory, so the manager can ask for sections and
 * for two particular rows without knowing the cell factory.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVAccountEditCellItemsFactory;
class QVAccountEditDataDisplayManagerInput;
class QVAccountEditTextFieldTableViewCellItem;
class QVUser;

// The editor's one section.
class QVAccountEditSectionItemsFactory {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    std::shared_ptr<QVAccountEditCellItemsFactory> cellItemsFactory;
    // Weak because the display manager implements this interface and owns this factory, so a
    // strong pointer would close a cycle.
    std::weak_ptr<QVAccountEditDataDisplayManagerInput> output;

    SectionItems sectionItemsForObjects(const std::shared_ptr<QVUser>& user);
    std::shared_ptr<QVAccountEditTextFieldTableViewCellItem> firmCellItem() const;
    std::shared_ptr<QVAccountEditTextFieldTableViewCellItem> jobCellItem() const;
};
