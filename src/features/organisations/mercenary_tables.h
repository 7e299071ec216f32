// The mercenary window's built-in tables: the ten mercenary kinds with their figures and background
// texts, the eight action modes, the twenty house styles and the four groups of land plots with the
// styles each admits.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rect.h"

// A mercenary kind (1..10; the number travels in messages): personal name, id, hire price, level,
// experience, qi and maximum qi of a new hire, and the figure drawn for it.
struct TMercenaryKind {
  const char* name;  // UTF-8, at most 10 bytes in GB2312
  int32_t id;
  uint32_t price;
  uint16_t level;
  uint32_t experience;
  uint32_t qi;
  uint32_t maxQi;
  int32_t figure;
};
constexpr int32_t kMercenaryKinds = 10;
constexpr int32_t kFirstMercenaryId = 43001;
// The kind 1..10; null outside.
const TMercenaryKind* MercenaryKind(int32_t kind);
// The kind (1..10) whose id is `id`; 0 for none.
int32_t MercenaryKindOfId(int32_t id);
// The kind's personal name in GB2312; empty outside 1..10.
std::string MercenaryKindName(int32_t kind);
// The one-line background (school and weapon art) of a kind's id, indexed by id - 43001: an id of 0 or
// less takes the first text, any other id outside the ten kinds has none.
std::string MercenaryBackground(int32_t id);

// The action modes 0..7 ("主动攻击型" ...): name and description; empty outside 0..7.
constexpr int32_t kMercenaryModes = 8;
std::string MercenaryModeName(int32_t mode);
std::string MercenaryModeDescription(int32_t mode);

// A house style (1..20): name, floors, down payment, total price, tax and a further amount (taels), and
// its description.
struct THouseStyle {
  const char* name;
  uint8_t floors;
  uint32_t downPayment;
  uint32_t totalPrice;
  uint32_t tax;
  uint32_t furtherAmount;
  const char* description;
};
constexpr int32_t kHouseStyles = 20;
// The style 1..20; null outside.
const THouseStyle* HouseStyle(int32_t style);
// The cell (170 × 113) of a style in the picture sheet "home07": seven a row; empty outside 1..20.
TRect HouseStyleCell(int32_t style);

// The group of a land plot index (1..384): 1 A, 2 B, 3 C, 4 D; 0 for an index outside 1..384.
int32_t PlotGroupOf(int32_t plotIndex);
// The styles a group admits (A 1-6, B 7-11, C 12-16, D 17-20); false for no group.
bool GroupStyleRange(int32_t group, int32_t& first, int32_t& last);
