#pragma once

#include <memory>
#include <string_view>

class QVShareInfo;
class QVShareItem;

// The item the server wrote for the channel: Facebook, Twitter and messages have their own, mail
// has none (it takes the mail item), any other activity takes the generic one. No fallback: a
// channel the server left out gives nothing.
std::shared_ptr<QVShareItem> shareItemForActivityType(const QVShareInfo& shareInfo,
                                                      std::string_view activityType);
