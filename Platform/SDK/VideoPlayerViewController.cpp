/*
 * Shows a player screen and moves its position with a repeating one-second timer. viewDidLoad
 * builds the subviews from the title, address, identifier and poster set by then, so those belong
 * before the view loads. While playing, each tick advances the position and updateControls
 * refreshes the button and time text, then asks for a layout, which resizes the position bar.
 * Reaching the end, Done and leaving the screen stop playback through pause.
 */
#include "Platform/SDK/VideoPlayerViewController.h"

#include "Platform/Foundation/Timer.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ImageLoader.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

constexpr double kPlayerBarTop = 20;
constexpr double kPlayerBarHeight = 44;
constexpr double kPlayerTickInterval = 1;
constexpr Color kPlayerTint = Color::fromFractions(0.2, 0.6, 1);

// The cast drops the fraction: 75.9 becomes 75 and reads "1:15", and 180 reads "3:00".
std::string playerClockText(double seconds) {
    const auto whole = static_cast<int>(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

} // namespace

// Stops a timer still running when the player is destroyed without a pause.
VideoPlayerViewController::~VideoPlayerViewController() {
    if (timer_) timer_->invalidate();
}

std::string VideoPlayerViewController::shownTitle() const {
    // An empty title counts as none and falls through to the address.
    if (videoTitle_ && !videoTitle_->empty()) return *videoTitle_;
    if (videoURL_) return videoURL_->absoluteString();
    return videoIdentifier_ ? "Video " + *videoIdentifier_ : "No video";
}

void VideoPlayerViewController::play() {
    // The playing test keeps a second call from starting another timer beside the first.
    if (playing_ || !videoIdentifier_) return;
    // After running to the end, play starts over from zero.
    if (position_ >= kStandInDuration) position_ = 0;
    playing_ = true;
    // The player owns the timer, so a closure with a strong pointer would form a cycle.
    // shared_from_this needs the player to be owned by a shared_ptr already.
    std::weak_ptr<VideoPlayerViewController> weak =
        std::static_pointer_cast<VideoPlayerViewController>(shared_from_this());
    timer_ = Timer::scheduledTimer(kPlayerTickInterval, true, [weak](Timer&) {
        if (auto player = weak.lock()) player->tick(kPlayerTickInterval);
    });
    updateControls();
}

void VideoPlayerViewController::pause() {
    // A repeated call does nothing; Done pauses first, and viewWillDisappear may pause again
    // during the dismissal.
    if (!playing_) return;
    playing_ = false;
    if (timer_) timer_->invalidate();
    timer_.reset();
    updateControls();
}

void VideoPlayerViewController::done() {
    pause();
    dismissViewControllerAnimated(true);
}

void VideoPlayerViewController::tick(double seconds) {
    // From zero, the 180th tick lands on the end; the cap keeps the bar and the text from going
    // past it.
    position_ = std::min(kStandInDuration, position_ + seconds);
    // pause refreshes the controls itself, so the end needs no update of its own.
    if (position_ >= kStandInDuration)
        pause();
    else
        updateControls();
}

void VideoPlayerViewController::updateControls() {
    // play and pause may be called before the view has loaded. The state is kept, and viewDidLoad
    // shows it with its closing call here.
    if (!playButton_) return;
    // The title shows what a tap will do: bars to pause while playing, a triangle to play
    // otherwise.
    playButton_->setTitle(playing_ ? "\u275A\u275A" : "\u25B6", ControlState::Normal);
    positionLabel_->setText(playerClockText(position_) + " / " + playerClockText(kStandInDuration));
    // The fill's width is set only in viewDidLayoutSubviews, so the bar would stand still without
    // this.
    view()->setNeedsLayout();
}

void VideoPlayerViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::blackColor());
    std::weak_ptr<VideoPlayerViewController> weak =
        std::static_pointer_cast<VideoPlayerViewController>(shared_from_this());
    // Wraps a method without arguments as a tap handler. It captures weakly because the player
    // owns the button that holds the handler.
    auto onTap = [weak](void (VideoPlayerViewController::*action)()) {
        return [weak, action](const std::shared_ptr<Control>&) {
            if (auto player = weak.lock()) ((*player).*action)();
        };
    };

    doneButton_ = std::make_shared<Button>(Button::Type::Custom);
    doneButton_->setTitle("Done", ControlState::Normal);
    doneButton_->setTitleColor(kPlayerTint, ControlState::Normal);
    doneButton_->titleLabel()->setFont(Font::boldSystemFontOfSize(17));
    doneButton_->addTarget(nullptr, "done:", onTap(&VideoPlayerViewController::done),
                           ControlEvents::TouchUpInside);
    titleLabel_ = std::make_shared<Label>();
    titleLabel_->setText(shownTitle());
    titleLabel_->setTextColor(Color::whiteColor());
    titleLabel_->setFont(Font::systemFontOfSize(15, FontWeight::Semibold));
    titleLabel_->setNumberOfLines(2);

    posterView_ = std::make_shared<ImageView>();
    posterView_->setBackgroundColor(Color::fromWhite(0.12));
    posterView_->setContentMode(ContentMode::ScaleAspectFill);
    posterView_->setClipsToBounds(true);
    placeholderLabel_ = std::make_shared<Label>();
    placeholderLabel_->setText(videoIdentifier_ ? "Video " + *videoIdentifier_
                                                : "This video is unavailable");
    placeholderLabel_->setTextColor(Color::fromWhite(0.7));
    placeholderLabel_->setTextAlignment(TextAlignment::Center);
    // Hidden as soon as there is a poster address, whether or not its picture has arrived.
    placeholderLabel_->setHidden(posterImageURL_.has_value());
    if (posterImageURL_) ImageLoader::shared().setImageWithURL(posterView_, posterImageURL_);

    playButton_ = std::make_shared<Button>(Button::Type::Custom);
    playButton_->setTitleColor(Color::whiteColor(), ControlState::Normal);
    playButton_->titleLabel()->setFont(Font::systemFontOfSize(26));
    playButton_->setBackgroundColor(Color::fromWhite(0, 0.55));
    playButton_->layer()->setCornerRadius(32);
    // Matches play, which ignores a player without an identifier.
    playButton_->setEnabled(videoIdentifier_.has_value());
    playButton_->addTarget(
        nullptr, "togglePlayback:",
        [weak](const std::shared_ptr<Control>&) {
            // The choice is made at the tap, since the one button both plays and pauses.
            auto player = weak.lock();
            if (!player) return;
            if (player->isPlaying())
                player->pause();
            else
                player->play();
        },
        ControlEvents::TouchUpInside);

    positionTrack_ = std::make_shared<View>();
    positionTrack_->setBackgroundColor(Color::fromWhite(1, 0.3));
    positionTrack_->layer()->setCornerRadius(2);
    positionFill_ = std::make_shared<View>();
    positionFill_->setBackgroundColor(kPlayerTint);
    positionFill_->layer()->setCornerRadius(2);
    positionTrack_->addSubview(positionFill_);
    positionLabel_ = std::make_shared<Label>();
    positionLabel_->setTextColor(Color::whiteColor());
    positionLabel_->setFont(Font::monospacedDigitSystemFontOfSize(13, FontWeight::Regular));
    positionLabel_->setTextAlignment(TextAlignment::Right);

    for (const auto& subview : std::vector<std::shared_ptr<View>>{
             posterView_, placeholderLabel_, playButton_, doneButton_, titleLabel_, positionTrack_,
             positionLabel_})
        view()->addSubview(subview);
    updateControls();
}

void VideoPlayerViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    const Size size = view()->bounds().size;
    doneButton_->setFrame({8, kPlayerBarTop, 64, kPlayerBarHeight});
    // The 96 is the 80 points left of the title plus a 16-point margin on its right.
    const Size title = titleLabel_->sizeThatFits({size.width - 96, kPlayerBarHeight * 2});
    // Centres a title 20 high at 20 + 12 = 32. One taller than the bar starts at the bar's top and
    // grows downward.
    titleLabel_->setFrame({80, kPlayerBarTop + std::max(0.0, (kPlayerBarHeight - title.height) / 2),
                           size.width - 96, title.height});
    // A 16:9 frame in the middle: a 320 by 568 view gives a poster 180 high with its top at 194.
    const double posterHeight = size.width * 9 / 16;
    const Rect poster{0, (size.height - posterHeight) / 2, size.width, posterHeight};
    posterView_->setFrame(poster);
    placeholderLabel_->setFrame({16, poster.maxY() - 40, size.width - 32, 24});
    playButton_->setFrame({poster.midX() - 32, poster.midY() - 32, 64, 64});
    const double barTop = size.height - 48;
    // The label is 20 high and the track 4, so starting 8 above puts their centres level.
    positionLabel_->setFrame({size.width - 112, barTop - 8, 96, 20});
    // At width 320 the track is 176 wide and ends at 192, 16 short of the label at 208.
    const double trackWidth = size.width - 144;
    positionTrack_->setFrame({16, barTop, trackWidth, 4});
    // Relative to the track, which is its parent: 90 of 180 seconds fills 88 of 176 points.
    positionFill_->setFrame({0, 0, trackWidth * position_ / kStandInDuration, 4});
}

void VideoPlayerViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    // Covers leaving the screen by a way other than Done, which would leave the timer running.
    pause();
}

} // namespace platform
