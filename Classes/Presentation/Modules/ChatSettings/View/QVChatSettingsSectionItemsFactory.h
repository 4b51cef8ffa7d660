#pragma once

#include <memory>
#include <string>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVChat;
class QVChatMember;
class QVChatSettingsCellItemsFactory;
class QVChatSettingsDataDisplayManagerInput;

// The two sections of group settings: the group name (empty in edit mode), then the members.
class QVChatSettingsSectionItemsFactory {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    std::shared_ptr<QVChatSettingsCellItemsFactory> cellItemsFactory;
    std::weak_ptr<QVChatSettingsDataDisplayManagerInput> output;

    SectionItems sectionItemsForObjectsInChatCurrentUserIDCanEditEditedMode(
        const std::vector<std::shared_ptr<QVChatMember>>& members,
        const std::shared_ptr<QVChat>& chat, const std::string& currentUserID, bool canEdit,
        bool editedMode);
};
