// The targets that need the whole game: it is handed a record, a reply or an event.

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "core/moves/Restarts.h"
#include "core/moves/TownMoves.h"
#include "core/saving/CloudSync.h"
#include "core/saving/LocalSaves.h"
#include "core/saving/RecordInstaller.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Widgets.h"
#include "engine/io/Files.h"
#include "events/EventBundles.h"
#include "events/EventCodes.h"
#include "events/EventModeSwitch.h"
#include "fuzz/Target.h"
#include "fuzz/Zip.h"
#include "profile/accounts/PrivacyActions.h"
#include "profile/ranks/RanksManager.h"
#include "profile/settings/SettingsController.h"
#include "services/content/AssetBundleDownloader.h"
#include "services/content/BundleCache.h"
#include "services/network/NetworkRequests.h"
#include "soak/Tapper.h"
#include "ui/popups/ExitPopUpHandler.h"
#include "ui/windows/WindowHandlerBase.h"

#include <array>

namespace fuzz {
namespace {

using engine::Json;
using game::GameManager;

// The order counts in RecordTarget::Seeds, whose last loop adds these events one after another to
// a single record.
const std::array EVENTS{game::EVENT_MODE_BANDTOUR, game::EVENT_MODE_DUEL, game::EVENT_MODE_RAILROAD,
                        game::EVENT_MODE_RIVERBOAT, game::EVENT_MODE_THEMEPARK};
/// The last town of the main game's first area, which lies past every event's map.
constexpr int FAR_MILESTONE = 59;

class GameTarget : public Target {
protected:
    /// What earlier inputs left behind must survive a relaunch, and is then thrown away.
    void prepare() {
        // The counter is tested before isInTown(), which reads play, so the very first call begins
        // a game while play is still empty. Calls 0, 100, 200 and so on start anew. In between, a
        // game is kept unless the last input stopped it or left it without a manager or with a
        // blocking request.
        constexpr int INPUTS_PER_GAME = 100;
        if (inputs++ % INPUTS_PER_GAME == 0 || !isInTown()) {
            // Nothing is held on the first call. Later, the old game is launched once more and
            // given a moment to load what the inputs made of its storage, so that a crash there
            // shows before begin() drops it.
            if (play) {
                play->Restart();
                play->Wait(0.1);
            }
            begin();
        }
        // A window that the last input left open would otherwise lie over the town and catch this
        // input's taps.
        game::WindowHandlerBase::HideAll();
    }

    void begin() {
        // Emplacing destroys the old playground before it makes the new one, so the two never run
        // side by side.
        play.emplace();
        // The tutor would keep the taps from all but his lesson.
        play->EditPreferences([](engine::Preferences& prefs) {
            prefs.SetString(game::LocalSaves::LAST_SAVE,
                            R"({"hidTutorial": true, "clickedTermsPopUp": true, "muteAsked": true})");
        });
        play->Wait(0.2);
    }

    // Waits after the switch, so that callers can read the live record or start tapping as soon as
    // this returns.
    void enterEvent(const std::string& code) {
        game::EventModeSwitch::Instance().ChangeEventMode(code);
        play->Wait(0.2);
    }

    /// A bad value may do no harm until a window shows it, or something is bought with it.
    void playOn(const std::string& input) {
        constexpr int TAPS = 4;
        // The number handed to the tapper comes from the input alone, not from a clock or a
        // counter, so that a failing input can be run again with the same taps.
        soak::Tapper tapper(*play, std::hash<std::string>()(input));
        for (int tap = 0; tap < TAPS; ++tap) tapper.TapSomething();
    }

    // Empty until the first prepare(), which therefore has to come first in both Seeds and Run of
    // every target here.
    std::optional<script::Playground> play;

private:
    // Needs play to be filled. The checks go from the outside in: the game's own objects are asked
    // for only once the device is known to run and the manager to exist.
    bool isInTown() {
        return play->CurrentDevice().IsRunning() && GameManager::TryInstance() &&
               !game::NetworkRequests::Instance().NetMan.IsBlocking();
    }

