#pragma once

// How the device signals an incoming chat message.
class QVAlertService {
public:
    virtual ~QVAlertService() = default;

    virtual void generateChatMessageVibrationSignal() = 0;
    // Only while the member's sound setting is on.
    virtual void generateChatMessageSoundSignal() = 0;
};
