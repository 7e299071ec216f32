// A character for the composition windows' tests: TCompositionFacts with every fact a plain field that a
// test sets, and the actions it records; it stands in as CompositionFacts while it lives.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "features/commerce/composition_facts.h"
#include "support/null_composition_facts.h"
#include "ui/element.h"

// Answers the composition windows' questions from public fields and maps, and records what they
// ask to be done in counters, lists and last-value fields. The constructor puts the object into
// the global CompositionFacts pointer, so it must exist before the tested code reads that pointer.
// A test then sets fields, runs the window and reads the records back. PaintProbe does the like
// for painting, as a child widget with a counter.
class FakeCompositionFacts : public TNullCompositionFacts {
 public:
  FakeCompositionFacts() { CompositionFacts = this; }
  ~FakeCompositionFacts() override {
    // Clears the pointer only while it still refers to this object. If A and then B are built,
    // destroying A leaves B in place; destroying B sets null and does not bring A back.
    if (CompositionFacts == this) CompositionFacts = nullptr;
  }
  // An implicit copy would skip the registration above, leaving the pointer on the source object.
  FakeCompositionFacts(const FakeCompositionFacts&) = delete;
  FakeCompositionFacts& operator=(const FakeCompositionFacts&) = delete;

  int32_t CurrentTool() override { return tool; }
  bool HasHighSkillAtLevel(int32_t family, int32_t grade, int32_t level) override {
    // While highSkillsPass is true, its default, every query passes and the map is ignored; a test
    // of levels must set it to false first. Then an entry {2, 1} = 3 passes level 3 and fails
    // level 4, and a pair not entered fails at any level. The count test keeps operator[] from
    // inserting an entry.
    return highSkillsPass || (highSkills.count({family, grade}) > 0 && highSkills[{family, grade}] >= level);
  }
  int32_t SkillTableValue(int32_t tier, int32_t kind) override {
    auto it = skillTable.find({tier, kind});
    return it == skillTable.end() ? 0 : it->second;
  }
  int32_t SkillTableIndex(int32_t tier, int32_t kind) override {
    auto it = skillTableIndex.find({tier, kind});
    // A missing index reads as 255, whereas a missing value above reads as 0.
    return it == skillTableIndex.end() ? 255 : it->second;
  }
  int32_t Weekday() override { return weekday; }
  void HallBytes(int32_t hall, uint8_t& a, uint8_t& w) override {
    // Only the hall in hallNumber has bytes. Since that is 0 by default, hall 0 answers with hallA
    // and hallW until a test picks another.
    a = hall == hallNumber ? hallA : 0;
    w = hall == hallNumber ? hallW : 0;
  }
  int32_t OwnMapNumber() override { return mapNumber; }
  bool IsSpecialEquipment(uint16_t item) override { return specialEquipment.count(item) > 0; }
  void SetWorkKind(uint8_t kind) override { workKind = kind; }
  int32_t WeaponAttributeSlotsUsed() override { return weaponSlots; }
  int32_t Energy() override { return energy; }
  int32_t EnergyRelief() override { return 0; }
  int32_t Profession() override { return profession; }
  int32_t MaxLoad() override { return maxLoad; }
  int32_t CurrentLoad() override { return load; }
  int32_t OwnGuildRank() override { return guildRank; }
  int32_t CountItemSlots(uint16_t item) override { return items.count(item) ? items[item] : 0; }
  // Slots and pieces come from the same number in items: an entry of 3 satisfies a count of 3 but
  // not 4. A count of 0 holds even for an item never entered.
  bool HasItemCount(uint16_t item, int64_t count) override { return CountItemSlots(item) >= count; }
  // An item never entered gives -1, which a test can tell apart from an entry holding 0.
  int32_t StoredMaterialCount(uint16_t item) override { return stored.count(item) ? stored[item] : -1; }
  bool HasArtLevel(uint16_t art, int32_t level) override { return arts.count(art) && arts[art] >= level; }
  bool HasAttribute(int32_t condition, int32_t level) override {
    return attributes.count(condition) && attributes[condition] >= level;
  }
  uint16_t HolyBeastWord(int32_t index) override { return beastWords.count(index) ? beastWords[index] : 0; }
  int32_t HolyBeastLevel() override { return beastLevel; }
  std::vector<TEquipmentChoice> BagChoices(int32_t bag, uint16_t item) override {
    std::vector<TEquipmentChoice> out;
    // Choices come out in the order the test added them, as copies, and duplicates are kept.
    for (const auto& [b, choice] : bagSlots)
      if (b == bag && choice.item == item) out.push_back(choice);
    return out;
  }
  // Time stands still until the test changes now, so waits and timeouts need an explicit step.
  uint32_t Now() override { return now; }
  void RelinkRememberedQuickBarEntry() override { ++relinks; }
  void ClearAdvancedWorkMark() override { ++workMarksCleared; }
  // Keeps the last slot only, while the two lists below keep each call in order.
  void SetPendingAuxiliarySlot(int32_t slot) override { auxiliarySlot = slot; }
  void UseThirdBagItem(int32_t slot) override { usedThirdBag.push_back(slot); }
  void StartWorkPointer(const std::string& file) override { pointerFiles.push_back(file); }
  void ReturnPointerToNormal() override { ++pointerResets; }
  bool ToolUsePending() override { return toolUsePending; }

  int32_t tool = 0;
  bool highSkillsPass = true;
  std::map<std::pair<int32_t, int32_t>, int32_t> highSkills;
  std::map<std::pair<int32_t, int32_t>, int32_t> skillTable, skillTableIndex;
  int32_t weekday = 0;
  int32_t hallNumber = 0;
  uint8_t hallA = 0, hallW = 0;
  int32_t mapNumber = 0;
  std::set<uint16_t> specialEquipment;
  // Stays -1 until SetWorkKind is called; its uint8_t argument can never produce that value.
  int32_t workKind = -1;
  int32_t weaponSlots = 0;
  int32_t energy = 1000;
  int32_t profession = 0;
  int32_t maxLoad = 100, load = 0;
  int32_t guildRank = -1;
  std::map<uint16_t, int32_t> items, stored;
  std::map<uint16_t, int32_t> arts;
  std::map<int32_t, int32_t> attributes;
  std::map<int32_t, uint16_t> beastWords;
  int32_t beastLevel = 0;
  bool toolUsePending = false;
  std::vector<std::pair<int32_t, TEquipmentChoice>> bagSlots;
  uint32_t now = 100000;
  int32_t relinks = 0, workMarksCleared = 0, auxiliarySlot = -1, pointerResets = 0;
  std::vector<int32_t> usedThirdBag;
  std::vector<std::string> pointerFiles;
};

// A child widget of a composition window that counts the frames the window lets it paint.
class PaintProbe : public Tqo_GrBasic {
 public:
  explicit PaintProbe(Tqo_GrBasic* parent) : Tqo_GrBasic(parent) { visible = true; }
  void Paint() override {}
  // Counts calls to this entry point only; a direct call of Paint leaves the counter alone.
  void PaintAndHitTest(Tqo_MenuHandler& /*manager*/) override { ++painted; }
  int32_t painted = 0;
};
