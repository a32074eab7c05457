/*
 * Words the next bonus step and shows the one button that fits it. The choice of way, the
 * multiplier and the time left come from AdsPanelHandler, and the buttons call back into its
 * singleton. Describe, Offer and SetTimeLeft only put on the labels and buttons what they are
 * given.
 */
#include "store/dancer/PopUpDancerHandler.h"

#include "engine/Log.h"
#include "store/dancer/AdsPanelHandler.h"

#include <array>

namespace game {

PopUpDancerHandler::PopUpDancerHandler() : SimplePopUpHandler("store/DancerPopUp") {
    // SetTimeLeft adds fixed English words to the countdown, whatever language the game is in.
    timeText.SetLanguage(TranslationManager::ENGLISH);
    watchBtn.SetAction([] { AdsPanelHandler::Instance().ShowAd(); });
    buyBtn.SetAction([] { AdsPanelHandler::Instance().BuyBonus(); });
    freeBtn.SetAction([] { AdsPanelHandler::Instance().GetFreeBonus(); });
}

void PopUpDancerHandler::Describe(int adBonus, bool canWatchAd) {
    // Indexed by the present multiplier less one and naming the next: 1 picks double, 4 picks
    // quintuple.
    static constexpr std::array NEXT_STEP{"luludancer_double", "luludancer_triple", "luludancer_quadruple",
                                          "luludancer_quintuple"};
    if (adBonus == AdsPanelHandler::MAX_AD_BONUS) {
        description.SetKey(canWatchAd ? "luludancer_ad_max" : "luludancer_max");
    } else if (adBonus == 1 && canWatchAd) {
        description.SetKey("luludancer_ad_double");
    } else if (engine::HasIndex(NEXT_STEP, adBonus - 1)) {
        description.SetKey(canWatchAd ? "luludancer_ad_extra_generic" : "luludancer_extra_generic",
                           {TranslationManager::Instance().GetTextWithoutArabicFixing(NEXT_STEP[adBonus - 1])});
    } else {
        engine::LogError("Unhandled ad bonus for text");
    }
}

void PopUpDancerHandler::Offer(Way way, bool interactable) {
    for (const auto& [button, itsWay] :
         {std::pair{&watchBtn, Way::Watch}, {&buyBtn, Way::Buy}, {&freeBtn, Way::Free}}) {
        button->SetActive(itsWay == way);
        button->SetInteractable(interactable);
    }
}

void PopUpDancerHandler::SetTimeLeft(const std::string& text, float share) {
    // The total written here has to agree with MAX_AD_BONUS_DURATION, which is eight hours.
    timeText.SetText(text + " out of 08:00:00");
    timeCooldownFrame.SetValue(share);
}

}  // namespace game
