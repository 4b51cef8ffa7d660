#pragma once

#include <memory>
#include <string>

class QVChatMember;

// The rows' events, as the data display manager hears them from the row items.
class QVChatSettingsDataDisplayManagerInput {
public:
    virtual ~QVChatSettingsDataDisplayManagerInput() = default;

    virtual void didSelectCellWithObject(const std::shared_ptr<QVChatMember>& member) = 0;
    virtual void didTriggerTextFieldReturnWithValue(const std::string& value) = 0;
    virtual void didTriggerAddPerson() = 0;
    virtual void didTriggerDeleteMember(const std::shared_ptr<QVChatMember>& member) = 0;
};
