/*
 * Lets a presenter drive the news page without knowing its view controller. The calls fill the
 * placeholder, the preview list and the titles of both halves, and switch between the preview and
 * the browser. Virtual inheritance keeps one copy of each shared base when a controller also
 * inherits it virtually by another route.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVVideoPlayerInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Platform/Foundation/OptionalURL.h"

#include <memory>
#include <string>
#include <vector>

class KVBTableViewSectionItemProtocol;

// The news page as its presenter drives it: the preview list above, the article below.
class QVFeedNewsContentViewInput : public virtual QVBaseViewInput,
                                   public virtual QVVideoPlayerInput,
                                   public virtual QVFeedContentPage {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    // The news controller implements this with an empty body, so the views must not depend on it
    // for their setup.
    virtual void setupInitialState() = 0;
    virtual void setPlaceholderTitle(const std::string& title) = 0;
    virtual void setPlaceholderImageURL(const platform::OptionalURL& url) = 0;
    virtual void displaySectionItems(const SectionItems& sectionItems) = 0;
    virtual void showLoader() = 0;
    virtual void hideLoader() = 0;
    virtual void setTopTitle(const std::string& title) = 0;
    virtual void setBottomTitle(const std::string& title) = 0;
    virtual void showTopTitleAnimated(bool animated) = 0;
    virtual void showBottomTitleAnimated(bool animated) = 0;
    virtual void showPreviewWithImageURL(const platform::OptionalURL& url) = 0;
    virtual void showPlayButton() = 0;
    virtual void showChatButton() = 0;
    virtual void reloadWebViewWithURL(const platform::OptionalURL& url) = 0;
    virtual void showWebViewAnimated(bool animated) = 0;
    // The one question among the commands; it is const, so asking does not change the page.
    virtual bool isShowingWebView() const = 0;
};
