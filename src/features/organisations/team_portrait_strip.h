// TLir_GroupPicForm, the team portrait strip: the head portraits of the own team (the leader, then the
// members) in a row at the top-left corner of the screen, with life bars and the commanders' mark in a
// battle, and the person's name as the hint of a portrait under the pointer.
#pragma once

#include <cstdint>

#include "ui/form.h"

class Tqo_Man;

class TLir_GroupPicForm : public Tqo_Form {
 public:
  static constexpr int32_t kSlotStep = 38;
  static constexpr int32_t kPortraitSize = 36;
  static constexpr int32_t kLifeBarLimit = 36;
  // The combatant records the life bars look through.
  static constexpr int32_t kCombatantLimit = 250;
  static constexpr int32_t kCommanderBattleKind = 14;
  static constexpr int32_t kCommanderBattleId = 1739700;

  TLir_GroupPicForm();
  ~TLir_GroupPicForm() override;

  void Paint() override {}
  // Draws the strip whenever the own person is in a team (whatever the visible flag says) and claims
  // the pointer over a portrait, whose person's name becomes the hint.
  void PaintAndHitTest(Tqo_MenuHandler& manager) override;
  void HitTest(Tqo_MenuHandler& manager) override;
  void ShowHint() override;

  // The life bar of a person in the current battle: the last combatant record in use with the person's
  // id and a maximum life of at least 0 gives life x 36 / (maximum + 1) in 64 bits, held to 0..36; 0
  // outside a battle and without such a record.
  static int32_t LifeBarLength(int32_t personId);
  // The battle is of kind 14, number 1739700, and one of its four commanders is the person (not 0).
  static bool IsBattleCommander(int32_t personId);
  // The head portrait of a look code: below 128 portrait L of the men (sex 0), from 128 portrait L - 127
  // of the women (sex 1), of group 2. False for a code with no portrait (0, or a number outside the
  // portraits: a leader without a player record draws none rather than asking the store for portrait 0).
  static bool PortraitNumber(int32_t lookCode, int32_t& sex, int32_t& number);
  // Its picture id; -1 for none.
  static int32_t PortraitOf(int32_t lookCode);
  // The slot (0 the leader, k member k - 1) whose square holds the screen point; -1 for none.
  static int32_t SlotAt(int32_t x, int32_t y, int32_t slots);

 private:
  // The hover over a portrait: the strip under the pointer with that person's name as its hint.
  void ClaimPortrait(Tqo_MenuHandler& manager);
  void DrawSlot(int32_t slot, const Tqo_Man* person, int32_t personId, bool inBattle);
};

// The strip while the world stage runs; null otherwise.
extern TLir_GroupPicForm* Lir_GroupPicForm;
void CreateTeamPortraitStrip();
void FreeTeamPortraitStrip();
