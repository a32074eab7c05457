#pragma once

#include "ui/popups/SimplePopUpHandler.h"

namespace game {

class BusinessHandler;
class BusinessesManager;

/// One business on its way to the next mass bonus. It is a silhouette until it gets there.
class BusinessSlotBeltHandler : public engine::Node {
public:
    /// `wanted` is 0 when no bonus is left.
    void Show(const engine::Sprite& icon, int levels, int wanted);

private:
    engine::Image& businessImg = Add<engine::Image>("Icon");
    Label& businessesLevelTxt = Add<Label>("Levels");
    engine::Slider& businessSlider = Add<engine::Slider>("Progress");
};

/// The next mass bonus, and how near each business is to it. Both pop-ups show it.
class MassBonusPanel : public engine::Node {
public:
    /// The bonus goes on the line after its level. Where the panel has the pop-up to itself, Farsi
    /// leaves a blank line between them.
    explicit MassBonusPanel(bool breakInFarsi);

    void UpdateInfo(const BusinessesManager& manager);

private:
    const bool breakInFarsi;
    Label& allBusinessesInfoTxt = Add<Label>("Info");
    engine::List<BusinessSlotBeltHandler>& allBusinessSlots = Add<engine::List<BusinessSlotBeltHandler>>("Slots");
};

/// What one business earns and what its next level bonus is. It is filled as it opens, and not after.
class PopUpBusinessLevelsHandler : public SimplePopUpHandler {
public:
    PopUpBusinessLevelsHandler();

    void UpdateInfo(const BusinessHandler& row, const BusinessesManager& manager);

private:
    Label& titleTxt = Add<Label>("Title");
    engine::Image& businessImg = Add<engine::Image>("Icon");
    Label& profitTxt = Add<Label>("Profit");
    Label& profitPerSecTxt = Add<Label>("PerSecond");
    Label& businessInfoTxt = Add<Label>("Info");
    engine::Slider& businessLvlSlider = Add<engine::Slider>("Progress");
    Label& businessSliderTxt = Add<Label>("Level");
    MassBonusPanel& mass = Add<MassBonusPanel>("Mass", false);
};

/// What the belt opens.
class PopUpBusinessLevelsBeltHandler : public SimplePopUpHandler {
public:
    PopUpBusinessLevelsBeltHandler() : SimplePopUpHandler("economy/BeltPopUp") {}

    void UpdateInfo(const BusinessesManager& manager) { mass.UpdateInfo(manager); }

private:
    Label& titleTxt = Add<Label>("Title", "businesslevel_belt_title");
    MassBonusPanel& mass = Add<MassBonusPanel>("Mass", true);
};

}  // namespace game
