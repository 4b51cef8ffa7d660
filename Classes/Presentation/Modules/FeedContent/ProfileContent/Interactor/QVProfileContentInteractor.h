#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseInteractor.h"
#include "Classes/Presentation/Modules/FeedContent/ProfileContent/Interactor/QVProfileContentInteractorInput.h"

#include <memory>

class QVChatService;
class QVUsersService;

// The profile page's interactor: the member by id and the chat its action button opens.
class QVProfileContentInteractor final : public QVFeedContentBaseInteractor,
                                         public virtual QVProfileContentInteractorInput {
public:
    std::shared_ptr<QVUsersService> usersService;
    std::shared_ptr<QVChatService> chatService;

    void loadUserWithUniqueID(const std::string& uniqueID) override;
    void createChatWithUserID(const std::string& userID) override;
};
