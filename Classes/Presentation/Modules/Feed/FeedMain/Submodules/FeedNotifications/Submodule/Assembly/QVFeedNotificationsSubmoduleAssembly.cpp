/*
 * Wires the card submodule's objects together, each definition naming its object and listing the
 * fields to fill. Dependencies are given as lambdas because the presenter asks for the interactor
 * and the interactor for the presenter; calling the accessors directly as arguments would recurse
 * without end. The presenter owns its view, interactor and section factory, while the links back
 * to the interactor's output and to the strip are weak, so no ownership cycle forms among them.
 */
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Assembly/QVFeedNotificationsSubmoduleAssembly.h"

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Assembly/QVFeedNotificationsAssembly.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Presenter/QVFeedNotificationsPresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Factories/QVFeedNotificationsSubmoduleCellItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Factories/QVFeedNotificationsSubmoduleSectionItemsFactory.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Interactor/QVFeedNotificationsSubmoduleInteractor.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/Presenter/QVFeedNotificationsSubmodulePresenter.h"
#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/FeedNotifications/Submodule/View/QVFeedNotificationsSubmoduleDataDisplayManager.h"

void QVFeedNotificationsSubmoduleAssembly::declare() {
    // The parent assembly has to be in place before the presenter is resolved, because filling its
    // moduleOutput goes through it.
    collaborator(parentAssembly_);
    // All five definition methods are listed here, and the strings they pass to define repeat
    // their names.
    accessors(&QVFeedNotificationsSubmoduleAssembly::viewFeedNotificationsSubmodule,
              &QVFeedNotificationsSubmoduleAssembly::interactorFeedNotificationsSubmodule,
              &QVFeedNotificationsSubmoduleAssembly::presenterFeedNotificationsSubmodule,
              &QVFeedNotificationsSubmoduleAssembly::sectionItemsFactoryFeedNotificationsSubmodule,
              &QVFeedNotificationsSubmoduleAssembly::cellItemsFactoryFeedNotificationsSubmodule);
}

std::shared_ptr<QVFeedNotificationsSubmoduleViewInput>
QVFeedNotificationsSubmoduleAssembly::viewFeedNotificationsSubmodule() {
    return define<QVFeedNotificationsSubmoduleDataDisplayManager>("viewFeedNotificationsSubmodule");
}

std::shared_ptr<QVFeedNotificationsSubmoduleInteractor>
QVFeedNotificationsSubmoduleAssembly::interactorFeedNotificationsSubmodule() {
    return define<QVFeedNotificationsSubmoduleInteractor>(
        "interactorFeedNotificationsSubmodule",
        {{"output", [this](auto& i) {
              // Assigning to the weak output does not keep the presenter alive; it lives on only
              // through its other owners.
              std::shared_ptr<QVFeedNotificationsSubmodulePresenter> presenter =
                  presenterFeedNotificationsSubmodule();
              i.output = presenter;
          }}});
}

std::shared_ptr<QVFeedNotificationsSubmodulePresenter>
QVFeedNotificationsSubmoduleAssembly::presenterFeedNotificationsSubmodule() {
    return define<QVFeedNotificationsSubmodulePresenter>(
        "presenterFeedNotificationsSubmodule",
        {{"view", [this](auto& p) { p.view = viewFeedNotificationsSubmodule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorFeedNotificationsSubmodule(); }},
         {"sectionItemsFactory",
          [this](auto& p) {
              p.sectionItemsFactory = sectionItemsFactoryFeedNotificationsSubmodule();
          }},
         {"moduleOutput", [this](auto& p) {
              // The strip's presenter converts to the card output interface by inheritance, which
              // is why its full header is included above. Only a weak pointer to it is kept, since
              // the strip holds its card submodule strongly through submoduleInput.
              std::shared_ptr<QVFeedNotificationsPresenter> strip =
                  parentAssembly_->presenterFeedNotificationsModule();
              p.moduleOutput = strip;
          }}});
}

std::shared_ptr<QVFeedNotificationsSubmoduleSectionItemsFactory>
QVFeedNotificationsSubmoduleAssembly::sectionItemsFactoryFeedNotificationsSubmodule() {
    return define<QVFeedNotificationsSubmoduleSectionItemsFactory>(
        "sectionItemsFactoryFeedNotificationsSubmodule",
        {{"cellItemsFactory",
          [this](auto& f) { f.cellItemsFactory = cellItemsFactoryFeedNotificationsSubmodule(); }}});
}

std::shared_ptr<QVFeedNotificationsSubmoduleCellItemsFactory>
QVFeedNotificationsSubmoduleAssembly::cellItemsFactoryFeedNotificationsSubmodule() {
    // The cell factory has nothing to inject, as it makes its items from its arguments alone.
    return define<QVFeedNotificationsSubmoduleCellItemsFactory>(
        "cellItemsFactoryFeedNotificationsSubmodule");
}
