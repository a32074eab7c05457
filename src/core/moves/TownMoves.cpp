/*
 * Starts the economy over by one of three paths that share their steps: hold the saves, count the
 * reset, reset the managers and then the money, finish, and save once the hold has ended. The
 * reset in the town and the restart do this without asking the server. A move to the next town
 * goes in stages: the record is saved and sent, the reply is checked against the Move noted at the
 * request, a login may follow, and then gold, cards and town change together. Pop-ups and replies
 * answer late, so resets and moves test their conditions again before they change anything.
 */
#include "core/moves/TownMoves.h"

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/MoneyHandler.h"
#include "core/moves/ResetMovie.h"
#include "core/moves/Restarts.h"
#include "core/saving/CloudSync.h"
#include "core/saving/LocalSaves.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/pioneers/PopUpResetHandler.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "profile/ranks/ScoreHandler.h"
#include "rewards/cards/CardGrants.h"
#include "rewards/cards/EarnedCardsShowcaseManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsSdkAdapter.h"
#include "services/network/NetworkRequests.h"
#include "services/network/ReplyFlags.h"
#include "services/network/ServerPrefs.h"
#include "store/ShopManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/tutorial/TutorialCondition.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {
namespace {

using engine::FormatNumber;
using engine::Json;

constexpr int GOLD_PER_FAMILY_RESET = 20;

// The cost is looked up by the town being moved to, so leaving town 0 asks for the cost of town 1.
int priceOfLeaving(int town) {
    return GameProgressStatics::GetGoldCostOfReset(town + 1);
}

void closePopUp() {
    GameManager::Instance().closePopUp();
}

// Resets in the same town add to these sums, so a move or a restart has to clear them.
void forgetGainsInTown() {
    EventModeProgressData& mode = GameManager::Instance().ModeData();
    mode.currentResetPioneersGained = 0;
    mode.currentResetProfitsGained = 0;
}

void logClaim() {
    engine::LogWarning("PRO : {}", FormatNumber(MoneyHandler::Instance().CityProfits));
    engine::LogWarning("PIO : {}", FormatNumber(PioneersManager::Instance().currentData.ClaimPioneers.Amount()));
}

void showFreshTown() {
    ScoreHandler::Instance().ShowNewScore();
    BusinessesManager::Instance().updateBeltUI(false);
}

void reportReset(bool withGold) {
    AnalyticsSdkAdapter::Instance().LogEvent(
        "user_progress_reset", {{"town", std::int64_t{CurrentTown()}}, {"withGold", withGold ? "True" : "False"}});
}

// Towns count from 0 here but from 1 in the event names, so arriving in town 1 sends
// "user_reset_town_2". Towns other than 1 and 2 send just "level_up", which keeps the count from
// 0.
void reportArrival(int town) {
    if (town == 1 || town == 2) {
        const std::string name = fmt::format("town_{}", town + 1);
        AnalyticsSdkAdapter::Instance().LogEvent("user_reset_" + name);
        SendAttributionEvent("user_reset_" + name, {{"town", name}});
    }
    AnalyticsManager::Instance().LogEvent("level_up", "level", town);
}

}  // namespace

TownMoves::TownMoves() : movie(Add<ResetMovie>("Movie")) {}

// Refuses a player who can already move on, then one with nothing to gain, then one who would gain
// less than was sacrificed: 300 pioneers against 500 must wait. Otherwise nothing changes until
// the pop-up is confirmed.
void TownMoves::CheckSoftReset() {
    const PioneersManager& manager = PioneersManager::Instance();
    if (manager.CanReset()) return ShowRefusal("cannot_reset_target");

    const double pioneers = manager.GetPioneersOnReset();
    const double settlers = manager.GetSettlersOnReset();
    // Where the settlers' percentage is 0, having no settlers to gain must not block the reset.
    const bool townTakesSettlers = manager.GetSettlersPercentageOfCurrentCity() != 0;
    if (pioneers <= 0 || (townTakesSettlers && settlers <= 0)) return ShowRefusal("cannot_reset_yet");
    if (pioneers < manager.currentData.CurrentSacrificedPioneers.Amount()) return ShowRefusal("cannot_reset_right_now");

    const auto confirm = [this] {
        closePopUp();
        resetInTown();
    };
    const TextValues gains{FormatNumber(pioneers), townTakesSettlers ? FormatNumber(settlers) + " " : ""};
    PopUpManager::Instance().ShowPopUp(confirm, closePopUp, GetText("reset_and_earn", gains));
}

