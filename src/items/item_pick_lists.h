// The lists that feature items open in the general list window: their look, the lines built from the
// bags or from fixed texts, and the answer each pick leads to (a question, a notice, a further list or a
// message to the server). One engine builds every list from the table of looks and answers every pick.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "services/list_window_services.h"  // TListLook

class TItemUseWorld;

// What a list is for; it chooses its look, its lines and the answer of a pick.
enum class TItemPickKind : uint8_t {
  GemWeapon,         // 37159..37161: the weapons whose gem nibble is set; a pick asks, OK sends 163/21
  StoneExchange,     // 37395..37401: equipment of one stone tier; a pick sends the hole exchange 49/185
  AddHole,           // 37402: equipment with a stone tier; a pick adds a hole (158/81)
  AddHoleKindTwo,    // 58513: poisoned class-11 equipment; a pick sends the second hole kind (49/184)
  Doubling,          // 58535: the bag-4 work items; a pick asks, OK sends 158/79
  Profession,        // 48033: the eleven professions; a pick uses the item and opens the tools
  ProfessionTools,   // the tools of the chosen profession; a pick starts its work
  Resource,          // 58384: the owl's errands; a pick sends 158/51
  GearTooltip,       // 37300: bag-1 gear of class 2; a pick sends 159/54
  AncientAttribute,  // 44097: the two attributes of the worn ancient weapon; a pick sends 49/114
  BindingKind,       // 48024, 48028: secret book or treasure book; a pick opens the book list
  BindingBooks,      // the books to bind; a pick sends 163/19
  ManualCombine,     // 58520: the treasure books to combine into; a pick sends 158/83
  ManualRestore,     // 58522: the carried books to restore; a pick sends 158/84
  PlaceMemory,       // 58118: remember this place or use the teleport
};

using TItemPickLook = TListLook;

// One line: its text (GB bytes) and the item variant or value it stands for.
struct TItemPickLine {
  std::string text;
  uint16_t item = 0;
  uint16_t second = 0;
  uint8_t grade = 0;
};

// A list ready to show: the look, the used item, the list's tag (a bag slot or a mode) and its lines.
struct TItemPickList {
  TItemPickKind kind = TItemPickKind::GemWeapon;
  TItemPickLook look{};
  std::string title;  // GB bytes
  uint16_t usedItem = 0;
  uint16_t usedSecond = 0;
  uint8_t usedGrade = 0;
  int32_t tag = 0;
  std::vector<TItemPickLine> lines;
};

// The most lines of the doubling list and the number of fixed book tables' ids.
constexpr size_t kDoublingLinesMost = 200;
constexpr size_t kSecretBookCount = 245;
constexpr size_t kTreasureBookCount = 243;

// The ids of the two built-in book tables, in line order.
const std::vector<uint16_t>& SecretBookIds();
const std::vector<uint16_t>& TreasureBookIds();

// Builds the list of the kind for the used item (its variant and bag slot `tag`) from the world's bags.
TItemPickList BuildItemPickList(TItemUseWorld& w, TItemPickKind kind, uint16_t item, uint16_t second,
                                uint8_t grade, int32_t tag);
// Builds the list and hands it to the world to show.
void ShowItemPickList(TItemUseWorld& w, TItemPickKind kind, uint16_t item, uint16_t second, uint8_t grade,
                      int32_t tag);
// The pick of line `row` (1-based; outside the lines nothing happens).
void AnswerItemPick(TItemUseWorld& w, const TItemPickList& list, int32_t row);

// --- uselists: the questions item use asks and the guardian lists.
// The guardian table of the stage controller: places 1 and 2, each its guardian kind (0 empty, 1..6), its
// level and its devotion, filled from the guardian-god records of 169/186.
struct TGuardianSlot {
  uint8_t kind = 0;
  uint8_t level = 0;
  uint8_t devotion = 0;
};
extern std::array<TGuardianSlot, 2> GuardianSlots;
// One row of a guardian list: its text (GB) and the place 1 or 2 it stands for.
struct TGuardianRow {
  std::string text;
  int32_t slot = 0;
};
// The rows of the devotion list (`levelList` false: " devotion/100") or of the level list (" level/10"):
// one per place whose kind is 1..6.
std::vector<TGuardianRow> GuardianRows(bool levelList);
// The name of guardian kind 1..6 as stored ("水  神" with two blanks); empty outside.
std::string GuardianKindName(int32_t kind);
// A guardian row chosen: the level list refuses a guardian at level 10 or more; else 49/172 with the item
// of the list (37284 devotion, 37338 level) and the place.
void AnswerGuardianPick(TItemUseWorld& w, bool levelList, int32_t slot);
// The feeding question's prompt for the used item and the most it offers.
std::string FeedingNumberPrompt(uint16_t item, int32_t most);
// The feeding amount typed for the used item's variant: above the carried pieces of that variant or above
// 250 (or below 1) is refused; else 155/64 with the item and the amount.
void AnswerFeedingNumber(TItemUseWorld& w, uint16_t item, uint16_t second, uint8_t grade, bool ok,
                         int32_t amount);
// The restore doll's question from the bags: OK uses the item of bag 3 at `slot`.
void AnswerRestoreDoll(TItemUseWorld& w, bool ok, int32_t slot);
// The person search: `personId` is the player directory's id of the typed name, -1 when it holds none;
// 163/14 with the id and the used item's grade byte, then one piece of the search item leaves the bags.
void AnswerPersonSearch(TItemUseWorld& w, int32_t personId, uint8_t grade);
// The book exchange's data this client keeps in one table: a treasure book is made from the secret book
// at its own position in the secret-book table (0: a treasure book beyond it); no secret book is left
// out of the exchange.
uint16_t TreasureBookSourceOf(uint16_t treasureBook);
bool BookExchangeExcludedOf(uint16_t secretBook);
// The weapon list's hover (index from 0): the item tooltip of the hovered line at (210, 80) without a
// price; shown again only when the hovered line changes (`shownLine` keeps it) or the tooltip is hidden.
void HoverItemPickLine(const TItemPickList& list, int32_t index, int32_t& shownLine, bool tooltipShown);
// One text of the hole information drawn beside a hole list while a line is hovered, placed from the list
// window's corner.
struct THoleInfoText {
  int32_t dx = 0;
  int32_t dy = 0;
  std::string text;  // GB
};
// The hole information of a line: its holes (bits 2-3 of the second value) against its limit (the hole
// table's, else the item definition's): at the limit one notice at (315, 30), else the count at (312, 30)
// and the limit at (312, 60).
std::vector<THoleInfoText> HoleInfoTexts(TItemUseWorld& w, const TItemPickLine& line);
// --- end uselists
