/*
 * Builds the tree of components that the game runs on. Each call puts one component under the
 * scene, with a node name that becomes part of its path. The sequence of calls is itself a rule:
 * the framework and the services come first, then the economy, cards, rewards, store, profile and
 * events, then the ledger and GameManager, and last what reacts to a loaded game. GameManager
 * reaches many of the earlier components through their Instance while it is being created and
 * started, so they have to stay ahead of it.
 */
#include "core/MainScene.h"

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "economy/EconomyData.h"
#include "economy/TownScreen.h"
#include "economy/businesses/BusinessStatsHandler.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/outlaws/OutlawsManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/upgrades/EZUpgradeHandler.h"
#include "economy/upgrades/UnlocksManager.h"
#include "economy/upgrades/UpgradesManager.h"
#include "events/EventAnnouncer.h"
#include "events/EventDataManager.h"
#include "events/EventEnding.h"
#include "events/EventModeSwitch.h"
#include "events/screen/EventSceneManager.h"
#include "profile/ProfileManager.h"
#include "profile/ranks/RanksManager.h"
#include "profile/ranks/ScoreHandler.h"
#include "rewards/boosters/MakeItRainBoosterManager.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/boosters/SackBonusHandler.h"
#include "rewards/cards/CardBoostButtonHandler.h"
#include "rewards/cards/CardGrants.h"
#include "rewards/cards/CardShowInfoHandler.h"
#include "rewards/cards/CardsAdButtonHandler.h"
#include "rewards/cards/CardsAdManager.h"
#include "rewards/cards/CardsBoostWindowManager.h"
#include "rewards/cards/CardsEarnedManager.h"
#include "rewards/cards/CardsManager.h"
#include "rewards/cards/EarnedCardsShowcaseManager.h"
#include "rewards/daily/DailyCheckIn.h"
#include "rewards/deeds/HeroicDeedsManager.h"
#include "rewards/trophies/TrophiesWindow.h"
#include "rewards/trophies/TrophyCloseUp.h"
#include "services/analytics/AnalyticsController.h"
#include "services/content/ImageDownloader.h"
#include "services/network/NetworkRequests.h"
#include "services/notifications/NotificationHandler.h"
#include "store/GoldBoosters.h"
#include "store/IAPManager.h"
#include "store/ShopManager.h"
#include "store/dancer/AdsPanelHandler.h"
#include "store/offers/DiscountOffer.h"
#include "store/offers/StarterPackManager.h"
#include "store/shop/IAPCards.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/GameManagerSoundHandler.h"
#include "ui/audio/MusicControl.h"
#include "ui/audio/PurchasesSfxController.h"
#include "ui/popups/ExitPopUpHandler.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/StorageNotices.h"
#include "ui/skins/DVS_SkinApplic_Manager.h"
#include "ui/tutorial/TutorialsManager.h"
#include "ui/widgets/BackgroundHandler.h"
#include "ui/widgets/CashMachine.h"
#include "ui/widgets/CursorHandler.h"
#include "ui/widgets/MagicCashButtonHandler.h"

