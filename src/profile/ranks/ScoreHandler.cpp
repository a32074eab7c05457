/*
 * Works out the player's score and posts it on a timer. Initialise sets the first deadline, and
 * OnUpdate does nothing until it has passed; then it posts the score, posts the event's figures or
 * switches back to the main game. The reply to a score post may carry a rank, which goes through
 * onRanked to SetCurrentRank and from there to the button, the ranks window and the saved record.
 */
#include "profile/ranks/ScoreHandler.h"

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "core/saving/CloudSync.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Json.h"
#include "engine/Maths.h"
#include "engine/NumberFormat.h"
#include "events/EventModeSwitch.h"
#include "profile/ProfileManager.h"
#include "profile/ranks/RanksManager.h"
#include "rewards/deeds/AchievementsManager.h"
#include "services/content/ContentBundles.h"
#include "services/network/NetworkRequests.h"

#include <cmath>

namespace game {
namespace {

constexpr engine::Ticks FIRST_POST_DELAY = 20 * engine::TICKS_PER_SECOND;
constexpr int SAVE_FREQ_IN_MINUTES = 1;

int currentTown() {
    return PioneersManager::Instance().currentData.CityIndex;
}

}  // namespace

// Town 11 on day 0 with no profits and 6 deed stages has a pace of 121, no area bonus and a wealth
// of 1.055. The sum of 122.055 times 4 times 10 is 4882.2, which rounds up to 4883 and gives 4983.
double ScoreOf(int town, double days, double areaProfits, int deedStages) {
    const double towns = town;
    // A clock set to before the first run would otherwise divide by nothing, or by less.
    const double pace = towns * towns / (std::max(days, 0.0) + 1);
    // Grows in steps of 60 towns: nothing up to town 59, 250 from 60 to 119, and about 707 from
    // 120.
    const double areas = std::pow(std::ceil(std::max(0.0, (towns - 59) / 60)), 1.5) * 250;
    // Adding 10 keeps the logarithm at 1 when there are no profits yet.
    const double wealth = (towns + 200) * 0.005 * std::log10(areaProfits + 10);
    return std::ceil((pace + areas + wealth) * std::sqrt(deedStages + 10.0) * 10) + 100;
}

void ScoreHandler::Initialise() {
    nextTsToSaveScore = engine::Now() + FIRST_POST_DELAY;
    ShowNewScore();
    updateUI();
}

double ScoreHandler::GetScore() const {
    const engine::Ticks age = engine::Now() - GameManager::Instance().progressData.InstalledDate;
    return ScoreOf(currentTown(), static_cast<double>(age) / engine::TICKS_PER_DAY,
                   MoneyHandler::Instance().AreaProfits, AchievementsManager::Instance().StagesCompleted());
}

void ScoreHandler::ShowNewScore() const {
    ProfileManager::Instance().UpdateScore(GetScore());
}

// A rank of 0 or less blanks the button but leaves the rank in the saved record as it was.
void ScoreHandler::SetCurrentRank(int rank) {
    currentRank = rank;
    RanksManager::Instance().openBtn.label.SetText(rank > 0 ? "#" + engine::FormatNumber(rank, "n0") : "");
    if (rank <= 0) return;
    updateUI();
    GameManager::Instance().progressData.userRank = rank;
    GameManager::Instance().saveCurrentState();
}

void ScoreHandler::OnUpdate() {
    if (nextTsToSaveScore == 0 || engine::Now() <= nextTsToSaveScore) return;
    GameManager& game = GameManager::Instance();
    if (game.IsDefaultMode()) {
        saveScore();
    } else if (game.forceNewEventVersion) {
        // The post stays due, so the next frame makes it for the main game.
        EventModeSwitch::Instance().ChangeEventMode(DEFAULT_EVENT_MODE);
    } else {
        eventSaveScore();
    }
}

// Runs before the request goes out. Otherwise the post would stay due and OnUpdate would repeat it
// each frame until a reply came. It also counts one more minute of play for each post.
void ScoreHandler::updateNextSave() {
    nextTsToSaveScore = engine::Now() + SAVE_FREQ_IN_MINUTES * engine::TICKS_PER_MINUTE;
    // A record is read back only while its playing time fits 32 bits.
    std::int64_t& minutes = GameManager::Instance().progressData.realPlayingDuration;
    minutes = std::min<std::int64_t>(minutes + SAVE_FREQ_IN_MINUTES, std::numeric_limits<int>::max());
}

void ScoreHandler::saveScore() {
    updateNextSave();
    const auto onReply = [this](const engine::Json& reply) {
        // Stays empty when the reply has no rank, and onRanked then keeps the rank already known.
        std::optional<int> rank;
        if (reply.contains("scoreRank")) rank = engine::AsInt(reply.at("scoreRank"));
        if (GameManager::Instance().requestedLogInToday) {
            onRanked(rank);
        } else {
            // The rank waits for the log-in to answer, so it is captured by value and does not
            // depend on the reply still existing.
            CloudSync::Instance().requestLogIn(Guard([this, rank] { onRanked(rank); }), true);
        }
    };
    NetworkRequests::Instance().RequestsScore.SubmitScore(Guard(onReply), GetScore());
}

void ScoreHandler::eventSaveScore() {
    updateNextSave();
    NetworkRequests::Instance().RequestsScore.EventSubmit(nullptr, MoneyHandler::Instance().LifetimeProfits.Amount(),
                                                          currentTown());
}

void ScoreHandler::onRanked(std::optional<int> rank) {
    if (rank) SetCurrentRank(*rank);
    updateUI();
    // The server is in reach, so this is the moment for what a start without it could not fetch.
    ContentBundles::Instance().LoadMaps();
    ContentBundles::Instance().LoadCards();
}

void ScoreHandler::updateUI() const {
    // The rank starts at -1, so nothing is drawn before one has been set.
    if (currentRank < 0) return;
    RanksManager::Instance().ShowRank(currentRank);
    ShowNewScore();
}

}  // namespace game
