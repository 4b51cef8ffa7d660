#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPresenterInput.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"

#include <cstdint>
#include <memory>

class QVFeedContentPageOutput;

// The side of a content page the pager sees and that every page keeps alike: the controller
// itself, its presenter as the module, its place among the pages and the pager it reports to.
template <class Base>
class QVFeedContentPageViewController : public Base, public virtual QVFeedContentPage {
public:
    std::shared_ptr<platform::ViewController> viewController() override {
        return this->sharedController();
    }
    std::shared_ptr<QVFeedContentModule> module() override {
        return std::dynamic_pointer_cast<QVFeedContentModule>(this->output);
    }
    int64_t index() const override { return index_; }
    void setIndex(int64_t index) override { index_ = index; }
    std::shared_ptr<QVFeedContentPageOutput> pageOutput() const override {
        return pageOutput_.lock();
    }
    void setPageOutput(std::weak_ptr<QVFeedContentPageOutput> pageOutput) override {
        pageOutput_ = std::move(pageOutput);
    }

private:
    int64_t index_ = 0;
    std::weak_ptr<QVFeedContentPageOutput> pageOutput_;
};
