#pragma once

#include <memory>
#include <string>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVChat;
class QVChatMember;
class QVChatSettingsDataDisplayManagerInput;

// The rows of group settings, each reporting to the data display manager while the factory
// lives.
class QVChatSettingsCellItemsFactory
    : public std::enable_shared_from_this<QVChatSettingsCellItemsFactory> {
public:
    using CellItems = std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>;
    using Members = std::vector<std::shared_ptr<QVChatMember>>;

    static constexpr double kSpacerHeight = 12;
    static constexpr double kNameBottomGap = 28;

    std::weak_ptr<QVChatSettingsDataDisplayManagerInput> output;

    // A spacer, the group name and, when the group may be edited, "Add person".
    CellItems changeTitleCellItemsForChatCanEdit(const std::shared_ptr<QVChat>& chat, bool canEdit);
    // In edit mode only the rows that can be deleted; the member's own row never can.
    CellItems membersCellItemsFromObjectsCurrentUserIDCanEditEdited(
        const Members& members, const std::string& currentUserID, bool canEdit, bool edited);

private:
    std::shared_ptr<QVChatSettingsDataDisplayManagerInput> receiver() const {
        return output.lock();
    }
};
