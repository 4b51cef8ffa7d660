#pragma once

class QVChatEventContentView;
class QVChatFirmContentView;
class QVChatJobContentView;
class QVChatNewsContentView;
class QVChatProfileContentView;
class QVChatRankingContentView;
class QVChatSyndicateContentView;
class QVFeedObject;

// How a message row fills its card from the message's content object. Every text is set, empty
// where the object has none or there is no object, so a reused row keeps nothing of the last one.
namespace QVChatContentCardFilling {

void fillCard(QVChatNewsContentView& card, const QVFeedObject* object);
// The date is the description read as a UTC instant ("2017-03-01T18:30:00Z") shown in the
// device's short date and time, else the object's creation date so shown, else the raw text.
void fillCard(QVChatEventContentView& card, const QVFeedObject* object);
void fillCard(QVChatJobContentView& card, const QVFeedObject* object);
void fillCard(QVChatRankingContentView& card, const QVFeedObject* object);
void fillCard(QVChatProfileContentView& card, const QVFeedObject* object);
void fillCard(QVChatFirmContentView& card, const QVFeedObject* object);
void fillCard(QVChatSyndicateContentView& card, const QVFeedObject* object);

} // namespace QVChatContentCardFilling
