#pragma once

#include <string>

// The steps that resets, moves, restarts and loads have in common.
namespace game {

/// The town, or in an event the milestone, from 0.
int CurrentTown();
/// How many the running event has.
int MilestoneCount();

void SetResetsCount(int count);
void CountReset();
/// Puts that area's businesses in the rows, and has every manager take them up.
void ChangeArea(int newArea);
/// What follows the managers' own share of any reset.
void FinishReset(bool withGold);
/// A message with one button.
void ShowRefusal(const std::string& textKey, const std::string& titleKey = "");

}  // namespace game
