/*
 * Declares a page controller that fulfils the pager's common page interface with very little of
 * its own: an index, a weak page output and the loader. The loader calls of that interface are
 * empty because this page shows its own loader from setup on.
 */
#pragma once

#include "Classes/Presentation/Modules/ContentPagesPagingPlaceholder/View/QVContentPagesPagingPlaceholderViewInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentBaseViewController.h"

#include <cstdint>
#include <memory>

class KVBLoaderView;

// The page that stands after the last object of the pager's list while the next chunk may come:
// a turning loader under the title "LOADING". It is its own placeholder. Main thread only.
class QVContentPagesPagingPlaceholderViewController final
    : public QVFeedContentBaseViewController,
      public QVContentPagesPagingPlaceholderViewInput {
public:
    // Side of the square loader, used for both its size and its centring.
    static constexpr double kLoaderSize = 24;

    // Null until setupInitialState has run.
    const std::shared_ptr<KVBLoaderView>& loaderView() const { return loaderView_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    std::string screenName() override { return "Paging placeholder"; }

    void setupInitialState() override;

    std::shared_ptr<platform::ViewController> viewController() override;
    // With no title view of its own, the page offers only the text from navigationTitle.
    std::shared_ptr<platform::View> navigationTitleView() override { return nullptr; }
    std::optional<std::string> navigationTitle() override;
    std::shared_ptr<QVFeedContentModule> module() override;
    void showContentPageLoader() override {}
    void hideContentPageLoader() override {}
    // Position in the pager, 0 until setIndex is called; this class stores it without checking the
    // range.
    int64_t index() const override { return index_; }
    void setIndex(int64_t index) override { index_ = index; }
    std::shared_ptr<QVFeedContentPageOutput> pageOutput() const override {
        return pageOutput_.lock();
    }
    void setPageOutput(std::weak_ptr<QVFeedContentPageOutput> pageOutput) override {
        pageOutput_ = std::move(pageOutput);
    }
    // Returns the page's own view, not a copy, so moving it elsewhere takes it out of this page.
    std::shared_ptr<platform::View> placeholderView() override { return view(); }

private:
    int64_t index_ = 0;
    // Weak, so the page does not keep its output alive; pageOutput returns null once that is gone.
    std::weak_ptr<QVFeedContentPageOutput> pageOutput_;
    std::shared_ptr<KVBLoaderView> loaderView_;
};
