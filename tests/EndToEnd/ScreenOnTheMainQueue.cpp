/*
 * Lets another thread ask where things are on the client's screen. Each question is posted to the
 * main queue and the caller blocks until it is answered or the bound passes. Calling from the main
 * thread would block the very queue that has to answer.
 */
#include "tests/EndToEnd/ScreenOnTheMainQueue.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "tests/EndToEnd/ScreenTargets.h"

#include <chrono>
#include <functional>
#include <future>
#include <memory>

namespace endtoend {

namespace {

// Drawing under the sanitizers on a loaded machine can keep the main queue busy for seconds.
constexpr double kAnswerSeconds = 90;

template <class Answer>
std::optional<Answer> askTheMainQueue(std::function<std::optional<Answer>()> question) {
    // Shared with the queued block, which may still run after the caller has given up; its late
    // answer then goes unread.
    auto answer = std::make_shared<std::promise<std::optional<Answer>>>();
    auto future = answer->get_future();
    platform::DispatchQueue::main()->async(
        [answer, question = std::move(question)] { answer->set_value(question()); });
    // Callers cannot tell a timeout from a view that was not found: both come back empty.
    if (future.wait_for(std::chrono::duration<double>(kAnswerSeconds)) != std::future_status::ready)
        return std::nullopt;
    return future.get();
}

} // namespace

std::optional<platform::Point> ScreenOnTheMainQueue::centreOfViewShowing(const std::string& text) {
    // Captured by copy, since the block can outlive the caller's string after a timeout.
    return askTheMainQueue<platform::Point>(
        [text] { return ScreenTargets::centreOfViewShowing(text); });
}

std::optional<platform::Point> ScreenOnTheMainQueue::centreOfTextField() {
    return askTheMainQueue<platform::Point>([] { return ScreenTargets::centreOfTextField(); });
}

std::optional<platform::Rect> ScreenOnTheMainQueue::frameOfViewShowingImage(const std::string& name,
                                                                            bool evenIfCovered) {
    return askTheMainQueue<platform::Rect>([name, evenIfCovered] {
        return evenIfCovered ? ScreenTargets::frameOfViewShowingImageEvenIfCovered(name)
                             : ScreenTargets::frameOfViewShowingImage(name);
    });
}

} // namespace endtoend