void TownMoves::resetInTown() {
    GameManager& game = GameManager::Instance();
    MoneyHandler& money = MoneyHandler::Instance();
    const PioneersManager& pioneers = PioneersManager::Instance();
    // Play may have gone on behind the pop-up, so the mode and the target are tested again.
    if (!game.IsDefaultMode() || pioneers.CanReset()) return;

    logClaim();
    // Added before the managers and the money are reset, while the amounts still stand. Claims of
    // 100 and then 250 in one town make 350.
    game.ModeData().currentResetPioneersGained += pioneers.currentData.ClaimPioneers.Amount();
    game.ModeData().currentResetProfitsGained += money.CityProfits;
    {
        // The hold lasts until the closing brace, so that no save catches the managers half reset.
        // The save must therefore come after the brace.
        const SavesHeld held;
        CountReset();
        for (ManagerBase* manager : game.Managers()) manager->SoftReset(false);
        money.SoftReset(false);
        FinishReset(false);
        TutorialsManager::Instance().Stop();
    }
    game.saveCurrentState();
    showFreshTown();
    reportReset(false);
}

// Unlike the reset in the town, this drops the gains instead of adding to them, and clears the
// area's profits too. It tests no condition and asks for no confirmation, so that is left to the
// caller.
void TownMoves::restartCityProgress() {
    GameManager& game = GameManager::Instance();
    MoneyHandler& money = MoneyHandler::Instance();
    {
        const SavesHeld held;
        forgetGainsInTown();
        CountReset();
        TutorialCondition::UpdateResetsCount(CurrentTown());
        money.ResetAreaProfits();
        PioneersManager::Instance().ResetCityProgress();
        for (ManagerBase* manager : game.Managers()) manager->SoftRestart();
        money.Reset(false);
        FinishReset(false);
        TutorialsManager::Instance().Stop();
    }
    game.saveCurrentState();
    LocalSaves::Instance().saveLastReset();
    BusinessesManager::Instance().updateBeltUI(false);
}

void TownMoves::RequestFreeReset() {
    checkCanReset(false);
}

void TownMoves::RequestGoldReset() {
    const int price = priceOfLeaving(CurrentTown());
    ShopManager& wallet = ShopManager::Instance();
    // Gold is just compared with the price here. It is taken in settleGold, after the server's
    // reply, so a refused move costs nothing.
    if (wallet.CurrentGold() < price) return wallet.OfferShop([] { PioneersManager::Instance().HideMap(); });

    const auto close = [] { PopUpManager::Instance().CloseCostPopUp(); };
    const auto buy = [this, close] {
        checkCanReset(true);
        close();
    };
    PopUpManager::Instance().ShowCostBuyPopUp(buy, close, GetText("popup_reset_withgold_title"),
                                              GetText("popup_reset_withgold_description", {std::to_string(price)}),
                                              price);
}

// Changes nothing in the town itself: it saves the record, sends it and leaves the rest to
// onCanReset.
void TownMoves::checkCanReset(bool withGold) {
    GameManager& game = GameManager::Instance();
    LocalSaves& saves = LocalSaves::Instance();
    if (!PioneersManager::Instance().CanReset()) return;
    if (saves.IsCheat() && saves.checkCheat(game.progressData.lastSaveTs)) return;
    // The server stores the record that it is asked about.
    if (!saves.saveCurrentState()) {
        // A save can also fail without the error lock, and then the move is dropped without a
        // message.
        if (saves.lockSaveForError) ShowRefusal("saving_locked");
        return;
    }

    PioneersManager::Instance().resetPopUp.SetButtonsInteractable(false);
    // The town is noted now because the reply is matched against it: a move asked for in town 3
    // lapses if the player is elsewhere by then.
    const Move move{CurrentTown(), withGold};
    NetworkRequests::Instance().RequestsPlayer.CanReset(
        Guard([this, move](const Json& reply) { onCanReset(move, reply); }), game.progressData.ToJsonStr(),
        move.fromTown);
}

void TownMoves::onCanReset(Move move, const Json& reply) {
    // Without a next map the move ends here, with the outro in the last town and a refusal in an
    // earlier one.
    if (reply.contains("mapNotAvailable")) {
        return move.fromTown >= GameProgressStatics::LAST_CITY_INDEX ? playOutro()
                                                                     : ShowRefusal("reset_mapnotavailable");
    }
    if (!isStillPossible(move)) return;
    engine::Prefs().SetInt(prefs::ASSET_BUNDLE_VERSION, AsBundleVersion(reply.at("cardsThumbVersion")));
    if (reply.contains("child_resets")) {
        // Three moves by the children give 3 * 20 = 60 gold. The product is a double that is
        // clamped to the range of int, so a huge count cannot overflow.
        move.familyGold = engine::Saturate<int>(engine::AsDouble(reply.at("child_resets")) * GOLD_PER_FAMILY_RESET);
    }

    GameManager& game = GameManager::Instance();
    if (game.requestedLogInToday) return goWest(move);
    // The next town's target comes with the login.
    const auto loggedIn = [this, move] {
        // The login takes time as well, so what was tested before it is tested once more.
        if (isStillPossible(move)) goWest(move);
    };
    CloudSync::Instance().requestLogIn(Guard(loggedIn), true);
}

