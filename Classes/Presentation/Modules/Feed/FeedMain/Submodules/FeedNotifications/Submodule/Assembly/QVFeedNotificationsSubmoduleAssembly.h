#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVFeedNotificationsAssembly;
class QVFeedNotificationsSubmoduleCellItemsFactory;
class QVFeedNotificationsSubmoduleInteractor;
class QVFeedNotificationsSubmodulePresenter;
class QVFeedNotificationsSubmoduleSectionItemsFactory;
class QVFeedNotificationsSubmoduleViewInput;

// Builds the cards of the feed's notifications strip; resolved with the strip's presenter, the
// card presenter reports to that very presenter.
class QVFeedNotificationsSubmoduleAssembly final : public QVScreenAssembly {
public:
    // The strip's assembly, set by the container; released when the container goes.
    const std::shared_ptr<QVFeedNotificationsAssembly>& parentAssembly() const {
        return parentAssembly_;
    }

    std::shared_ptr<QVFeedNotificationsSubmoduleViewInput> viewFeedNotificationsSubmodule();
    std::shared_ptr<QVFeedNotificationsSubmoduleInteractor> interactorFeedNotificationsSubmodule();
    std::shared_ptr<QVFeedNotificationsSubmodulePresenter> presenterFeedNotificationsSubmodule();
    std::shared_ptr<QVFeedNotificationsSubmoduleSectionItemsFactory>
    sectionItemsFactoryFeedNotificationsSubmodule();
    std::shared_ptr<QVFeedNotificationsSubmoduleCellItemsFactory>
    cellItemsFactoryFeedNotificationsSubmodule();

protected:
    void declare() override;

private:
    std::shared_ptr<QVFeedNotificationsAssembly> parentAssembly_;
};
