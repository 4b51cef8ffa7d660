/*
 * Describes how the four objects of the picture page are joined. The view points to the presenter,
 * the presenter to the view, interactor and router, and the interactor and router point back, so
 * the definitions form a ring. Each accessor names its object and lists the properties to fill,
 * and each property is filled by calling another accessor or a collaborating assembly.
 */
#include "Classes/Presentation/Modules/ProfileImage/Assembly/QVProfileImageAssembly.h"

#include "Classes/BusinessLogic/Services/Assembly/QVServices.h"
#include "Classes/Presentation/Modules/ProfileImage/Interactor/QVProfileImageInteractor.h"
#include "Classes/Presentation/Modules/ProfileImage/Presenter/QVProfileImagePresenter.h"
#include "Classes/Presentation/Modules/ProfileImage/Router/QVProfileImageRouter.h"
#include "Classes/Presentation/Modules/ProfileImage/View/QVProfileImageViewController.h"
#include "Classes/Presentation/Routes/QVRoutes.h"

// Hands the base assembly the two collaborator fields and the four accessors. An accessor added to
// this class has to be listed here as well to be announced with the others.
void QVProfileImageAssembly::declare() {
    collaborator(services_);
    collaborator(routes_);
    accessors(&QVProfileImageAssembly::viewProfileImageModule,
              &QVProfileImageAssembly::interactorProfileImageModule,
              &QVProfileImageAssembly::presenterProfileImageModule,
              &QVProfileImageAssembly::routerProfileImageModule);
}

// Both properties come from the presenter definition: output receives the page's events, and
// moduleInput is the side through which the step is configured.
std::shared_ptr<QVProfileImageViewController> QVProfileImageAssembly::viewProfileImageModule() {
    return define<QVProfileImageViewController>(
        "viewProfileImageModule",
        {{"output", [this](auto& v) { v.output = presenterProfileImageModule(); }},
         {"moduleInput", [this](auto& v) { v.moduleInput = presenterProfileImageModule(); }}});
}

// The interactor keeps its output weakly, so this link back to the presenter adds no ownership
// cycle.
std::shared_ptr<QVProfileImageInteractor> QVProfileImageAssembly::interactorProfileImageModule() {
    return define<QVProfileImageInteractor>(
        "interactorProfileImageModule",
        {{"output", [this](auto& i) { i.output = presenterProfileImageModule(); }},
         {"signupService", [this](auto& i) { i.signupService = services_->signupService(); }}});
}

// The presenter owns the interactor and router but holds the view weakly, because the view already
// owns the presenter through output.
std::shared_ptr<QVProfileImagePresenter> QVProfileImageAssembly::presenterProfileImageModule() {
    return define<QVProfileImagePresenter>(
        "presenterProfileImageModule",
        {{"view", [this](auto& p) { p.view = viewProfileImageModule(); }},
         {"interactor", [this](auto& p) { p.interactor = interactorProfileImageModule(); }},
         {"router", [this](auto& p) { p.router = routerProfileImageModule(); }}});
}

std::shared_ptr<QVProfileImageRouter> QVProfileImageAssembly::routerProfileImageModule() {
    return define<QVProfileImageRouter>(
        "routerProfileImageModule",
        {{"transitionHandler", [this](auto& r) { r.transitionHandler = viewProfileImageModule(); }},
         {"imagePickerRoute", [this](auto& r) {
              // The routes collaborator may be absent; the router then keeps an empty
              // imagePickerRoute and the rest of the page is still wired.
              if (routes_) r.imagePickerRoute = routes_->imagePickerRoute();
          }}});
}
