/*
 * Turns the remote configuration text into the current event, restores the player's badges and
 * boxes for it, and gets its art package ready. Starting the event either checks the folder that
 * is already there or downloads the archive, and both ways end in one announcement that sets the
 * package's state and path and posts a notification. Verdicts on a package arrive later, so each
 * is matched by package name with the event that is current by then. Box claims are kept twice, in
 * the event's database record and as bits in the settings store, and the bits win when the two
 * differ.
 */
#include <array>
#include <optional>

#include "core/AppSettings.h"
#include "core/GameData.h"
#include "core/HttpManager.h"
#include "core/Notifications.h"
#include "core/PlatformFunc.h"
#include "core/SqlManager.h"
#include "core/UDManager.h"
#include "core/Utils.h"
#include "engine/app/NotificationCenter.h"
#include "engine/base/Log.h"
#include "event/EventBoxes.h"
#include "event/EventPackage.h"
#include "platform/SdkTools.h"

using namespace engine;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
/// The event's id and the boxes claimed in it, one bit each: "5,9".
constexpr const char* kBoxClaimsKey = "event_box_claims";

/// Always one state for each box: what the text lacks or garbles is locked.
std::vector<ClaimStateEnum> parseBoxStates(const std::string& text) {
    std::vector<int> numbers;
    Split2Int(text, numbers, "&");
    // Pads a short text with zeros and drops surplus numbers, so that an index into the states is
    // also an index into kEventBoxes.
    numbers.resize(kEventBoxes.size());
    std::vector<ClaimStateEnum> states;
    for (const int number : numbers) {
        const auto state = static_cast<ClaimStateEnum>(number);
        const bool isReached =
            state == ClaimStateEnum::Claimable || state == ClaimStateEnum::Claimed;
        states.push_back(isReached ? state : ClaimStateEnum::Locked);
    }
    return states;
}

// The inverse of parseBoxStates, with the same separator: states numbered 1, 0 and 2 become
// "1&0&2".
std::string boxStateText(const std::vector<ClaimStateEnum>& states) {
    std::string text;
    for (const ClaimStateEnum state : states) {
        if (!text.empty()) text += '&';
        text += Int2String(static_cast<int>(state));
    }
    return text;
}

/// The boxes of the event that the settings store notes as claimed, one bit each.
int claimedBoxes(int eventId) {
    const std::vector<int> claims = UDManager::getInstance()->getUserNumbers(kBoxClaimsKey);
    // Bits noted for another event count as none. With "5,9" stored, event 5 gets 9, binary 1001,
    // which is boxes 0 and 3, while event 6 gets 0.
    return claims.size() == 2 && claims[0] == eventId ? claims[1] : 0;
}

/// The event's id, package id, start and end, from a text such as "5-2-1700000000-1702592000".
/// Each piece must be a number of digits alone, and the id at least 1: a text that is read only in
/// part would make an event that keeps none of its badges.
std::optional<std::array<int, 4>> parseEventConfig(const std::string& text) {
    std::vector<std::string> pieces;
    Split2String(text, pieces, "-");
    if (pieces.size() != 4) return std::nullopt;
    std::array<int, 4> config{};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        if (piece.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        config[i] = String2Int(piece);
    }
    if (config[0] < 1) return std::nullopt;
    return config;
}

/// Nothing before the event's start and after its end.
std::optional<std::int64_t> secondsLeft(const EventData& event) {
    const std::int64_t now = PlatformFunc::getUnixTimeSecond();
    // Both ends belong to the event: at the very last second this gives 0, not nothing, and the
    // event still counts as running.
    if (now < event.StartTime || now > event.EndTime) return std::nullopt;
    return event.EndTime - now;
}

}  // namespace

void GameData::initEventData() {
    initEventData(SdkTools::getInstance()->getStringRemoteConfig("EventConfig"));
}

// An empty or malformed text returns before m_curEventData is touched, so an event set earlier
// stays as it was.
void GameData::initEventData(const std::string& eventConfig) {
    SqlManager::createEventRecordTable();
    const auto parsed = parseEventConfig(eventConfig);
    if (!parsed) {
        if (!eventConfig.empty())
            log::info("[Event] no event: the configuration \"%s\" is malformed",
                      eventConfig.c_str());
        return;
    }
    const std::array<int, 4>& config = *parsed;

    // A new id starts from fresh data, so that one event's badges do not pass to the next. The
    // same id keeps what is in memory.
    if (config[0] != m_curEventData.EventId) m_curEventData = {.EventId = config[0]};
    m_curEventData.EventResId = config[1];
    m_curEventData.StartTime = config[2];
    m_curEventData.EndTime = config[3];
    restoreEventProgress();

    if (EventPackage(m_curEventData).exists()) return checkEventPackage();
    downloadEventPackage();
}

// Needs the event's id set. Without a stored record, the count and states in memory stay.
void GameData::restoreEventProgress() {
    const EventData stored = SqlManager::loadEventRecordById(m_curEventData.EventId);
    if (stored.EventId > 0) {
        m_curEventData.BadgeNum = stored.BadgeNum;
        m_curEventData.EventBoxState = stored.EventBoxState;
    }
    m_boxStateVec = parseBoxStates(m_curEventData.EventBoxState);
    const int claimed = claimedBoxes(m_curEventData.EventId);
    for (std::size_t box = 0; box < m_boxStateVec.size(); ++box) {
        // The claim bits override the record, so a box noted as claimed cannot be offered again
        // when the record is lost or behind. The merged states are written back below.
        if (claimed & (1 << box)) m_boxStateVec[box] = ClaimStateEnum::Claimed;
    }
    m_curEventData.EventBoxState = boxStateText(m_boxStateVec);
    SqlManager::updateEventRecord(m_curEventData);
}

