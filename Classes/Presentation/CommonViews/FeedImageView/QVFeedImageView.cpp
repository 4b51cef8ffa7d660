/*
 * Shows a remote picture with a placeholder icon stacked above it. Each load call cancels the one
 * before, takes a new token and hands that token to the loader's callback; the answer then passes
 * through loadDidFinish, which drops it unless token and URL still match. A picture that is set
 * goes to the inner fade view, whose delegate call comes back here to switch the ground colour and
 * the icon's alpha, and from there on to this view's own delegate.
 */
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageView.h"

#include "Classes/Presentation/Categories/UIColor+ApplicationColors.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFadeImageView.h"
#include "Classes/Presentation/CommonViews/FeedImageView/QVFeedImageViewDelegate.h"
#include "Platform/Foundation/QVError.h"
#include "Platform/UI/ImageCache.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageLoaderOperation.h"

namespace {
// The slot under which the loader keeps this view's running operation. Registering and cancelling
// have to use the same key, or a new load would not find the old one to stop it.
constexpr const char* kFeedImageViewLoadKey = "UIImageViewImageLoad";
} // namespace

// The set-up is done here and not in a constructor because the inner view's delegate link needs a
// shared pointer to the finished object.
std::shared_ptr<QVFeedImageView> QVFeedImageView::create(const platform::Rect& frame) {
    auto view = std::make_shared<QVFeedImageView>();
    view->setFrame(frame);
    view->setUserInteractionEnabled(false);
    view->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    view->imageView_ = std::make_shared<QVFadeImageView>();
    view->imageView_->setFrame(frame);
    view->imageView_->setBackgroundColor(ApplicationColors::qv_imagePlaceholderColor());
    // Only the picture view reports back. The icon view gets no delegate, so a new placeholder
    // neither changes the ground nor counts as a picture change.
    view->imageView_->delegate = std::static_pointer_cast<QVFadeImageViewDelegate>(view);
    view->imageView_->setContentMode(platform::ContentMode::ScaleAspectFill);
    view->addSubview(view->imageView_);
    view->placeHolderIconImageView_ = std::make_shared<QVFadeImageView>();
    view->placeHolderIconImageView_->setBackgroundColor(
        ApplicationColors::qv_imagePlaceholderColor());
    view->placeHolderIconImageView_->setContentMode(platform::ContentMode::Center);
    view->addSubview(view->placeHolderIconImageView_);
    // Runs the change handler by hand on the still empty picture view, so the starting look (grey
    // ground, icon visible) comes from the same code as later changes. No delegate is set yet, so
    // nobody is told.
    view->fadeImageViewDidChangeImageWithDuration(*view->imageView_, 0);
    return view;
}

void QVFeedImageView::layoutSubviews() {
    platform::View::layoutSubviews();
    imageView_->setFrame(bounds());
    placeHolderIconImageView_->setFrame(bounds());
}

const std::optional<platform::Image>& QVFeedImageView::image() const {
    return imageView_->image();
}

void QVFeedImageView::setImage(std::optional<platform::Image> image) {
    imageView_->setImage(std::move(image));
}

void QVFeedImageView::setImageAnimated(std::optional<platform::Image> image, bool animated) {
    imageView_->setImageAnimated(std::move(image), animated);
}

const std::optional<platform::Image>& QVFeedImageView::placeholderImage() const {
    return placeHolderIconImageView_->image();
}

void QVFeedImageView::setPlaceholderImage(std::optional<platform::Image> image) {
    placeHolderIconImageView_->setImage(std::move(image));
}

// Keeps ground and icon in step with the picture. A first picture that fades in for 0.3 seconds
// turns the ground white and takes the icon's alpha from 1 to 0 over the same 0.3 seconds; a
// change reported with duration 0 is applied at once.
void QVFeedImageView::fadeImageViewDidChangeImageWithDuration(QVFadeImageView& fadeImageView,
                                                              double duration) {
    const bool empty = !fadeImageView.image();
    const platform::Color ground =
        empty ? ApplicationColors::qv_imagePlaceholderColor() : platform::Color::whiteColor();
    const double iconAlpha = empty ? 1 : 0;
    auto apply = [this, ground, iconAlpha] {
        setBackgroundColor(ground);
        placeHolderIconImageView_->setAlpha(iconAlpha);
    };
    if (duration > 0)
        platform::View::animate(duration, apply);
    else
        apply();
    if (auto observer = delegate.lock()) observer->feedImageViewDidChangeImage(*this);
}

