/*
 * Names the application's data classes in one type list, from which the class registry is filled.
 * Forward declarations are enough here, because a type used as a template argument need not be
 * complete. Code that only needs the list therefore avoids the model headers, while the source
 * file that registers the classes also includes their definitions.
 */
#pragma once

#include "Classes/BusinessLogic/Models/Base/QVModelClassList.h"

// The declarations and the list below hold the same set of classes. Apart from this base they are
// declared alphabetically, while the list groups them by area, so a new class has to be entered in
// both places.
class BaseObject;
class QVBaseObject;
class QVBiography;
class QVBookmarkInfo;
class QVBookmarkType;
class QVBoolSetting;
class QVBusinessInfo;
class QVChat;
class QVChatEvent;
class QVChatMember;
class QVChatMessage;
// The list below uses this exact spelling; another one here would declare a different class and
// leave the listed name undeclared.
class QVChatMessageRecepient;
class QVChatMessageSender;
class QVConfiguration;
class QVCountry;
class QVEmailData;
class QVEvent;
class QVFeedBlock;
class QVFeedBlockEvents;
class QVFeedBlockFirms;
class QVFeedBlockJobs;
class QVFeedBlockNewsBig;
class QVFeedBlockNewsSimple;
class QVFeedBlockPeople;
class QVFeedBlockRankings;
class QVFeedBlockSearchesAndHires;
class QVFeedBlockSyndicate;
class QVFeedBlockSyndicateBanner;
class QVFeedEvent;
class QVFeedFirm;
class QVFeedJob;
class QVFeedNewsBig;
class QVFeedNewsSimple;
class QVFeedObject;
class QVFeedPeople;
class QVFeedRankings;
class QVFeedSearchAndHire;
class QVFeedSyndicate;
class QVFeedSyndicateBanner;
class QVFirm;
class QVFirmAutocompleteObject;
class QVInvestorLevel;
class QVInvestorType;
class QVJob;
class QVMailItem;
class QVMessengerConfiguration;
class QVNews;
class QVNotification;
class QVNotificationAction;
class QVNotificationContent;
class QVObjectsList;
// The feed, notification and chat history paging classes have no entry, because they are plain
// value holders that do not derive through `QVModel`.
class QVPaging;
class QVPresenceEvent;
class QVProfileAction;
// Its own source file also registers this class by name, although it is never read from JSON.
class QVProfileTag;
class QVPubNubChannel;
class QVPubNubListener;
class QVPushNotification;
class QVPushNotificationAppPayload;
class QVPushNotificationSystemPayload;
// Listed although it maps no keys of its own, because it derives through `QVModel`.
class QVPushNotificationsListener;
class QVRanking;
class QVRankingItem;
class QVResponseStatus;
class QVSearchAndHire;
class QVSearchTerm;
class QVServerContact;
class QVSession;
class QVSetting;
class QVSettingsSection;
class QVShareInfo;
class QVShareItem;
class QVSignupData;
class QVStudentInfo;
class QVSyndicate;
class QVSyndicateDocument;
class QVTag;
class QVTagGroup;
class QVTextSetting;
class QVTextSettingAcceptableValue;
class QVUser;
class QVVersionInfo;
class QVWizardAboutBusinessResponseData;
class QVWizardBiographyResponseData;
class QVWizardWorkflow;

// Every data class of the application. Each binary registers all of them before the first archive
// is read, so an archive names a class that can be rebuilt whatever the binary links; a class that
// derives through QVModel and is missing here does not compile.
using QVModelClasses = QVModelClassList<
    BaseObject, QVBaseObject, QVBookmarkInfo, QVBookmarkType, QVObjectsList, QVChatEvent,
    QVPresenceEvent, QVChatMessage, QVChatMessageRecepient, QVChatMessageSender, QVChat,
    QVChatMember, QVServerContact, QVCountry, QVFeedBlock, QVFeedBlockEvents, QVFeedBlockFirms,
    QVFeedBlockJobs, QVFeedBlockNewsBig, QVFeedBlockNewsSimple, QVFeedBlockPeople,
    QVFeedBlockRankings, QVFeedBlockSearchesAndHires, QVFeedBlockSyndicate,
    QVFeedBlockSyndicateBanner, QVFeedEvent, QVFeedFirm, QVFeedJob, QVFeedNewsBig, QVFeedNewsSimple,
    QVFeedObject, QVFeedPeople, QVFeedRankings, QVFeedSearchAndHire, QVFeedSyndicate,
    QVFeedSyndicateBanner, QVEvent, QVFirm, QVJob, QVNews, QVRanking, QVRankingItem,
    QVSearchAndHire, QVSyndicate, QVSyndicateDocument, QVMessengerConfiguration, QVPubNubChannel,
    QVPubNubListener, QVNotification, QVNotificationAction, QVNotificationContent, QVPaging,
    QVFirmAutocompleteObject, QVInvestorLevel, QVInvestorType, QVProfileAction, QVProfileTag,
    QVPushNotification, QVPushNotificationAppPayload, QVPushNotificationSystemPayload,
    QVPushNotificationsListener, QVSearchTerm, QVSession, QVBoolSetting, QVConfiguration, QVSetting,
    QVSettingsSection, QVTextSetting, QVTextSettingAcceptableValue, QVMailItem, QVShareInfo,
    QVShareItem, QVTag, QVTagGroup, QVUser, QVBiography, QVBusinessInfo, QVEmailData, QVSignupData,
    QVStudentInfo, QVWizardAboutBusinessResponseData, QVWizardBiographyResponseData,
    QVWizardWorkflow, QVResponseStatus, QVVersionInfo>;
