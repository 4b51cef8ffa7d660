/*
 * Builds and wires the objects of one content page, with their concrete types given as template
 * arguments. Each accessor asks define for a part under a key made from the page's name, and
 * passes functions that set the part's properties by calling the other accessors. View, presenter,
 * interactor and router refer to each other in a ring, so they are linked through properties, not
 * constructor arguments. A page's assembly derives from this one and adds its own services through
 * interactorProperties, presenterProperties and declareCollaborators.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/Analytics/Presenter/QVAnalyticsModuleInput.h"
#include "Classes/Presentation/Modules/Analytics/QVAnalytics.h"
#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentInteractorOutput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Classes/Presentation/Services/PageModulesFactory/Assembly/QVPageModulesFactoryAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"
#include "Classes/QVApplicationContainer.h"
#include "Platform/Navigation/ModuleInput.h"
#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardModuleFactory.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What every content page's assembly defines: the page around the scene "Main" makes for it, with
// its presenter, interactor, router, display manager and item factories, each new for the page. A
// page adds the services its interactor takes and whatever else its presenter needs, and declares
// its constructor and destructor out of line, where its parts are complete.
template <class View, class ViewOutput, class Interactor, class InteractorOutput, class Presenter,
          class Router, class DataDisplayManager, class SectionItemsFactory, class CellItemsFactory>
class QVFeedContentModuleAssembly : public QVScreenAssembly {
public:
    // The property functions below use the collaborating assemblies without a null check, so
    // services, analytics and pageModulesFactoryAssembly have to be set before they run.
    std::shared_ptr<QVServices> services;
    std::shared_ptr<QVAnalytics> analytics;
    // Tells the router which kinds have pages.
    std::shared_ptr<QVPageModulesFactoryAssembly> pageModulesFactoryAssembly;

    // The functions that read members capture this, so the assembly has to outlive the building of
    // its parts.
    std::shared_ptr<platform::StoryboardModuleFactory> storyboardModule() {
        return define<platform::StoryboardModuleFactory>(
            keys_.factory,
            {{"storyboard",
              [](auto& factory) {
                  factory.storyboard = platform::Storyboard::storyboardWithName(
                      QVApplicationContainer::kMainStoryboardName);
              }},
             {"restorationId", [this](auto& factory) { factory.restorationId = restorationId_; }}});
    }

    // View and presenter ask for each other. That can end only if define hands back the part
    // already begun under a key instead of starting another one.
    std::shared_ptr<View> viewModule() {
        return define<View>(
            keys_.view,
            {{"output",
              [this](auto& view) {
                  // Going through ViewOutput makes the compiler check that the presenter
                  // implements this page's own view output, before it is handed over as the base
                  // interface the view's output holds.
                  view.output = std::shared_ptr<QVFeedContentPresenterInput>(
                      std::shared_ptr<ViewOutput>(presenterModule()));
              }},
             {"moduleInput",
              [this](auto& view) {
                  // The module input is the same presenter seen through QVFeedContentModule, so
                  // whoever configures the page talks to its presenter directly.
                  view.moduleInput = std::shared_ptr<platform::ModuleInput>(
                      std::shared_ptr<QVFeedContentModule>(presenterModule()));
              }},
             {"dataDisplayManager",
              [this](auto& view) { view.dataDisplayManager = dataDisplayManagerModule(); }},
             {"analyticsOutput",
              [this](auto& view) { view.analyticsOutput = analytics->analyticsModuleInput(); }}});
    }

    // Five properties are common to the pages' interactors: the presenter as output, and the
    // bookmarks, cache, deeplink and link services. An Interactor type has to offer setOutput and
    // the four service members under these names, or the template does not compile.
    std::shared_ptr<Interactor> interactorModule() {
        std::vector<platform::InjectedProperty<Interactor>> properties{
            {"output",
             [this](auto& interactor) {
                 interactor.setOutput(std::shared_ptr<QVFeedContentInteractorOutput>(
                     std::shared_ptr<InteractorOutput>(presenterModule())));
             }},
            {"bookmarksStorageService",
             [this](auto& interactor) {
                 interactor.bookmarksStorageService = services->bookmarksStorageService();
             }},
            {"cacheService",
             [this](auto& interactor) { interactor.cacheService = services->cacheService(); }},
            {"deeplinkDataService",
             [this](auto& interactor) {
                 interactor.deeplinkDataService = services->deeplinkDataService();
             }},
            {"linkService",
             [this](auto& interactor) { interactor.linkService = services->linkService(); }}};
        // The page's own properties are added behind the shared ones, and define gets a single
        // list.
        append(properties, interactorProperties());
        return define<Interactor>(keys_.interactor, properties);
    }

    // The presenter gets its view, interactor and router as the base interfaces. Each conversion
    // is checked by the compiler, so a page whose types do not implement them fails to build.
    std::shared_ptr<Presenter> presenterModule() {
        std::vector<platform::InjectedProperty<Presenter>> properties{
            {"view",
             [this](auto& presenter) {
                 presenter.setView(std::shared_ptr<QVFeedContentPage>(viewModule()));
             }},
            {"interactor",
             [this](auto& presenter) {
                 presenter.interactor =
                     std::shared_ptr<QVFeedContentInteractorInput>(interactorModule());
             }},
            {"router",
             [this](auto& presenter) {
                 presenter.router = std::shared_ptr<QVFeedContentRouterInput>(routerModule());
             }},
            {"sectionItemsFactory", [this](auto& presenter) {
                 presenter.sectionItemsFactory = sectionItemsFactoryModule();
             }}};
        append(properties, presenterProperties());
        return define<Presenter>(keys_.presenter, properties);
    }

    // The view is the handler the router opens other modules from, which closes the ring from view
    // to presenter to router and back.
    std::shared_ptr<Router> routerModule() {
        return define<Router>(keys_.router,
                              {{"transitionHandler",
                                [this](auto& router) {
                                    std::shared_ptr<View> screen = viewModule();
                                    router.setTransitionHandler(screen);
                                }},
                               {"pageModulesFactory", [this](auto& router) {
                                    // A router that uses QVFeedContentBaseRouter's
                                    // openModuleWithTypeSlug opens no page without this factory,
                                    // because a null one is treated like a kind that has no page.
                                    router.pageModulesFactory =
                                        pageModulesFactoryAssembly->pageModulesFactory();
                                }}});
    }

    // A display manager that reports to the page's presenter gets it as its output.
    std::shared_ptr<DataDisplayManager> dataDisplayManagerModule() {
        // The choice is made at compile time by whether the manager has an accessible member
        // called output. The branch not taken is not instantiated, so a manager without that
        // member still compiles. Renaming the member would drop the link to the presenter without
        // an error.
        if constexpr (requires(DataDisplayManager & manager) { manager.output; }) {
            return define<DataDisplayManager>(
                keys_.dataDisplayManager, {{"output", [this](auto& manager) {
                                                manager.output =
                                                    std::shared_ptr<ViewOutput>(presenterModule());
                                            }}});
        } else {
            return define<DataDisplayManager>(keys_.dataDisplayManager);
        }
    }

    // The factories form a chain: the presenter holds the section factory, which holds the cell
    // factory. Neither refers back to the presenter here.
    std::shared_ptr<SectionItemsFactory> sectionItemsFactoryModule() {
        return define<SectionItemsFactory>(
            keys_.sectionItemsFactory, {{"cellItemsFactory", [this](auto& factory) {
                                             factory.cellItemsFactory = cellItemsFactoryModule();
                                         }}});
    }

    std::shared_ptr<CellItemsFactory> cellItemsFactoryModule() {
        return define<CellItemsFactory>(keys_.cellItemsFactory);
    }

protected:
    // A property is a name paired with a function that sets it on the finished object.
    template <class T> using PropertyList = std::vector<platform::InjectedProperty<T>>;

    // The keys are "viewFeedNewsContentModule" and its like for the page named "FeedNewsContent".
    QVFeedContentModuleAssembly(std::string_view pageName, const char* restorationId)
        : keys_(pageName), restorationId_(restorationId) {}

    // A page adds its own assemblies by overriding declareCollaborators, which runs after the
    // three shared ones and before the accessors are listed. An override of declare itself would
    // have to repeat this work. The list names the eight accessors above, and a new one belongs in
    // it too.
    void declare() override {
        collaborator(services);
        collaborator(analytics);
        collaborator(pageModulesFactoryAssembly);
        declareCollaborators();
        accessors(&QVFeedContentModuleAssembly::storyboardModule,
                  &QVFeedContentModuleAssembly::viewModule,
                  &QVFeedContentModuleAssembly::interactorModule,
                  &QVFeedContentModuleAssembly::presenterModule,
                  &QVFeedContentModuleAssembly::routerModule,
                  &QVFeedContentModuleAssembly::dataDisplayManagerModule,
                  &QVFeedContentModuleAssembly::sectionItemsFactoryModule,
                  &QVFeedContentModuleAssembly::cellItemsFactoryModule);
    }

    // The page's own collaborating assemblies.
    virtual void declareCollaborators() {}
    // The services the page's interactor takes besides the ones every page's takes.
    virtual PropertyList<Interactor> interactorProperties() = 0;
    // Empty by default, whereas interactorProperties is pure, so a page has to state its
    // interactor's services even if it adds none.
    virtual PropertyList<Presenter> presenterProperties() { return {}; }

private:
    // Holds the keys of the eight parts. The role in front keeps a page's parts apart, and the
    // page's name keeps the same part of two pages apart, so two assemblies must not share a page
    // name.
    struct Keys {
        explicit Keys(std::string_view page)
            : factory(key("factory", page)), view(key("view", page)),
              interactor(key("interactor", page)), presenter(key("presenter", page)),
              router(key("router", page)), dataDisplayManager(key("dataDisplayManager", page)),
              sectionItemsFactory(key("sectionItemsFactory", page)),
              cellItemsFactory(key("cellItemsFactory", page)) {}

        // Builds a new string, so the page name passed to the constructor need not outlive it. For
        // "router" and "FeedNewsContent" the result is "routerFeedNewsContentModule".
        static std::string key(std::string_view role, std::string_view page) {
            return std::string(role).append(page).append("Module");
        }

        std::string factory, view, interactor, presenter, router, dataDisplayManager,
            sectionItemsFactory, cellItemsFactory;
    };

    // The second list is taken by value because callers pass the temporary that the virtual method
    // returned. Its entries are copied to the end, and an empty list changes nothing.
    template <class T> static void append(PropertyList<T>& properties, PropertyList<T> own) {
        properties.insert(properties.end(), own.begin(), own.end());
    }

    // Made once in the constructor and constant after that, so an accessor uses the same key on
    // each call.
    const Keys keys_;
    // The pointer is kept, not the text, so the constructor needs a string that outlives the
    // assembly, such as a literal.
    const char* const restorationId_;
};
