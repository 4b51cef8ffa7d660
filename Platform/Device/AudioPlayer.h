#pragma once

#include "Platform/Foundation/QVError.h"
#include "Platform/Foundation/URL.h"

#include <memory>
#include <optional>

namespace platform {

// Stands in for the platform's audio file player: made from a file URL whose content must be a
// RIFF/WAVE file; there is no sound output, so playing only counts. Main thread only.
class AudioPlayer {
public:
    inline static constexpr const char* kErrorDomain = "com.quovana.platform.audio";
    enum ErrorCode : int64_t { Unreadable = 1, NotWave = 2 };

    // Nothing, and the reason in `error`, for a file that is missing, unreadable or not WAVE.
    static std::shared_ptr<AudioPlayer> playerWithContentsOfURL(const URL& url,
                                                                std::optional<QVError>& error);

    const URL& url() const { return url_; }
    bool prepareToPlay();
    bool isPrepared() const { return prepared_; }
    bool play();
    int playCount() const { return playCount_; }
    // Plays of every player of the process, for a front end that shows what would have sounded.
    static int totalPlayCount();

private:
    explicit AudioPlayer(URL url) : url_(std::move(url)) {}

    URL url_;
    bool prepared_ = false;
    int playCount_ = 0;
};

} // namespace platform
