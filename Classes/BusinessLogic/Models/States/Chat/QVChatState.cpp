/*
 * Limits how often typing events go out.
 */
#include "Classes/BusinessLogic/Models/States/Chat/QVChatState.h"

#include "Platform/Foundation/Clock.h"

#include <chrono>

void QVChatState::didSendTypingEvent() {
    lastTypingEventDate = platform::Clock::current()->now();
}

bool QVChatState::canSendTypingEvent() const {
    if (!lastTypingEventDate) return true;
    const std::chrono::duration<double> elapsed =
        platform::Clock::current()->now() - *lastTypingEventDate;
    // With the default interval of 15 seconds, the next event must wait until more than 10.5
    // seconds have passed.
    return elapsed.count() > 0.7 * typingEventInterval;
}