    // Counts the calls of prepare(), the one made by Seeds among them.
    int inputs = 0;
};

// An input is the text of a progress record. Run installs it, enters one of its events, taps about
// and spends time away, then saves and demands that the game can install its own record again.
class RecordTarget : public GameTarget {
public:
    std::vector<std::string> Seeds() override {
        // Written by hand to show the mutator a short record: cash as text, a list with just two
        // levels and a town index beyond FAR_MILESTONE.
        std::vector<std::string> seeds{R"({"gold": 5, "cash": "12.5", "cityIndex": 61, "businessesLevels": [3, 1]})"};
        prepare();
        soak::Tapper tapper(*play, 1);
        // The runs add up, as one tapper plays on in one game: the records are taken after 0, 0.1
        // and 0.4 days.
        for (const double days : {0.0, 0.1, 0.3}) {
            tapper.Run(days);
            seeds.push_back(GameManager::Instance().progressData.ToJsonStr());
        }
        // Each event alone, then all of them in one record, and each with progress past its map.
        for (const char* code : EVENTS) {
            // A fresh game for each event keeps the earlier ones out of its record.
            begin();
            enterEvent(code);
            seeds.push_back(GameManager::Instance().progressData.ToJsonStr());
            // The count is taken while the event is on, so it is that event's own. Used as an
            // index from 0, it is the first one past the end, while FAR_MILESTONE lies well
            // beyond.
            for (const int town : {game::MilestoneCount(), FAR_MILESTONE}) seeds.push_back(withMilestone(code, town));
        }
        // No begin() in this loop: each event stays in the record when the next is entered.
        for (const char* code : EVENTS) enterEvent(code);
        seeds.push_back(GameManager::Instance().progressData.ToJsonStr());
        // The next prepare() finds the counter at 1 and keeps the game it meets, so the one with
        // all the events must not be left behind.
        begin();
        return seeds;
    }

    void Run(const std::string& input) override {
        prepare();
        // A refused record is a good outcome and ends the input quietly.
        if (!install(input)) return;
        // Has to follow install(), as eventIn() looks at the live record and takes from the input
        // only the choice.
        if (const auto code = eventIn(input)) enterEvent(*code);
        // Installing and entering come after the call in prepare(), and may have opened windows
        // since.
        game::WindowHandlerBase::HideAll();
        playOn(input);
        play->Away(100);

        // The taps may have ended the game, and it may decline to save. In either case there is no
        // saved state to check.
        if (!GameManager::TryInstance() || !game::LocalSaves::Instance().saveCurrentState()) return;
        // The record is turned into text before install() is entered, so the leaving inside
        // install() would come too late for it.
        game::RecordInstaller::Instance().leaveEvent();
        if (!install(GameManager::Instance().progressData.ToJsonStr())) {
            throw script::Failure("The game saved what it cannot load: " + play->CurrentDevice().log.lastError);
        }
    }

private:
    /// The live record as it is, but for where that event's progress stands.
    static std::string withMilestone(const std::string& code, int town) {
        // Works on a parsed copy, so the running game does not notice. Missing levels of the path
        // are created on the way.
        Json record = engine::ParseJson(GameManager::Instance().progressData.ToJsonStr());
        record["eventModeProgressData"][code]["cityIndex"] = town;
        return engine::WriteJson(record);
    }

    /// One of the events of the installed record, which the input picks.
    static std::optional<std::string> eventIn(const std::string& input) {
        // The record comes from an input and may hold other keys, so only known event codes are
        // kept.
        std::vector<std::string> codes;
        for (const auto& [mode, progress] : GameManager::Instance().progressData.eventModeProgressData) {
            if (game::IsEventCode(mode)) codes.push_back(mode);
        }
        // Also keeps the remainder below from dividing by zero. With 5 codes, a hash of 17 picks
        // index 2, the third.
        if (codes.empty()) return std::nullopt;
        return codes[std::hash<std::string>()(input) % codes.size()];
    }

    static bool install(const std::string& text) {
        // Only reading the text is guarded. Whatever replaceGame throws goes on to the caller and
        // counts as a finding, whereas a text that cannot be read is merely refused.
        std::optional<game::ProgressDataHandler> record;
        try {
            record.emplace(engine::ParseJson(text));
        } catch (const std::exception& error) {
            engine::LogError("{}", error.what());
            return false;
        }
        // A record from the future would only be swapped for the snapshot.
        const bool checkClock = record->lastSaveTs <= engine::Now();
        // Comes after the parsing, so that an unreadable text leaves the running event alone. The
        // clock was compared above because the record is moved away in the next call.
        game::RecordInstaller::Instance().leaveEvent();
        return game::RecordInstaller::Instance().replaceGame(std::move(*record), checkClock);
    }
};

/// An input is a reply, under the path of the request that it answers. Any other is a body as it stands.
class ReplyTarget : public GameTarget {
public:
    // Sends every request once and keeps the replies that come back, each under its path, which is
    // the form that Run looks for.
    std::vector<std::string> Seeds() override {
        // Neither of these holds a request's path, so Run serves them as bare bodies.
        std::vector<std::string> seeds{R"({"success": false, "error": "No", "parent": "AB12"})",
                                       R"({"success": true, "crypt": "AAAAAAAAAAA="})"};
        prepare();
        for (const Request& request : requests()) {
            // Must be set before the request goes out. The callback refers to locals of this loop,
            // and send() takes it off the wire again before the turn ends.
            play->Wire().Rewrite(request.path, [&](Json& reply) {
                shorten(reply);
                seeds.push_back(engine::WriteJson({{request.path, reply}}));
            });
            send(request);
        }
        for (const Json& flags : rareFlags()) seeds.push_back(engine::WriteJson({{"player/save", flags}}));
        return seeds;
    }

