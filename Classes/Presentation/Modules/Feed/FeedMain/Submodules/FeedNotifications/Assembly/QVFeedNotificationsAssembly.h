/*
 * Declares the wiring of the notifications strip: accessors that build its parts and getters for
 * the collaborators they draw on. The parts are only forward declared, so code that uses a
 * returned object has to include that object's header itself.
 */
#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVFeedNotificationsBaseTableViewCellItemAssembly;
class QVFeedNotificationsCellItemsFactory;
class QVFeedNotificationsInteractor;
class QVFeedNotificationsPresenter;
class QVFeedNotificationsSectionItemsFactory;
class QVFeedNotificationsSubmoduleAssembly;
class QVFeedNotificationsViewInput;
class QVServices;

// Builds the feed's notifications strip with its cards; the feed's assembly hands the presenter
// to the feed, which becomes its module output.
class QVFeedNotificationsAssembly final : public QVScreenAssembly {
public:
    // A const reference to the member: copy the pointer to keep the collaborator beyond the life
    // of this assembly.
    const std::shared_ptr<QVFeedNotificationsSubmoduleAssembly>& submoduleAssembly() const {
        return submoduleAssembly_;
    }
    const std::shared_ptr<QVFeedNotificationsBaseTableViewCellItemAssembly>&
    tableViewCellItemAssemblyFeedNotificationsModule() const {
        return tableViewCellItemAssembly_;
    }
    const std::shared_ptr<QVServices>& services() const { return services_; }

    std::shared_ptr<QVFeedNotificationsViewInput> viewFeedNotificationsModule();
    std::shared_ptr<QVFeedNotificationsInteractor> interactorFeedNotificationsModule();
    std::shared_ptr<QVFeedNotificationsPresenter> presenterFeedNotificationsModule();
    std::shared_ptr<QVFeedNotificationsSectionItemsFactory>
    sectionItemsFactoryFeedNotificationsModule();
    std::shared_ptr<QVFeedNotificationsCellItemsFactory> cellItemsFactoryFeedNotificationsModule();

protected:
    // Registers the collaborators below and the accessors above; a member added to either group
    // needs an entry there.
    void declare() override;

private:
    // The presenter and interactor injections dereference submoduleAssembly_ and services_ without
    // a null check, so both must be set before those parts are built.
    std::shared_ptr<QVFeedNotificationsSubmoduleAssembly> submoduleAssembly_;
    std::shared_ptr<QVFeedNotificationsBaseTableViewCellItemAssembly> tableViewCellItemAssembly_;
    std::shared_ptr<QVServices> services_;
};
