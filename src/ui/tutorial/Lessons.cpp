// What Old Amos teaches, and when. Lessons are spread over the first towns by their first step's
// conditions. No step waits for the server or an advert: he opens the window, and leaves the rest
// to the player.
#include "ui/tutorial/TutorialCollection.h"

namespace game {
namespace {

using Level = TutorialBusinessLevelCondition;
using Hired = TutorialConditionManagerBought;
using Owns = TutorialMoneyCondition;
using Claimable = TutorialClaimPioneers;
using Moves = TutorialResetsCount;
using Badge = TutorialHasNotification;
using Available = TutorialCanActivate;
using Opened = TutorialWindowCondition;
using BackInTown = TutorialAllWindowsClosed;
using Pressed = TutorialButtonPressCondition;
using PressedChoiceOf = TutorialGetButtonPressCondition;

using enum Overlay::ArrowDirection;

/// A step, written as a sentence.
struct Step : TutorialState {
    // Each call adds one more condition: dailyreward_open gathers a Level and an Available. The
    // arguments go to the constructor as they are, so When<Level>(1, 3) makes a
    // TutorialBusinessLevelCondition from 1 and 3.
    template <class Condition, class... Arguments>
    Step& When(Arguments... arguments) {
        // Made while MakeLessons builds its list, and not when the step comes up, so a constructor
        // cannot record how the game stands at the step's start. Copies of a step share the
        // condition through its pointer.
        initConditions.push_back(std::make_shared<Condition>(arguments...));
        return *this;
    }

    // The same types serve at both ends: Level starts pianobooster_play and ends business1_buy. In
    // MakeLessons each Ask gets its end here or through Pressing, and no Say has one.
    template <class Condition, class... Arguments>
    Step& Until(Arguments... arguments) {
        endConditions.push_back(std::make_shared<Condition>(arguments...));
        return *this;
    }

    // A later At or Pointing replaces the side set here. With OFF, as in adgirl_explain, the
    // Overlay still cuts a hole round its target but shows no arrow.
    Step& At(const char* path, Overlay::ArrowDirection arrow) {
        actionArrow.goToLookAt = path;
        return Pointing(arrow);
    }

    // Stands without At where a step gives no path to look at, as in business1_work, whose only
    // path is in its Pressed condition.
    Step& Pointing(Overlay::ArrowDirection arrow) {
        actionArrow.side = arrow;
        return *this;
    }

    // For a circle the Overlay takes the longer side both ways and adds a tenth, so a target of 60
    // by 40 gets a hole that settles at 66 by 66.
    Step& Round() {
        actionArrow.clickAreaShape = Overlay::Shape::CIRCLE;
        return *this;
    }

    // One path sets both the tap's target and the end condition, so the two cannot differ. It
    // suits a step that shows more than it wants pressed: pianobooster_play looks at Piano, but
    // the tap is for Piano/Play. Use it with At, for the Overlay heeds a click target only when it
    // has a target too.
    Step& Pressing(const char* path) {
        actionArrow.goClickTarget = path;
        return Until<Pressed>(path);
    }

    // Only records the path. In adpatents_open it is the parent of the button whose press ends the
    // step, so the two paths have to change together.
    Step& Revealing(const char* path) {
        ObjectToHide = path;
        return *this;
    }