/// A package that was whole once may have been harmed since, or kept by an older version that took
/// any folder for a package.
void GameData::checkEventPackage() {
    const EventPackage package(m_curEventData);
    package.check([this, name = package.name()](const std::string& problem) {
        // Another event or package may have become current while the worker thread was busy; a
        // verdict on the old one must not set the new one's state.
        if (name != EventPackage(m_curEventData).name()) return;
        if (problem.empty()) return announceEventPackage(PackageState::Ready);
        log::info("[Event] the package %s was unfit (%s); it is fetched again", name.c_str(),
                  problem.c_str());
        downloadEventPackage();
    });
}

void GameData::downloadEventPackage() {
    const EventPackage package(m_curEventData);
    package.remove();
    // From here until the announcement isEventActive is false, and no path leads to the folder
    // just removed.
    m_curEventData.resState = PackageState::None;
    m_eventResPath.clear();

    std::string host = AppSettings::getInstance()->contentHost();
    // A base address may be given with or without its closing slash.
    while (host.ends_with('/')) host.pop_back();
    // A missing host takes the same way as a failed download, so the announcement still goes out
    // and the built-in art serves.
    if (host.empty()) return onEventResDownloadFailed(0, "no content host is set");
    HttpManager* http = HttpManager::getInstance();
    // Both callbacks are set before the download starts, so that no result goes unheard;
    // announceEventPackage clears them.
    http->setDownCompleteCallback(std::bind_front(&GameData::onEventResDownloaded, this));
    http->setDownErrorCallback(std::bind_front(&GameData::onEventResDownloadFailed, this));
    http->downloadFile(
        {host + "/" + package.archiveName(), package.archive(), "", EventPackage::kLargestArchive});
}

void GameData::onEventResDownloaded(const std::string& storagePath) {
    const EventPackage package(m_curEventData);
    package.unpack(storagePath, [this, name = package.name()](const std::string& problem) {
        if (name != EventPackage(m_curEventData).name()) return;
        if (problem.empty()) return announceEventPackage(PackageState::Ready);
        // Unlike an unfit folder, an unfit download is not fetched again at once: the same archive
        // could come back and fail without end.
        useBuiltInEventArt(format("is unfit (%s)", problem.c_str()));
    });
}

void GameData::onEventResDownloadFailed(int errorCode, const std::string& errorText) {
    log::debug("Ossimvale GameData::onEventResDownloadFailed %d: %s", errorCode, errorText.c_str());
    useBuiltInEventArt(format("could not be fetched (%s)", errorText.c_str()));
}

void GameData::useBuiltInEventArt(const std::string& reason) {
    log::info(
        "[Event] the package %s %s; the built-in art serves, and it is fetched again at the "
        "next start",
        EventPackage(m_curEventData).name().c_str(), reason.c_str());
    announceEventPackage(PackageState::DownloadFailed);
}

// State and path are set before the notification is posted, since its listeners may read them
// straight away. The path is empty unless the package is ready.
void GameData::announceEventPackage(PackageState state) {
    m_curEventData.resState = state;
    m_eventResPath =
        state == PackageState::Ready ? EventPackage(m_curEventData).folder() + "/" : "";
    HttpManager::getInstance()->setDownCompleteCallback({});
    HttpManager::getInstance()->setDownErrorCallback({});
    notifications().post(msg::kEventDownloaded);
}

// A failed download does not hide the event: DownloadFailed passes here, and only None keeps it
// inactive.
bool GameData::isEventActive() const {
    return m_curEventData.resState != PackageState::None && secondsLeft(m_curEventData);
}

std::string GameData::getEventLeftTime() const {
    const std::optional<std::int64_t> left = secondsLeft(m_curEventData);
    if (!left) return {};
    const int seconds = static_cast<int>(*left);
    // Units are rounded down, and exactly one day still shows in hours: 86400 seconds give "24H
    // 0M", 90000 give "1D 1H", and the last 59 give "0H 0M".
    if (seconds <= kDay) return format("%dH %dM", seconds / kHour, seconds % kHour / kMinute);
    return format("%dD %dH", seconds / kDay, seconds % kDay / kHour);
}

void GameData::updateEventBageNum(int change, bool save) {
    if (m_curEventData.EventId <= 0) return;
    m_curEventData.BadgeNum = changedCount(m_curEventData.BadgeNum, change);
    // Without saving, the new count lives in memory until a later write of the record carries it
    // along, such as that of a box's state.
    if (save) SqlManager::updateEventRecord(m_curEventData);
}

void GameData::noteEventBoxClaim(int index) {
    const int eventId = m_curEventData.EventId;
    // Adds to the bits of this event alone, so a claim in a new event replaces the old event's
    // note. With "5,1" stored, claiming box 3 in event 5 gives 1 | 8 and stores "5,9".
    const int claimed = claimedBoxes(eventId) | 1 << index;
    UDManager::getInstance()->setUserStringValue(kBoxClaimsKey, format("%d,%d", eventId, claimed));
}

void GameData::updateEventBoxState(int index, ClaimStateEnum state) {
    // An unchanged state ends here, so the record is written and the analytics event logged once
    // for each change.
    if (index < 0 || index >= std::ssize(m_boxStateVec) || m_boxStateVec[index] == state) return;
    m_boxStateVec[index] = state;
    m_curEventData.EventBoxState = boxStateText(m_boxStateVec);
    SqlManager::updateEventRecord(m_curEventData);

    if (state == ClaimStateEnum::Locked) return;
    const char* name = state == ClaimStateEnum::Claimed ? "e_event_box_claim" : "e_event_box_get";
    // Analytics counts boxes from 1, so index 0 is logged as ID 1.
    SdkTools::getInstance()->logFBParamsEvent(name, {{"ID", index + 1}});
}
