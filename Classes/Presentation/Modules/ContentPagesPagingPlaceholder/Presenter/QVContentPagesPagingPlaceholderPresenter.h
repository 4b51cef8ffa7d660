/*
 * Lets the paging page take part in the pager as an ordinary page module, although its load and
 * configure calls do nothing and its state is constant. The one view event it acts on is
 * view-ready, which it passes back to the page as setupInitialState.
 */
#pragma once

#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/View/QVContentPagesPagingPlaceholderViewOutput.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"

#include <memory>

class QVContentPagesPagingPlaceholderInteractor;
class QVContentPagesPagingPlaceholderRouter;
class QVContentPagesPagingPlaceholderViewInput;

// The paging page's presenter: a page module that has nothing to load, always rendered.
class QVContentPagesPagingPlaceholderPresenter final
    : public virtual QVFeedContentModule,
      public virtual QVContentPagesPagingPlaceholderViewOutput {
public:
    std::shared_ptr<QVContentPagesPagingPlaceholderInteractor> interactor;
    std::shared_ptr<QVContentPagesPagingPlaceholderRouter> router;
    // Held strongly, so the receiver lives at least as long as this presenter or until another one
    // is set.
    std::shared_ptr<platform::ModuleOutput> moduleOutput;

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& output) override {
        moduleOutput = output;
    }
    // The object is ignored, so a null one makes no difference.
    void configureWithObject(const std::shared_ptr<QVBaseObject>&) override {}
    void configurePlaceholderWithObject(const std::shared_ptr<QVBaseObject>&) override {}
    void fetchCachedContent() override {}
    void fetchFreshContent() override {}
    void setContentRenderingAllowed(bool) override {}
    // Constant from construction on, even before a view is attached, so code that checks the state
    // sees nothing left to load.
    QVFeedContentModuleState moduleState() const override {
        return QVFeedContentModuleStateFreshContentRendered;
    }
    // Null before setView and again once the page is destroyed, so callers must check it.
    std::shared_ptr<QVFeedContentPage> view() const override { return view_.lock(); }
    void setView(std::weak_ptr<QVFeedContentPage> view) override { view_ = std::move(view); }

    void didTriggerViewReadyEvent() override;
    void didTriggerViewWillAppearEvent() override {}
    void bookmarkButtonPressed() override {}
    void chatButtonPressed() override {}
    void retryButtonPressed() override {}
    void didRequestURL(const platform::URL&) override {}

private:
    // Weak because the page holds this presenter as its shared output; a strong pointer back would
    // keep both alive.
    std::weak_ptr<QVFeedContentPage> view_;
};