    // Places the tutor only; the arrow's direction is set separately.
    Step& FromLeft() {
        charPos = CharacterPosition::Left;
        return *this;
    }
};

/// The player has to press what he points at.
Step Ask(const std::string& text) {
    // The text's key gets its prefix here: "business1_buy" becomes "tutorial_business1_buy". Step
    // adds no fields to TutorialState, so one can be copied into a plain TutorialState without
    // loss; keep it so.
    Step step;
    step.description = "tutorial_" + text;
    return step;
}

/// A tap anywhere goes on.
Step Say(const std::string& text) {
    // Built on Ask, so that the prefix is written once and only the flag differs.
    Step step = Ask(text);
    step.isInteractible = true;
    return step;
}

}  // namespace

// Most lessons open with Ask, which a stray tap cannot dismiss. Where a window might refuse to open,
// for want of a download or a connection, the press is enough.
std::vector<TutorialCollection> MakeLessons() {
    using enum TutorialsIds;
    // clang-format off
    return {
        {Business1, {
            Say("business1_welcome"),
            Ask("business1_work").Until<Pressed>("Businesses/Rows/0/Open/Tap").Pointing(UP),
            Say("business1_more").When<Owns>(CostType::Cash, 1.0).At("Cash", UP),
            Ask("business1_buy").At("Businesses/Rows/0/Open/Buy", UP).Until<Level>(0, 2)}},
        {Business2, {
            Ask("business2_open").At("Businesses/Rows/1/Unlock", UP).Until<Level>(1, 1).FromLeft(),
            Say("business2_work").At("Businesses/Rows/1/Open/Tap", UP).FromLeft()}},
        {PianoBooster, {
            Ask("pianobooster_play").When<Level>(1, 3).At("Piano", UP).Pressing("Piano/Play"),
            Say("pianobooster_explain").At("Piano", UP)}},
        {Outlaws, {
            Ask("outlaws_open").When<Badge>("Outlaws").At("Outlaws/Open", DOWN).Until<Opened>("Outlaws/Window"),
            Ask("outlaws_hire").At("Outlaws/Window/Posters/0/Poster", UP).Until<Hired>(0),
            Ask("outlaws_done").At("Outlaws/Window/Close", UP).Round().Until<BackInTown>()}},
        {DailyReward, {
            Ask("dailyreward_open").When<Level>(2, 1).When<Available>("Daily/Button")
                .Until<Pressed>("Daily/Button/Open").Pointing(UP),
            Say("dailyreward_explain").At("Daily/Window/Collect", DOWN)}},
        {BuySets, {
            Ask("buysets_switch").When<Level>(1, 20).Until<Pressed>("Businesses/BuySet").Pointing(UP).FromLeft(),
            Say("buysets_more").At("Businesses/BuySet", UP).FromLeft()}},
        {Upgrades, {
            Ask("upgrades_open").When<Badge>("Upgrades").At("Upgrades/Open", DOWN).Until<Opened>("Upgrades/Window"),
            Ask("upgrades_buy").Until<PressedChoiceOf>("Upgrades").Pointing(UP).FromLeft()}},
        {Deeds, {
            Ask("deeds_open").When<Level>(4, 5).When<Badge>("Deeds").At("Deeds/Open", UP).Until<Opened>("Deeds/Window"),
            Ask("deeds_claim").Until<PressedChoiceOf>("Deeds").Pointing(UP).FromLeft()}},
        {AdGirl, {
            Ask("adgirl_open").When<Level>(3, 10).Until<Pressed>("Dancer/Stage/Open").Pointing(UP).FromLeft(),
            Say("adgirl_explain").At("Dancer/PopUp/Description", OFF).FromLeft()}},
        {FreePatents, {
            Ask("freepatents_open").When<Level>(5, 1).Until<Pressed>("FreePack/Open").Pointing(UP),
            Ask("freepatents_take").Until<Pressed>("CardPacks/Packs/0/Buy").Pointing(UP).FromLeft()}},
        {Patents, {
            Ask("patents_open").When<Badge>("Cards").Until<Pressed>("Cards/Open").Pointing(DOWN).FromLeft(),
            Say("patents_explain").At("Cards/Window/Tabs/Here", UP)}},
        {AdPatents, {
            Ask("adpatents_open").When<Level>(6, 1).Revealing("MysteryButton")
                .Until<Pressed>("MysteryButton/Open").Pointing(UP),
            Say("adpatents_explain").At("MysteryCards/Offer/Description", OFF)}},
        {Reset, {
            Ask("reset_open").When<Claimable>(50.0).At("Pioneers/Open", DOWN).Until<Opened>("Pioneers/Window"),
            Say("reset_pioneers").At("Pioneers/Window/Progress", DOWN),
            Say("reset_reset").At("Pioneers/Window/Reset", DOWN),
            Say("reset_gowest").At("Pioneers/Window/GoWest", DOWN).FromLeft()}},
        {Shop, {
            Ask("shop_open").When<TutorialStarterPack>().Until<Pressed>("Wallet/Open").Pointing(UP).FromLeft(),
            Say("shop_explain").At("Store/Window/BoostersTab", UP)}},
        {Map, {
            Say("map_arrive").When<Moves>(1),
            Ask("map_open").Until<Pressed>("Town/Place").Pointing(UP)}},
        {Ranks, {
            Say("ranks_explain").When<Moves>(1).When<Level>(3, 1),
            Ask("ranks_open").Until<Pressed>("Ranks/Open").Pointing(UP)}},
        {Family, {
            Ask("family_open").When<Moves>(2).Until<Pressed>("Profile/Open").Pointing(DOWN).FromLeft(),
            Say("family_explain").At("Profile/Window/FamilyTab", UP)}},
    };
    // clang-format on
}

}  // namespace game