namespace game {

// Components are created, started and updated in this order.
void BuildMainScene(engine::Node& scene) {
    // The framework, which everything else uses.
    scene.Add<PopUpManager>("PopUps");
    // GameManager asks this one for the other games when it starts.
    scene.Add<ExitPopUpHandler>("Exit");
    scene.Add<AudioController>("Audio");
    // Works together with GameManager, which has it show the first volume pop-up on start and
    // tells it whenever closePopUp has run.
    scene.Add<GameManagerSoundHandler>("SoundQuestion");
    scene.Add<BackgroundHandler>("Background");
    // This is the widget. The ledger is MoneyHandler, added near the end as "Money".
    scene.Add<CashMachine>("Cash");
    scene.Add<CursorHandler>("TapEffects");

    // Services.
    scene.Add<NetworkRequests>("Network");
    scene.Add<ContentImages>("ContentImages");
    scene.Add<AnalyticsController>("Analytics");
    scene.Add<NotificationHandler>("Notifications");

    // The town and its economy.
    scene.Add<Economy>("Economy");
    scene.Add<TownScreen>("Town");
    // GameManager reads each area's business ids from here while it is being created, so this has
    // to exist by then.
    scene.Add<BusinessesManager>("Businesses");
    scene.Add<BusinessStatsHandler>("BusinessStats");
    // The window bench presses buttons by paths such as "Pioneers/Open", "Upgrades/Open" and
    // "Cards/Open". Renaming one of these nodes means changing the path there as well.
    scene.Add<PioneersManager>("Pioneers");
    scene.Add<UpgradesManager>("Upgrades");
    scene.Add<OutlawsManager>("Outlaws");
    scene.Add<EZUpgradeHandler>("QuickUpgrade");
    // Added hidden, as is MagicCashButtonHandler further down; the other components here are added
    // with plain Add.
    scene.AddHidden<UnlocksManager>("Unlocks");

    // Cards.
    scene.Add<CardsManager>("Cards");
    scene.Add<CardGrants>("CardGrants");
    scene.Add<CardShowInfoHandler>("CardInfo");
    scene.Add<EarnedCardsShowcaseManager>("EarnedCards");
    // Node names need not resemble class names. A path to this window begins with "CardPacks", and
    // one to the next component with "OpenedPack".
    scene.Add<CardsBoostWindowManager>("CardPacks");
    scene.Add<CardsEarnedManager>("OpenedPack");
    scene.Add<CardBoostButtonHandler>("FreePack");
    scene.Add<CardsAdManager>("MysteryCards");
    scene.Add<CardsAdButtonHandler>("MysteryButton");

    // Deeds, daily rewards and boosters.
    scene.Add<ProfitBoosterHandler>("Piano");
    scene.Add<SackBonusHandler>("Sack");
    scene.Add<MakeItRainBoosterManager>("MakeItRain");
    scene.Add<DailyCheckIn>("Daily");
    scene.Add<HeroicDeedsManager>("Deeds");
    scene.Add<TrophiesWindow>("Trophies");
    scene.Add<TrophyCloseUp>("Trophy");

    // The store.
    scene.Add<ShopManager>("Wallet");
    // GameManager calls Init and then LateInit on this one during its own creation.
    scene.Add<AdsPanelHandler>("Dancer");
    scene.Add<GoldBoosters>("Boosters");
    // "Store" leads to IAPManager, while ShopManager goes by "Wallet".
    scene.Add<IAPManager>("Store");
    scene.Add<IAPCards>("CardCounter");
    scene.Add<StarterPackManager>("Starter");
    scene.Add<DiscountOffer>("Discount");

    // Profile and accounts.
    scene.Add<ProfileManager>("Profile");

    // Leaderboards.
    scene.Add<RanksManager>("Ranks");
    // Is given the rank from the record once GameManager has loaded it.
    scene.Add<ScoreHandler>("Score");

    // Events.
    scene.Add<EventDataManager>("EventData");
    scene.Add<EventSceneManager>("EventScene");
    scene.Add<EventModeSwitch>("EventSwitch");
    scene.Add<EventAnnouncer>("Event");
    scene.Add<EventEnding>("EventEnding");

    // The controller comes after the managers: its first-frame load must follow their own first-frame steps.
    // The ledger comes before it, so that a purchase is paid for by the time it is saved.
    scene.Add<MoneyHandler>("Money");
    // Its constructor adds children of its own, among them LocalSaves, CloudSync and Absences, so
    // saving and offline profit take their place in the order here, behind the ledger.
    scene.Add<GameManager>("Game");

    // What reacts to the loaded game.
    scene.Add<TutorialsManager>("Tutorial");
    // Like the tutorial, this starts after GameManager, whose OnStart has called LoadGame by then.
    // Moved above it, it would start before the load.
    scene.Add<MusicControl>("Music");
    scene.Add<PurchasesSfxController>("PurchaseSounds");
    scene.Add<DVS_SkinApplic_Manager>("Skin");
    scene.AddHidden<MagicCashButtonHandler>("MagicCash");
    scene.Add<StorageNotices>("StorageNotices");
}

}  // namespace game
