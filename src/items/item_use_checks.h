// The pre-checks of item use: whether the own character may use an item type at all, the extra rules of
// certain items of kind 30, the load of an item list, and whether an item may go on the short-cut bar.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One art of the own character's martial-arts table (the entries in use).
struct TKnownArt {
  uint16_t artId = 0;
  uint16_t level = 0;
};

// What the pre-checks read of the own character and the game around it, and the few things a passed
// check changes. The owner of those objects answers; the checks never change the bags.
class TItemUseFacts {
 public:
  static constexpr int32_t kBasicArts = 15;
  static constexpr int32_t kHeavenHammer = 0;
  static constexpr int32_t kGoldHammer = 1;

  virtual ~TItemUseFacts() = default;
  // Own character record.
  virtual uint8_t Satiety() = 0;
  virtual uint8_t Sex() = 0;  // 1 male, 2 female
  virtual std::vector<TKnownArt> KnownArts() = 0;
  virtual uint16_t ReadingLevel() = 0;
  virtual uint16_t TradeLevel() = 0;
  // The fifteen basic arts: `art` is 0..14.
  virtual uint16_t BasicArtLevel(int32_t art) = 0;
  virtual int32_t BasicArtPoints(int32_t art) = 0;
  virtual uint16_t SchoolId() = 0;
  virtual uint16_t OrgId() = 0;
  // The organisation field of the own person's record in the scene.
  virtual int32_t OwnPersonOrgId() = 0;
  // The 32-bit counter with the stage controller's 2,000,000,000-units.
  virtual int64_t CombatExperience() = 0;
  virtual int32_t MaxLoad() = 0;
  virtual int32_t CurrentLoad() = 0;
  // Slots in use in bags 1 to 4.
  virtual int32_t CarriedSlotsInUse() = 0;
  virtual uint32_t Money() = 0;
  // kHeavenHammer or kGoldHammer.
  virtual uint8_t HammerCounter(int32_t which) = 0;
  virtual void RaiseHammerCounter(int32_t which) = 0;
  // Entry 86..92 of the role's table of effect-use counts.
  virtual uint16_t EffectUseCount(int32_t entry) = 0;
  // Timed-effect slots of the advanced-skill model.
  virtual bool TimedEffectSlotFree(int32_t slot) = 0;
  virtual void StartTimedEffect(int32_t slot, uint16_t item, uint16_t secondValue, uint8_t grade,
                                uint32_t startTick) = 0;
  // Stage controller and battle state.
  virtual int32_t OnlineTime() = 0;
  virtual bool BattleRunning() = 0;
  // The command window: a command through its dispatcher, and the general text-input box asking the
  // prompt with the item as its tag, answered to the command window.
  virtual void RunCommand(int32_t command) = 0;
  virtual void AskWithItemTag(const std::string& prompt, uint16_t item) = 0;
};

// One (item id, count) pair of an item list.
struct TItemCount {
  uint16_t item = 0;
  int32_t count = 0;
};

struct TItemListLoad {
  int32_t weight = 0;
  int32_t count = 0;
};

// Whether this role may use this item type: food over the satiety limit (with a notice), the required
// art, the coded skill requirement and the required sex (without one). The caller tells the refusal.
bool ItemRequirementsMet(TItemUseFacts& role, uint16_t item);
// The total weight and count of pairs 0..highest (a highest index past the list stops at its end);
// a total below 0 becomes 0.
TItemListLoad SumItemListLoad(const std::vector<TItemCount>& list, int32_t highest);
// The extra rules of certain items; any item without a rule is refused without a notice. A passed
// check of the two hammers or the two timed scrolls records its effect.
bool CheckSpecialItemUse(TItemUseFacts& role, uint16_t item, uint16_t secondValue, uint8_t grade);
// Whether the item type may be put on the short-cut bar (a refusal mostly with a notice).
bool MayPlaceOnShortcutBar(uint16_t item);

// The already-active text of timed-effect slot 0..16; an empty text for any other slot.
const std::string& TimedEffectActiveText(int32_t slot);

// The own character's two hammer bytes (TItemUseFacts::kHeavenHammer for the fate hammer 37299,
// kGoldHammer for the gold hammer 37306): set by their use, which refuses while set; cleared by the
// inlay window's Tianqin strengthening request.
extern std::array<uint8_t, 2> HammerActive;
void ClearHammerFlags();
