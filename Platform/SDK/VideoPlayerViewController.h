#pragma once

#include "Platform/Foundation/URL.h"
#include "Platform/UI/ViewController.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {

class Button;
class ImageView;
class Label;
class Timer;
class View;

// Stands in for the video player of the public video site: a screen made for one video
// identifier (or none) with its title or address, a poster frame (the video's picture when it has
// one), play and pause, a position bar and Done. It fetches no video: playing moves the position
// along the clock through a stand-in length.
class VideoPlayerViewController : public ViewController {
public:
    static constexpr double kStandInDuration = 180;

    VideoPlayerViewController() = default;
    explicit VideoPlayerViewController(std::optional<std::string> videoIdentifier)
        : videoIdentifier_(std::move(videoIdentifier)) {}
    ~VideoPlayerViewController() override;

    const std::optional<std::string>& videoIdentifier() const { return videoIdentifier_; }
    // What the top of the player reads: the video's title, else its address, else its identifier.
    const std::optional<std::string>& videoTitle() const { return videoTitle_; }
    void setVideoTitle(std::optional<std::string> videoTitle) {
        videoTitle_ = std::move(videoTitle);
    }
    const std::optional<URL>& videoURL() const { return videoURL_; }
    void setVideoURL(std::optional<URL> videoURL) { videoURL_ = std::move(videoURL); }
    const std::optional<URL>& posterImageURL() const { return posterImageURL_; }
    void setPosterImageURL(std::optional<URL> posterImageURL) {
        posterImageURL_ = std::move(posterImageURL);
    }

    bool isPlaying() const { return playing_; }
    // Seconds from the start.
    double position() const { return position_; }
    // As the member's taps.
    void play();
    void pause();
    void done();

    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<Button>& doneButton() const { return doneButton_; }
    const std::shared_ptr<Button>& playButton() const { return playButton_; }
    const std::shared_ptr<ImageView>& posterView() const { return posterView_; }
    const std::shared_ptr<View>& positionBar() const { return positionTrack_; }
    const std::shared_ptr<Label>& positionLabel() const { return positionLabel_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillDisappear(bool animated) override;

private:
    std::string shownTitle() const;
    void tick(double seconds);
    void updateControls();

    std::optional<std::string> videoIdentifier_;
    std::optional<std::string> videoTitle_;
    std::optional<URL> videoURL_;
    std::optional<URL> posterImageURL_;
    bool playing_ = false;
    double position_ = 0;
    std::shared_ptr<Timer> timer_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<Button> doneButton_;
    std::shared_ptr<ImageView> posterView_;
    std::shared_ptr<Label> placeholderLabel_;
    std::shared_ptr<Button> playButton_;
    std::shared_ptr<View> positionTrack_;
    std::shared_ptr<View> positionFill_;
    std::shared_ptr<Label> positionLabel_;
};

} // namespace platform