    void Run(const std::string& input) override {
        prepare();
        // A text that cannot be parsed becomes null, which contains no path, and so falls into the
        // same branch as a document without one.
        const Json replies = TryToParse(input).value_or(Json());
        // The first match in the order of requests() wins and other paths are ignored: an input
        // with both player/login and player/load is played as player/load.
        const auto answered = std::ranges::find_if(requests(), [&](auto& one) { return replies.contains(one.path); });
        if (answered == requests().end()) {
            // A bare body answers the first request in the list, and no taps follow.
            play->Wire().FakeBody(requests().front().path, input);
            return send(requests().front());
        }
        // The reply has to be in place before send() provokes the request.
        play->Wire().Fake(answered->path, replies.at(answered->path));
        send(*answered);
        playOn(input);
    }

private:
    // The lambdas capture nothing, which lets them be plain function pointers. What they need of
    // the running game is passed in on each call.
    struct Request {
        std::string path;
        /// Makes the game send it, with the callback that it really has.
        void (*provoke)(script::Playground&);
    };

    static game::SettingsController& settings() { return game::SettingsController::Instance(); }

    // Raises the event directly, so nothing on the screen has to be hit. A path that leads nowhere
    // and a node that is no button both give null, and then nothing happens.
    static void click(script::Playground& play, std::string_view path) {
        if (auto* button = dynamic_cast<engine::Button*>(play.Game().Find(path))) button->ClickEvent.Raise();
    }

    static const std::vector<Request>& requests() {
        // Built once and kept, so iterators and references into it stay valid. The first entry
        // also serves for bare bodies, so moving it changes what those are tried on.
        static const std::vector<Request> REQUESTS{
            {"player/save", [](auto&) { GameManager::Instance().saveToCloud(true); }},
            {"player/load", [](auto&) { game::CloudSync::Instance().LoadFromCloud(); }},
            {"player/login",
             [](auto&) {
                 // Cleared first, since a login from an earlier input on the same day may have set
                 // it.
                 GameManager::Instance().requestedLogInToday = false;
                 game::CloudSync::Instance().requestLogIn(nullptr, true);
             }},
            {"site/games", [](auto&) { game::ExitPopUpHandler::Instance().GetOtherGames(); }},
            {"player/collect-daily-login", [](auto& play) { click(play, "Daily/Window/Collect"); }},
            {"player/claim-voucher", [](auto&) { settings().ClaimVoucherEvent.Raise("GOWEST"); }},
            {"player/edit-username", [](auto&) { settings().EditUsernameEvent.Raise("Annie"); }},
            {"game/report-bug", [](auto&) { settings().ReportBugEvent.Raise("Hello", "annie@example.org"); }},
            {"player/erase-progress", [](auto&) { game::PrivacyActions::Instance().onEraseProgress(); }},
            {"player/delete-account", [](auto&) { game::PrivacyActions::Instance().FinalDeleteAcount(); }},
            {"player/profile", [](auto&) { game::RanksManager::Instance().GetUserProfile("Annie"); }},
            {"score/fetch",
             [](auto&) {
                 // Ranks that an earlier input fetched are dropped before the window is shown, so
                 // that it has to ask again.
                 game::RanksManager::Instance().ResetRanks();
                 game::RanksManager::Instance().ShowWindow();
             }},
            {"player/can-reset", [](auto& play) {
                 // Twice the target is added, so a purse that starts empty gets past it too: for a
                 // target of 500 that is 1000. The skip comes between the money and the request
                 // that depends on it.
                 const game::PioneerData& pioneers = game::PioneersManager::Instance().currentData;
                 game::MoneyHandler::Instance().AddCash(2 * pioneers.TargetCash.Amount());
                 play.Skip(2);
                 game::TownMoves::Instance().RequestFreeReset();
             }}};
        return REQUESTS;
    }

