// The texts of the shared item description pop-up: what each of its labels shows for an item, its
// attribute word and uses byte, and where; computed without the window so that any caller (bag cells,
// shop lists, chat links of other players) gets the same rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ItemDefinition;

// The labels of the pop-up, in the order the window makes them.
enum class TTipLabel : uint8_t {
  Name,
  Price,
  Right1,
  Right2,
  Right3,
  Bonus,
  Requirement1,
  Requirement2,
  Poison1,
  Poison2,
  Poison3,
  Weight,
  Condition,
  Warning1,
  Warning2,
  Left1,
  Left2,
  Left3,
  Panel0,
  Panel1,
  Panel2,
  Panel3,
  Panel4,
  Panel5,
  Panel6,
  Panel7,
  Skill,
  Count
};
constexpr int32_t kTipLabelCount = static_cast<int32_t>(TTipLabel::Count);

// One label as a call leaves it: its caption (GB bytes, empty for a cleared label), text colour and
// position in window coordinates.
struct TTipLine {
  std::string text;
  uint16_t colour = 0;
  int32_t left = 0;
  int32_t top = 0;
};

// The width, start position and colour of each label before a call changes them.
struct TTipLabelLayout {
  int32_t left;
  int32_t top;
  int32_t width;
  uint16_t colour;
  uint16_t backColour;
  bool centred;
  bool blinking;
};
const TTipLabelLayout& TipLabelLayout(TTipLabel label);

// One entry of the own character's attribute weapons (40) or of its gear table (4), as the stage
// controller keeps them, with its two attribute texts already made.
struct TTipWeaponEntry {
  uint16_t key = 0;
  uint8_t kind = 0;  // the gear table's weapon kind (1..6)
  int32_t baseStrength = 0;
  uint8_t firstKind = 0;
  int32_t firstValue = 0;
  uint8_t secondKind = 0;
  int32_t secondValue = 0;
  int32_t durability = 0;
  int32_t maxDurability = 0;
  uint8_t flags = 0;
  std::string attributeText1;
  std::string attributeText2;
};

// A stall timer of the control panel.
struct TTipStallTimer {
  uint32_t startTick = 0;
  int32_t totalSeconds = 0;
  bool frozen = false;
};

// A hosting record of the own character.
struct TTipHostingRecord {
  int32_t kind = 0;
  double endTime = 0;  // 0: not set
};

// What the pop-up reads of the own character and of the windows around it. The defaults answer as a
// character without arts, skills or special entries, with every other window closed.
class TItemTooltipFacts {
 public:
  virtual ~TItemTooltipFacts() = default;
  virtual bool PrivilegeFlag() = 0;
  virtual int32_t LotteryPeriod() = 0;
  virtual uint8_t Sex() = 0;
  // The level of a known art; false when the art is not known.
  virtual bool KnownArtLevel(uint16_t /*art*/, int32_t& /*level*/) = 0;
  virtual std::string ArtName(uint16_t /*art*/) = 0;
  virtual int32_t ReadingLevel() = 0;
  virtual int32_t TradeLevel() = 0;
  // The fifteen basic arts 0..14 (8 the poison skill, 9 the medicine skill).
  virtual int32_t BasicArtLevel(int32_t /*art*/) = 0;
  virtual int32_t BasicArtPoints(int32_t /*art*/) = 0;
  // The player directory's name of a person; false when it does not know the id.
  virtual bool PlayerName(int32_t /*id*/, std::string& /*name*/) = 0;
  // The name of the first house place of the region and plot; empty when none.
  virtual std::string HousePlaceName(int32_t /*region*/, int32_t /*plot*/) = 0;
  virtual bool OnlineSlotWindowExists() = 0;
  virtual bool MallWindowShowing() = 0;
  virtual bool FindAttributeWeapon(uint16_t /*key*/, TTipWeaponEntry& /*entry*/) = 0;
  virtual bool FindGearEntry(uint16_t /*key*/, TTipWeaponEntry& /*entry*/) = 0;
  // Records 0 and 1.
  virtual TTipHostingRecord HostingRecord(int32_t /*index*/) = 0;
  // Timers 0 and 1 of the control panel, the frame tick and the pointer.
  virtual TTipStallTimer StallTimer(int32_t /*index*/) = 0;
  virtual uint32_t NowTick() = 0;
  virtual int32_t PointerX() = 0;
  virtual int32_t PointerY() = 0;
  // The control panel's wound values shown for items 63026 and 63027; the state is 0..6.
  virtual int32_t WoundDamage() = 0;
  virtual int32_t WoundMaximum() = 0;
  virtual int32_t WoundAttributeValue() = 0;
  virtual int32_t WoundState() = 0;
};

// Filled by the layer that holds the own character; the defaults above while null.
extern TItemTooltipFacts* ItemTooltipFacts;

// What one call shows.
struct TItemTooltipText {
  std::array<TTipLine, kTipLabelCount> lines;
  std::string description;
  int32_t height = 288;
  // The values the call kept (after the steps that replace them).
  uint16_t item = 0;
  uint16_t word = 0;
  uint8_t uses = 0;

  TTipLine& operator[](TTipLabel label) { return lines[static_cast<size_t>(label)]; }
  const TTipLine& operator[](TTipLabel label) const { return lines[static_cast<size_t>(label)]; }
};

// Every row of the pop-up for the item with definition `r`; a price of -1 means the item is not offered
// for sale here, any other value is the shop's price shown instead of the item's own. `height` is the
// window's height when the call begins (288 after every call).
TItemTooltipText BuildItemTooltipText(const ItemDefinition& r, uint16_t item, uint16_t word, uint8_t uses,
                                      int32_t price, TItemTooltipFacts& facts, int32_t height = 288);

// The effect's name followed by one blank (Tqo_ItemInfoForm.EffectName); empty for codes without one.
std::string TipEffectName(int32_t code);

// The top-left corner of a window of that size centred on (x, y), kept 20 pixels inside 800 × 600.
void PlaceTooltip(int32_t x, int32_t y, int32_t width, int32_t height, int32_t& left, int32_t& top);

// The region and plot of a house deed's attribute word; false for words that name no house place.
bool HousePlaceOfWord(uint16_t word, int32_t& region, int32_t& plot);