void QVFeedImageView::cancelCurrentImageLoad() {
    platform::ImageLoader::shared().cancelOperationForView(sharedView(), kFeedImageViewLoadKey);
    // An answer that still arrives from the cancelled load now carries an old token and is
    // dropped.
    ++loadToken_;
}

void QVFeedImageView::setImageWithURL(const std::optional<platform::URL>& url,
                                      std::optional<platform::Image> placeholder, uint64_t options,
                                      Completion completed) {
    cancelCurrentImageLoad();
    imageURL_ = url;
    // Read after the cancel has raised the counter: the first load of a view carries 1, the next
    // 2.
    const uint64_t token = loadToken_;
    const bool delayPlaceholder = options & platform::ImageLoader::kDelayPlaceholder;
    if (!delayPlaceholder) {
        // Emptying the picture view is what brings the ground and the icon back, through the
        // delegate call. With the delay flag the old picture and icon stay until the loader
        // answers.
        setImage(std::nullopt);
        setPlaceholderImage(placeholder);
    }
    if (!url) {
        // Without a URL the completion runs before this method returns, and the earlier load has
        // already been cancelled.
        if (completed) {
            completed(std::nullopt,
                      QVError{platform::kImageLoaderErrorDomain,
                              platform::kImageLoaderErrorNilURL,
                              {{kQVLocalizedDescriptionKey, "Trying to load a nil url"}}},
                      platform::ImageCacheType::None, url);
        }
        return;
    }
    // A weak pointer, so that a pending download does not keep a discarded view alive.
    std::weak_ptr<platform::View> weak = sharedView();
    auto operation = platform::ImageLoader::shared().downloadImageWithURL(
        *url, options,
        [weak, token, options, placeholder,
         completed](std::optional<platform::Image> image, std::optional<QVError> error,
                    platform::ImageCacheType cacheType, bool finished,
                    const std::optional<platform::URL>& loadedURL) {
            auto self = std::static_pointer_cast<QVFeedImageView>(weak.lock());
            if (!self) return;
            // The placeholder held back earlier is shown once an answer comes without a picture.
            // The token is compared here as well because loadDidFinish makes its own check only
            // afterwards.
            if (!image && (options & platform::ImageLoader::kDelayPlaceholder) &&
                token == self->loadToken_) {
                self->setPlaceholderImage(placeholder);
            }
            self->loadDidFinish(token, std::move(image), std::move(error), cacheType, finished,
                                loadedURL, options, completed);
        });
    platform::ImageLoader::shared().setOperationForView(sharedView(), kFeedImageViewLoadKey,
                                                        operation);
}

// The answer lands only while this view still waits for that very load: a later load call (a
// reused row showing another item) has moved the token on.
void QVFeedImageView::loadDidFinish(uint64_t token, std::optional<platform::Image> image,
                                    std::optional<QVError> error,
                                    platform::ImageCacheType cacheType, bool finished,
                                    const std::optional<platform::URL>& url, uint64_t options,
                                    const Completion& completed) {
    // The URL alone would not do: loading A, B and A again gives the tokens 1, 2 and 3, and a late
    // answer of the first A matches the URL but not the token. The completion of a dropped load is
    // not called.
    if (token != loadToken_ || url != imageURL_) return;
    // With the avoid flag the picture goes to the caller and is not shown here. Without a
    // completion the flag is ignored, as the picture would otherwise reach nobody.
    if (image && (options & platform::ImageLoader::kAvoidAutoSetImage) && completed) {
        completed(std::move(image), std::move(error), cacheType, url);
        return;
    }
    if (image) {
        // Only a picture that came from no cache fades in. It is copied, not moved, because the
        // completion below still needs it.
        setImageAnimated(image, cacheType == platform::ImageCacheType::None);
        setNeedsLayout();
    } else if (options & platform::ImageLoader::kDelayPlaceholder) {
        setNeedsLayout();
    }
    // Answers before the last one may update the view, but they are not reported.
    if (completed && finished) completed(std::move(image), std::move(error), cacheType, url);
}

void QVFeedImageView::setImageWithPreviousCachedImageWithURL(
    const std::optional<platform::URL>& url, std::optional<platform::Image> placeholder,
    uint64_t options, Completion completed) {
    // The disk lookup is done before the load starts. The caller's placeholder is used only when
    // there is no URL or the cache holds nothing for it.
    std::optional<platform::Image> cached;
    if (url) {
        auto& loader = platform::ImageLoader::shared();
        cached = loader.imageCache()->imageFromDiskCacheForKey(loader.cacheKeyForURL(*url));
    }
    setImageWithURL(url, cached ? cached : std::move(placeholder), options, std::move(completed));
}
