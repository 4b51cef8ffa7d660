/*
 * Keeps three maps under one key: the device with its channels, its owner and the auth key that
 * last added channels. The owner and session entries are optional, but must go when the device
 * goes, so both removal paths erase from all three. deliver walks the devices and records what
 * each would be handed in a bounded queue.
 */
#include "Server/PubSub/PubSubPushRegistry.h"

#include <nlohmann/json.hpp>

namespace qvserver {

// Channels stay out of the key, so a request can find its device without knowing them.
PubSubPushRegistry::Key PubSubPushRegistry::keyOf(const PubSubPushRegistration& device) {
    return {device.token, device.type, device.environment, device.topic};
}

bool PubSubPushRegistry::mayChange(const PubSubPushRegistration& device,
                                   const std::string& owner) const {
    auto found = owners_.find(keyOf(device));
    return owner.empty() || found == owners_.end() || found->second == owner;
}

void PubSubPushRegistry::modify(const PubSubPushRegistration& device,
                                const std::vector<std::string>& add,
                                const std::vector<std::string>& remove, const std::string& owner,
                                const std::string& session) {
    const Key key = keyOf(device);
    auto [it, inserted] = devices_.try_emplace(key, device);
    auto& channels = it->second.channels;
    // A new entry was copied from `device`, whose channels must not count. The owner is set only
    // now; later calls leave it as it is.
    if (inserted) {
        channels.clear();
        if (!owner.empty()) owners_[key] = owner;
    }
    // A channel in both lists ends up registered, since it is erased first and then inserted.
    for (const auto& channel : remove)
        channels.erase(channel);
    channels.insert(add.begin(), add.end());
    if (!add.empty() && !session.empty()) sessions_[key] = session;
    // No registration is kept without channels, not even one just created by a removal from an
    // unknown device. `channels` dangles after this call.
    if (channels.empty()) removeDevice(device);
}

std::vector<std::string> PubSubPushRegistry::channels(const PubSubPushRegistration& device) const {
    auto found = devices_.find(keyOf(device));
    if (found == devices_.end()) return {};
    return {found->second.channels.begin(), found->second.channels.end()};
}

void PubSubPushRegistry::removeDevice(const PubSubPushRegistration& device) {
    devices_.erase(keyOf(device));
    owners_.erase(keyOf(device));
    sessions_.erase(keyOf(device));
}

void PubSubPushRegistry::removeDevicesOfSession(const std::string& session) {
    for (auto it = sessions_.begin(); it != sessions_.end();) {
        if (it->second != session) {
            ++it;
            continue;
        }
        // The key is a reference into the session entry, so that entry has to be erased last.
        devices_.erase(it->first);
        owners_.erase(it->first);
        it = sessions_.erase(it);
    }
}

std::vector<PubSubPushRegistration> PubSubPushRegistry::registrations() const {
    std::vector<PubSubPushRegistration> all;
    for (const auto& [key, device] : devices_)
        all.push_back(device);
    return all;
}

void PubSubPushRegistry::deliver(const std::string& channel, const nlohmann::json& message) {
    if (!message.is_object()) return;
    // Points into `message` to avoid a copy, and gives null when the publisher sent no part for
    // the service.
    auto partFor = [&](const std::string& type) -> const nlohmann::json* {
        auto found = message.find(type == "fcm" ? "pn_fcm" : "pn_apns");
        // Older publishers still name FCM by its former name.
        if (found == message.end() && type == "fcm") found = message.find("pn_gcm");
        return found == message.end() ? nullptr : &*found;
    };
    for (const auto& [key, device] : devices_) {
        if (!device.channels.contains(channel)) continue;
        // "apns" and "apns2" devices share the "pn_apns" part; the delivery still records the
        // device's own type.
        const auto* part = partFor(device.type == "fcm" ? "fcm" : "apns");
        if (!part) continue;
        // Invalid UTF-8 in the part is replaced, where dump would throw by default.
        deliveries_.push_back(
            {device.token, device.type, channel,
             part->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
        // Trimmed after each push, so the oldest deliveries go first and the limit holds across
        // channels.
        if (deliveries_.size() > deliveriesKept_) deliveries_.pop_front();
    }
}

std::vector<PubSubPushDelivery> PubSubPushRegistry::deliveries() const {
    return {deliveries_.begin(), deliveries_.end()};
}

} // namespace qvserver