// Play goes on while the server is asked.
bool TownMoves::isStillPossible(const Move& move) {
    const bool possible = GameManager::Instance().IsDefaultMode() && CurrentTown() == move.fromTown &&
                          move.fromTown < GameProgressStatics::LAST_CITY_INDEX &&
                          PioneersManager::Instance().CanReset();
    if (!possible) engine::LogError("Unmovable!");
    // Gold is tested last, so a player whose move has lapsed is not asked for any.
    return possible && (!move.withGold || ShopManager::Instance().RequireGold(priceOfLeaving(move.fromTown)));
}

// Gold, town and cards change under one hold, so the save after it takes them together. The cards
// are worked out before the town is left and claimed after the managers have been reset.
void TownMoves::goWest(const Move& move) {
    GameManager& game = GameManager::Instance();
    LocalSaves& saves = LocalSaves::Instance();
    {
        const SavesHeld held;
        settleGold(move);
        CardGrants::Instance().calculateResetCards();
        leaveTown(move.withGold);
        TutorialsManager::Instance().Stop();
        game.ResetEvent.Raise();
        CardGrants::Instance().claimResetCards();
    }
    // The server is told of the move only when the record has been saved.
    if (saves.saveCurrentState()) {
        saves.saveLastReset();
        NetworkRequests::Instance().RequestsPlayer.Reset(nullptr, game.progressData.ToJsonStr());
    }

    showFreshTown();
    // The gold is copied into the callback, since the Move may be gone by the time the movie calls
    // it.
    movie.playResetMovie(CurrentTown(), [gold = move.familyGold] { showRewards(gold); });
    reportReset(move.withGold);
    reportArrival(CurrentTown());
}

void TownMoves::settleGold(const Move& move) {
    ShopManager& wallet = ShopManager::Instance();
    if (move.withGold) wallet.UseUpGold(priceOfLeaving(move.fromTown));
    // Stays 0 when the reply names no moves by the children, and then nothing is logged or
    // granted.
    if (move.familyGold <= 0) return;
    AnalyticsManager::Instance().LogEvent("gold_from_other_source", "goldEarned", move.familyGold);
    wallet.GrantFreeGold(move.familyGold);
}

void TownMoves::leaveTown(bool withGold) {
    GameManager& game = GameManager::Instance();
    MoneyHandler& money = MoneyHandler::Instance();
    // Must be read before the town index changes, or the comparison at the end would find the same
    // area twice.
    const int oldArea = GameProgressStatics::GetAreaIndex(CurrentTown());

    logClaim();
    forgetGainsInTown();
    CountReset();
    // Set before the managers and the money are reset, so that they find the new town when they
    // look.
    game.ModeData().cityIndex = CurrentTown() + 1;
    TutorialCondition::UpdateResetsCount(game.ModeData().cityIndex);
    for (ManagerBase* manager : game.Managers()) manager->Reset(withGold);
    money.Reset(withGold);
    FinishReset(withGold);

    // Towns can share an area, so its profits are cleared only when the move crosses into another
    // one.
    if (const int newArea = GameProgressStatics::GetAreaIndex(CurrentTown()); newArea != oldArea) {
        money.ResetAreaProfits();
        PioneersManager::Instance().ResetArea();
        ChangeArea(newArea);
    }
}

// With family gold to announce, the cards wait until the player accepts the pop-up.
void TownMoves::showRewards(int familyGold) {
    const auto showCards = [] {
        EarnedCardsShowcaseManager::Instance().ShowCards(CardGrants::Instance().ResetCards());
    };
    if (familyGold <= 0) return showCards();

    PopUpManager& popUps = PopUpManager::Instance();
    const auto goOn = [showCards] {
        showCards();
        closePopUp();
    };
    popUps.ShowPopUp(goOn, GetText("reset_children_goldearned", {std::to_string(familyGold)}));
    popUps.MakeOkBox();
    popUps.DisableCloseOnInputOrInput();
}

void TownMoves::playOutro() {
    // There is no callback, so the movie brings no rewards, and the progress stays as it is.
    movie.playResetMovie(GameProgressStatics::LAST_CITY_INDEX, nullptr);
}

}  // namespace game