    // Each element becomes a player/save reply of its own, for cases that the requests sent by
    // Seeds cannot be relied on to bring about.
    static Json rareFlags() {
        Json flags = Json::parse(R"([
            {"maintenance": true}, {"getLatestVersion": true}, {"forceIdleScene": true}, {"promptIncompatibleDates": 1},
            {"grantGold": 5, "childCount": 2, "parent": "AB12", "subscriptionExpirationTS": "2026-07-01 00:00:00",
             "dailyReward": {"continuousLogins": 3, "lastClaim": "2026-05-20 00:00:00"},
             "offer": {"start": "2026-06-01 00:00:00", "end": "2026-06-03 00:00:00", "offerVersion": 1, "offerType": 1}},
            {"alerts": [{"alert_id": 1, "data": {"weekly_id": "2026-W22", "totalWeeklyPoints": 9,
                "ranks": {"score": {"rank": 1, "points": 7, "weeklyPoints": 5}},
                "top10": {"score": ["Ann"], "resets": [], "familyResets": []}}}]},
            {"event": {"active": 0}, "alerts": [{"alert_id": 2, "data": {"event_id": "event_duel-20260108",
                "event_code": "event_duel", "totalWeeklyPoints": 9,
                "ranks": {"profits": {"rank": 1, "points": 1e9, "weeklyPoints": 5},
                          "milestones": {"rank": 2, "points": 3, "weeklyPoints": 4}},
                "top10": {"profits": ["Ann"], "milestones": ["Bob"]}}}]}])");
        // The record goes in as text within the document, not as a nested object, and is taken
        // from the live game when this is called.
        flags.push_back({{"promptSync", true}, {"latestSave", GameManager::Instance().progressData.ToJsonStr()}});
        return flags;
    }

    /// The login's hundreds of towns and cards are all alike.
    static void shorten(Json& reply) {
        // Cuts the array inside the reply itself, through a reference: 300 maps become the first
        // 2. A reply without these keys is left alone.
        constexpr std::size_t KEPT = 2;
        for (const char* key : {"maps", "cards"}) {
            if (reply.contains(key)) reply[key].get_ref<Json::array_t&>().resize(KEPT);
        }
    }

    // The wait lets the reply arrive and be handled while the fake still stands. Taking it down
    // afterwards keeps it from answering requests made by the taps or by later inputs.
    void send(const Request& request) {
        request.provoke(*play);
        play->Wait(0.1);
        play->Wire().StopMeddling();
    }
};

/// An input is an event's tables, which the content host serves in a bundle that is sound otherwise.
class EventTarget : public GameTarget {
public:
    // The one seed is the tables of the shipped bundle, which has to be present and to hold them,
    // as both results are used unchecked.
    std::vector<std::string> Seeds() override {
        prepare();
        return {*game::AssetBundle::Open(name, shipped())->LoadBytes(TABLES)};
    }

    void Run(const std::string& input) override {
        prepare();
        // The event is left before its progress is erased, so that no running event loses the
        // entry it works on.
        game::RecordInstaller::Instance().leaveEvent();
        // Without progress from an earlier input, the event starts from nothing on the new tables.
        GameManager::Instance().progressData.eventModeProgressData.erase(EVENT);
        serve(WithFile(shipped(), TABLES, input));
        enterEvent(EVENT);
        play->Wire().StopMeddling();
        // Still being in the default mode means that the switch did not go through, so there is no
        // event to play.
        if (GameManager::Instance().IsDefaultMode()) return;

        // Enough money for the taps to buy even at steep prices, which brings the tables' numbers
        // into use.
        game::MoneyHandler::Instance().AddCash(1e30);
        playOn(input);
        play->Away(100);
    }

private:
    static constexpr const char* EVENT = game::EVENT_MODE_DUEL;
    static constexpr const char* TABLES = "EventData.json";

    std::string shipped() const { return engine::ReadResource(BUNDLE_FOLDER + name); }

    // What was loaded or cached before is thrown out first, or the game could go on with an
    // earlier input's bundle and never ask for this one.
    void serve(const std::string& bundle) {
        game::EventBundles::Instance().Delete(EVENT);
        game::BundleCache::ClearAllCachedVersions(game::AssetBundleDownloader::MANIFEST);
        // Lists the hash of the altered bundle, so that the download matches its listing and the
        // tables inside are what gets tested.
        const Json listing{{"sha256", {{name, game::BundleCache::HashOf(bundle)}}}};
        play->Wire().FakeBody("Android/Android", WithFile("", "manifest.json", engine::WriteJson(listing)));
        play->Wire().FakeBody(name, bundle);
    }

    // Serves as the resource's path, the address on the wire and the key in the listing, which
    // have to agree.
    const std::string name = std::string("Events/") + EVENT;
};

}  // namespace

// Making a target launches nothing yet, as play stays empty until the first prepare().
std::unique_ptr<Target> MakeEventTarget() {
    return std::make_unique<EventTarget>();
}

std::unique_ptr<Target> MakeRecordTarget() {
    return std::make_unique<RecordTarget>();
}

std::unique_ptr<Target> MakeReplyTarget() {
    return std::make_unique<ReplyTarget>();
}

}  // namespace fuzz
