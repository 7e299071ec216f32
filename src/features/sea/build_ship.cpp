// The ship layout editor's model: the part catalogue, the shipyard messages of 186, the costs, the hire
// question, the benches, the stock groups, the layout slots and the held part.
#include "features/sea/build_ship.h"

#include <algorithm>
#include <cctype>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "common/counted_acts.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/message_fields.h"
#include "common/text_utils.h"
#include "features/kit/harbour_tables.h"
#include "features/sea/build_stock.h"
#include "hud/command_window_target.h"
#include "link/msg_sender.h"
#include "media/item_table_view.h"
#include "media/mem8bit.h"
#include "media/mrg_file.h"
#include "services/hud_services.h"
#include "services/ticker.h"

// Mirrors a shipyard on this client and turns the player's acts into ship commands. HandleMessage
// reads the fields of an incoming message through TYardReader and hands them to the methods that
// update the benches, the stock, the layout slots and their pictures. A finished part goes from
// its bench into a stock group, and from there into a layout slot once PartInstalled answers
// RequestInstall; heldPart carries the part that has to make way. captainId, compared with the
// player's own id, decides who pays, who leaves the yard and whose stock receives a part. The
// catalogue has to be loaded before records are filled, which the constructor does first.
TDox_BuildShip* Dox_BuildShip = nullptr;

namespace {

// The editor the messages made; owned here, Dox_BuildShip is its alias.
std::unique_ptr<TDox_BuildShip> buildShipOwner;

// Reads the fields of a shipyard message; a field past the end raises the range error, which abandons
// the message with what was stored so far.
class TYardReader {
 public:
  // The reader keeps a view and copies nothing, so the message body must outlive it.
  explicit TYardReader(std::string_view text) : rest_(text) {}
  uint8_t Byte() {
    Need(1);
    const auto value = static_cast<uint8_t>(rest_[0]);
    rest_.remove_prefix(1);
    return value;
  }
  // Takes four bytes or none: Need throws before anything is removed, so a cut-off number is never
  // read in part.
  int32_t Long() {
    Need(4);
    const int32_t value = ByteStringToLongInt(rest_.substr(0, 4));
    rest_.remove_prefix(4);
    return value;
  }
  // The result points into the message. A caller that keeps the bytes has to copy them, as
  // sub-code 4 does for shipName.
  std::string_view Bytes(size_t count) {
    Need(count);
    const std::string_view value = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return value;
  }
  std::string_view Rest() const { return rest_; }
  size_t Left() const { return rest_.size(); }

 private:
  // Each read calls this before it touches rest_, because indexing an empty view is undefined.
  // HandleMessage does not catch the error, so it leaves the handler at once.
  void Need(size_t count) const {
    if (rest_.size() < count) throw ERangeError();
  }
  std::string_view rest_;
};

// The layout slots of each ship class: ten single slots (0 none), then two ranges (0, 0 none).
struct THullRow {
  // Rows with fewer than ten single slots are padded with 0, so a search for slot 0 would find the
  // padding; HullOffersSlot therefore tests slot >= 1 first. The order inside a row has no effect.
  std::array<uint8_t, 10> singles;
  // Both ends of a range belong to it: 14, 17 offers slots 14, 15, 16 and 17. A from value of 0
  // marks the range as absent.
  uint8_t firstFrom, firstTo, secondFrom, secondTo;
};
// Indexed by ship class minus 1. Class 2, for example, is the second row and offers slots 2, 5, 9,
// 10, 11, 14 to 17 and 28 to 30.
constexpr std::array<THullRow, 6> kHullSlotTable{{
    {{5, 10, 9}, 14, 17, 0, 0},
    {{2, 5, 10, 9, 11}, 14, 17, 28, 30},
    {{1, 4, 6, 10, 9, 11, 12}, 14, 19, 28, 33},
    {{1, 3, 4, 6, 10, 9, 11, 12}, 14, 22, 28, 33},
    {{1, 2, 3, 4, 5, 6, 10, 9, 11}, 14, 22, 28, 37},
    {{1, 3, 4, 5, 6, 10, 9, 11, 12}, 14, 23, 28, 38},
}};

// What the own character pays for a new ship of classes 1..6.
struct TShipCost {
  int32_t money;
  std::array<std::pair<uint8_t, uint16_t>, 3> materials;  // (count, item id); count 0 none
};
// Indexed by ship class minus 1. Class 3 costs 150000 money, 20 pieces of item 44153, 10 of 44152
// and 20 of 44019; the shorter rows leave pairs with count 0, which PayShipCost skips.
constexpr std::array<TShipCost, 6> kShipCostTable{{
    {50000, {{{10, 44155}}}},
    {80000, {{{20, 44154}}}},
    {150000, {{{20, 44153}, {10, 44152}, {20, 44019}}}},
    {200000, {{{30, 44153}, {20, 44152}, {20, 44018}}}},
    {500000, {{{30, 44151}, {10, 44169}, {30, 44017}}}},
    {800000, {{{40, 44151}, {20, 44169}, {30, 44016}}}},
}};

constexpr uint8_t kMoneyAttribute = 60;
// Shipbuilding materials never age (grade 200); a piece lies in the bags as it is (state 0) or linked to
// the quick bar (state 20).
constexpr uint8_t kMaterialGrade = 200;
constexpr uint8_t kNormalState = 0;
constexpr uint8_t kLinkedState = 20;
// This limit and the next count bytes, not characters. Names hold multi-byte text, so they are
// shortened with CutToWholeCharacters, which leaves no half character at the end.
constexpr size_t kPartNameBytes = 20;
constexpr size_t kWorkerNameBytes = 16;

// Gives 0 while there is no own character, so callers can compare ids without testing qo_Role
// themselves.
int32_t OwnPersonId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

// Null both when there is no player manager and when the id is not found, so every caller has to
// test the result before asking for a name.
const Tqo_Player* KnownPlayer(int32_t id) {
  return qo_PlayerManager != nullptr ? qo_PlayerManager->FindPlayer(id) : nullptr;
}

void SendYardCommand(uint8_t subCode, const std::string& body) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(subCode, body);
}

// Keeps the low eight bits only: -1 becomes the byte 0xFF, which lets the signed shipSlot and
// hireCode go back as the byte they arrived as.
std::string Bytes1(int32_t value) {
  return std::string(1, static_cast<char>(static_cast<uint8_t>(value)));
}

}  // namespace

// --- Tables ---------------------------------------------------------------------------------------------

bool HullOffersSlot(int32_t shipClass, int32_t slot) {
  // Tested ahead of the class check, so the captain's room is offered even when the ship class is
  // outside 1 to 6.
  if (slot == TDox_BuildShip::kCaptainRoom) return true;
  if (shipClass < 1 || shipClass > 6) return false;
  const THullRow& row = kHullSlotTable[static_cast<size_t>(shipClass - 1)];
  if (slot >= 1 && std::find(row.singles.begin(), row.singles.end(), slot) != row.singles.end()) return true;
  if (row.firstFrom != 0 && slot >= row.firstFrom && slot <= row.firstTo) return true;
  return row.secondFrom != 0 && slot >= row.secondFrom && slot <= row.secondTo;
}

// Gives the class a part must have to fit the slot; RequestInstall compares it with the slotClass
// the part took from the catalogue. Slots not named here, such as the rows from 14 and from 28,
// are class 6.
int32_t LayoutSlotClass(int32_t slot) {
  if (slot == 1 || slot == 2 || slot == 3 || slot == 7 || slot == 8) return 1;
  if (slot >= 4 && slot <= 6) return 2;
  if (slot == 9) return 4;
  if (slot == 10) return 3;
  if (slot == 11 || slot == 12) return 5;
  return 6;
}

// The tens of a part number form its kind, so this holds for parts 10 to 19 and 60 to 69.
// FillBench uses it to choose between the two worker pictures.
bool KeepsFirstWorkerPicture(uint16_t partId) {
  const int32_t kind = partId / 10;
  return kind == 1 || kind == 6;
}

// Pads to three digits: part 7 gives "B007" and part 70 gives "B070", the same name LoadLayout
// writes for the captain's room.
std::string PartPictureName(uint16_t partId) {
  return Format("B%.3d", static_cast<int>(partId));
}

// Reads (part, durability) byte pairs and orders them by the text "part#durability", not by
// number. Durabilities of one part therefore sort as text too: "15#100" comes before "15#20".
// LoadStock starts a new group wherever the kind changes between neighbours, so this order decides
// the groups and the positions in them. An odd last byte is ignored.
std::vector<std::pair<uint16_t, uint8_t>> SortStockPairs(std::string_view pairs) {
  std::vector<std::pair<std::string, std::pair<uint16_t, uint8_t>>> keyed;
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const auto partId = static_cast<uint8_t>(pairs[i]);
    const auto durability = static_cast<uint8_t>(pairs[i + 1]);
    keyed.push_back({Format("%d#%d", partId, durability), {partId, durability}});
  }
  // Ordinal and case-insensitive: '#' (0x23) sorts before the digits, so "105#.." precedes "15#..".
  const auto lowerByte = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    return std::lexicographical_compare(a.first.begin(), a.first.end(), b.first.begin(), b.first.end(),
                                        [&](char x, char y) { return lowerByte(x) < lowerByte(y); });
  });
  std::vector<std::pair<uint16_t, uint8_t>> sorted;
  sorted.reserve(keyed.size());
  for (const auto& entry : keyed) sorted.push_back(entry.second);
  return sorted;
}

void DestroyBuildShip() {
  // The owner goes first: the destructor clears the alias when it points at this object, and the
  // assignment below leaves it null in every case.
  buildShipOwner.reset();
  Dox_BuildShip = nullptr;
}

// Returns the existing editor if there is one, so repeated calls keep its state; only the first
// call, or one after DestroyBuildShip, makes a new one.
TDox_BuildShip& EnsureBuildShip() {
  if (Dox_BuildShip == nullptr) {
    buildShipOwner = std::make_unique<TDox_BuildShip>();
    Dox_BuildShip = buildShipOwner.get();
  }
  return *Dox_BuildShip;
}

// --- Life ------------------------------------------------------------------------------------------------

TDox_BuildShip::TDox_BuildShip() {
  LoadShipItems();
  for (int32_t i = 0; i < kBenches; ++i) {
    static constexpr std::array<int32_t, kBenches> kBenchTops{77, 181, 286, 386};
    benchRects[static_cast<size_t>(i)] =
        TRect{730, kBenchTops[static_cast<size_t>(i)], 790, kBenchTops[static_cast<size_t>(i)] + 60};
  }
  for (int32_t i = 0; i < kStockCells; ++i) {
    // Cells are 60 pixels wide at a pitch of 83: the first spans 77 to 137, the second 160 to 220.
    cellRects[static_cast<size_t>(i)] = TRect{77 + 83 * i, 529, 137 + 83 * i, 589};
  }
  static constexpr std::array<std::pair<int32_t, int32_t>, kFixedPlaces> kFixedCorners{{
      {143, 96},
      {330, 84},
      {487, 150},
      {108, 202},
      {328, 190},
      {523, 226},
      {22, 110},
      {610, 110},
      {81, 296},
      {563, 296},
      {36, 422},
      {609, 422},
  }};
  for (size_t i = 0; i < kFixedCorners.size(); ++i) {
    const auto [x, y] = kFixedCorners[i];
    // placeRects counts from 0 while places count from 1, so place 1 lies at index 0. PlaceSlot
    // takes the place number, not the index.
    placeRects[i] = TRect{x, y, x + 60, y + 60};
  }
  // The five places of the middle row, 79 pixels apart: place 13 starts at 79 * 13 - 865 = 162 and
  // place 17 at 478.
  for (int32_t k = 13; k <= 17; ++k)
    placeRects[static_cast<size_t>(k - 1)] = TRect{79 * k - 865, 367, 79 * k - 805, 427};
  // The four places of the lower row, 83 pixels apart: place 18 starts at 83 * 18 - 1301 = 193 and
  // place 21 at 442.
  for (int32_t k = 18; k <= 21; ++k)
    placeRects[static_cast<size_t>(k - 1)] = TRect{83 * k - 1301, 433, 83 * k - 1241, 493};
  discardBox = TRect{716, 540, 748, 584};
}

TDox_BuildShip::~TDox_BuildShip() {
  // Clears the alias only if it points at this object, so destroying another instance leaves the
  // current editor reachable.
  if (Dox_BuildShip == this) Dox_BuildShip = nullptr;
}

bool TDox_BuildShip::IsCaptain() const {
  // A captainId of -1 means that no captain is known yet, and then nobody counts as captain.
  return captainId != -1 && OwnPersonId() == captainId;
}

// --- Catalogue ---------------------------------------------------------------------------------------------

void TDox_BuildShip::LoadShipItems() {
  // The leading :: picks the free function; without it the name would resolve to this member.
  shipItems = ::LoadShipItems();
}

int32_t TDox_BuildShip::FindShipItem(uint16_t partId) const {
  // Catalogue numbers are single bytes. Without this test the cast below would turn part 256 into
  // 0 and part 261 into 5, and could find the wrong item.
  if (partId > 0xFF) return -1;
  return ::FindShipItem(shipItems, static_cast<uint8_t>(partId));
}

// The pointer leads into shipItems and is valid only until the catalogue is loaded again. Callers
// use it at once and do not store it.
const ShipItemRecord* TDox_BuildShip::ShipItem(uint16_t partId) const {
  const int32_t index = FindShipItem(partId);
  return index >= 0 ? &shipItems[static_cast<size_t>(index)] : nullptr;
}

std::string TDox_BuildShip::ShipItemName(uint16_t partId) const {
  const ShipItemRecord* item = ShipItem(partId);
  return item != nullptr ? item->name.str() : std::string();
}

int32_t TDox_BuildShip::ShipItemClass(uint16_t partId) const {
  const ShipItemRecord* item = ShipItem(partId);
  return item != nullptr ? item->slotClass : 0;
}

// Fills a stock or layout record from the catalogue. It overwrites slotClass and flag as well, so
// PartInstalled saves both for a layout slot and puts them back. A part the catalogue lacks gets
// an empty name and class 0.
void TDox_BuildShip::FillRecord(PartRecord& record, uint16_t partId, uint8_t durability) const {
  record.partId = partId;
  record.durability = durability;
  record.slotClass = ShipItemClass(partId);
  record.name = CutToWholeCharacters(ShipItemName(partId), kPartNameBytes);
  record.picture = PartPictureName(partId);
  record.present = 1;
  record.flag = 1;
}

// --- Messages
// ------------------------------------------------------------------------------------------------

void TDox_BuildShip::HandleMessage(std::string_view body) {
  // The sub-code takes the first byte, so an empty body has nothing to dispatch on; body[0] and
  // substr(1) below both rely on this test.
  if (body.empty()) return;
  const auto subCode = static_cast<uint8_t>(body[0]);
  TYardReader r(body.substr(1));
  switch (subCode) {
    case 1: {
      if (r.Byte() != 1) return;
      captainId = OwnPersonId();
      // The ship class was left as the pending command value when the ship was asked for. It is
      // read here and then set to 0, so it does not serve a second answer.
      const int32_t pending = CommandPendingValue();
      shipClass = RangeChecked<uint8_t>(pending);
      SetCommandPendingValue(0);
      PayShipCost(shipClass);
      return;
    }
    case 2: {
      const int32_t hiring = r.Long();
      const uint8_t partId = r.Byte();
      const auto salary = static_cast<uint32_t>(r.Long());
      shipSlot = static_cast<int8_t>(r.Byte());
      hireCode = static_cast<int8_t>(r.Byte());
      HireRequest(hiring, partId, salary);
      return;
    }
    case 3: {
      const uint8_t answer = r.Byte();
      const Tqo_Player* player = KnownPlayer(r.Long());
      if (player == nullptr) return;
      if (answer == 2) PostTicker(player->GetName() + GB("不答应"));
      if (answer == 3) PostTicker(player->GetName() + GB("条件不足"));
      return;
    }
    case 4: {
      shipSlot = static_cast<int8_t>(r.Byte());
      shipClass = r.Byte();
      const uint8_t nameLength = r.Byte();
      // A name longer than the body ends the message with a range error before the yard is entered.
      shipName = std::string(r.Bytes(nameLength));
      // A worker who accepted a hire already has the hiring captain's id from HireRequest and
      // keeps it. Anyone else enters with -1 and takes the captain from the pending command value.
      if (captainId == -1) {
        captainId = CommandPendingValue();
        SetCommandPendingValue(0);
      }
      LoadPictures();
      EnterYard();
      // What remains after the name is the list of filled slots. shipClass has to be stored by
      // now, because LoadLayout derives the offered slots from it.
      LoadLayout(r.Rest());
      return;
    }
    case 5:
      LoadBenches(r.Rest());
      return;
    case 6:
      LoadStock(r.Rest());
      return;
    case 7: {
      const int32_t worker = r.Long();
      // Fields are read into variables one statement at a time, and at most one read stands in a
      // call's arguments: C++ does not fix the order in which arguments are evaluated, so two
      // reads there could swap their fields.
      const uint8_t bench = r.Byte();
      StartBench(worker, bench, r.Byte());
      return;
    }
    case 8: {
      const int32_t worker = r.Long();
      BenchLeft(worker, r.Byte());
      return;
    }
    case 9: {
      const int32_t worker = r.Long();
      const uint8_t bench = r.Byte();
      BenchDone(worker, bench, r.Byte());
      return;
    }
    case 10: {
      const int32_t refund = r.Long();
      const uint8_t slot = r.Byte();
      const uint8_t partId = r.Byte();
      PartDiscarded(refund, slot, partId, r.Byte());
      return;
    }
    case 11: {
      const uint8_t slot = r.Byte();
      const uint8_t partId = r.Byte();
      PartInstalled(slot, partId, r.Byte());
      return;
    }
    case 12:
      if (!IsCaptain()) FreeAll();
      return;
    case 13: {
      const uint8_t result = r.Byte();
      if (result == 1) {
        PostTicker(GB("恭喜你建造「") + shipName + GB("」号，大功告成"));
      } else {
        PostTicker(GB("建造「") + shipName + GB("」号，尚未完成，加油！"));
      }
      FreeAll();
      return;
    }
    case 40: {
      const uint8_t slot = r.Byte();
      TakeOutAnswer(slot, r.Byte());
      return;
    }
    default:
      return;
  }
}

// --- Costs and hiring
// -------------------------------------------------------------------------------------------

void TDox_BuildShip::PayShipCost(int32_t cls) {
  if (cls < 1 || cls > 6 || qo_Role == nullptr) return;
  const TShipCost& cost = kShipCostTable[static_cast<size_t>(cls - 1)];
  // With too little money nothing is taken, neither money nor materials.
  if (qo_Role->Money < static_cast<uint32_t>(cost.money)) return;
  qo_Role->SetAttribute(kMoneyAttribute, static_cast<int64_t>(qo_Role->Money) - cost.money);
  for (const auto& [count, itemId] : cost.materials) {
    if (count != 0) RemoveMaterial(count, itemId);
  }
}

void TDox_BuildShip::RemoveMaterial(int32_t count, uint16_t itemId) {
  if (qo_Role == nullptr) return;
  // A piece leaves its normal slot, else its linked one; none left ends the paying.
  RepeatWhileDone(count, [&] {
    return qo_Role->RemoveItem(itemId, 0, kMaterialGrade, kNormalState) ||
           qo_Role->RemoveItem(itemId, 0, kMaterialGrade, kLinkedState);
  });
}

// Takes the materials of one finished part from the own character's bags. BenchDone calls it only
// on the client whose player did the work.
void TDox_BuildShip::PayPartMaterials(uint16_t partId) {
  const ShipItemRecord* item = ShipItem(partId);
  if (item == nullptr) return;
  for (const ShipItemRecord::Material& material : item->materials) {
    if (material.itemId != 0) RemoveMaterial(material.count, material.itemId);
  }
}

// Checks the materials first, then the life skills, and posts a message for the first lack only.
// It takes nothing; PayPartMaterials does that when the part is done. A part the catalogue lacks
// has no demands and passes.
bool TDox_BuildShip::CanMakePart(uint16_t partId) {
  const ShipItemRecord* item = ShipItem(partId);
  if (item == nullptr) return true;
  for (const ShipItemRecord::Material& material : item->materials) {
    if (material.itemId == 0) continue;
    if (qo_Role == nullptr || !qo_Role->TestItemCount(material.itemId, 0, material.count)) {
      PostTicker(ItemNameOfRecord(ItemRecordOfNumber(material.itemId)) + GB("原料不够"));
      return false;
    }
  }
  for (const ShipItemRecord::Skill& skill : item->skills) {
    if (skill.number == 0) continue;
    // Skill numbers count from 1 while the list counts from 0, hence the - 1 below. A number past
    // the end of the list counts as level 0, so it fails any demand above 0.
    const bool known = qo_Role != nullptr && skill.number <= qo_Role->LifeSkills.size();
    const uint8_t level = known ? qo_Role->LifeSkills[skill.number - 1u].level : 0;
    if (level < skill.level) {
      const bool named = skill.number >= LifeSkillNames.Low() && skill.number <= LifeSkillNames.High();
      PostTicker((named ? LifeSkillNames[skill.number] : std::string()) + GB("技能不足"));
      return false;
    }
  }
  return true;
}

void TDox_BuildShip::HireRequest(int32_t hiringCaptain, uint8_t partId, uint32_t salary) {
  const Tqo_Player* captain = KnownPlayer(hiringCaptain);
  if (captain == nullptr) return;
  // Stored before the question is shown, because HireAnswer sends its reply to this id.
  captainId = hiringCaptain;
  const std::string question = captain->GetName() + GB("愿意出价 ") + Format("%u", salary) + GB("元") +
                               GB("聘雇你帮他制造") + ShipItemName(partId) + GB("，你是否答应？");
  if (HudServices == nullptr) return;
  // The answer comes later, when this editor may be gone, so the callback captures no this and
  // goes through the global, which is null once the editor is destroyed. The part number travels
  // as the tag.
  HudServices->AskWithTag(partId, question, [](bool ok, int32_t tag) {
    if (Dox_BuildShip != nullptr) Dox_BuildShip->HireAnswer(ok, tag);
  });
}

void TDox_BuildShip::HireAnswer(bool ok, int32_t partId) {
  // 2 means declined, 1 accepted and 3 willing but unable. CanMakePart runs only after a yes, so a
  // player who declines sees no message about missing materials or skills.
  const uint8_t answer = !ok ? 2 : CanMakePart(static_cast<uint16_t>(partId & 0xFF)) ? 1 : 3;
  SendYardCommand(3, Int32ToLeBytes(captainId) + Bytes1(shipSlot) + Bytes1(answer) + Bytes1(hireCode));
  // Done after sending, since the command carries captainId. Back at -1, the next yard entry takes
  // its captain from the pending command value again.
  if (answer != 1) captainId = -1;
}

// --- Entering and leaving
// ------------------------------------------------------------------------------------------

void TDox_BuildShip::ApplyHullTable() {
  for (int32_t slot = 1; slot <= kSlots; ++slot) {
    PartRecord& record = slots[static_cast<size_t>(slot)];
    // flag says whether this hull has the slot at all, while present says whether a part lies in
    // it.
    record.flag = HullOffersSlot(shipClass, slot) ? 1 : 0;
    record.slotClass = LayoutSlotClass(slot);
  }
}

bool TDox_BuildShip::SlotOffered(int32_t slot) const {
  return slot >= 1 && slot <= kSlots && slots[static_cast<size_t>(slot)].flag == 1;
}

// Each entry is three bytes: slot, part and durability; one or two bytes left at the end are
// ignored. The hull table is applied first because FillRecord then overwrites flag and slotClass
// of the filled slots.
void TDox_BuildShip::LoadLayout(std::string_view triples) {
  ApplyHullTable();
  for (size_t i = 0; i + 3 <= triples.size(); i += 3) {
    const auto slot = static_cast<uint8_t>(triples[i]);
    // A slot the layout does not have abandons the message; the slots filled before it stay.
    CheckRange(slot, 1, kSlots);
    PartRecord& record = slots[slot];
    FillRecord(record, static_cast<uint8_t>(triples[i + 1]), static_cast<uint8_t>(triples[i + 2]));
  }
  // Written after the list, so the captain's room holds its fixed part whatever the message said.
  PartRecord& room = slots[kCaptainRoom];
  room.partId = kCaptainRoomPart;
  room.picture = "B070";
  room.present = 1;
  room.flag = 1;
  LoadLayoutPictures();
}

void TDox_BuildShip::ResetLayout() {
  for (PartRecord& bench : benches) bench = PartRecord{};
  for (PartRecord& slot : slots) slot = PartRecord{};
  for (auto& group : stock) {
    for (PartRecord& position : group) position = PartRecord{};
  }
  // Position 0 means that a group shows nothing; CellPart returns null for it.
  shownPosition.fill(0);
  for (BenchAnimation& bench : animation) bench = BenchAnimation{};
  middleStart = kFirstMiddleSlot;
  lowerStart = kFirstLowerSlot;
  firstShownGroup = 1;
}

// --- Benches
// ----------------------------------------------------------------------------------------------------------

void TDox_BuildShip::FillBench(int32_t bench, int32_t workerId, uint8_t partId) {
  CheckRange(bench, 1, kBenches);
  PartRecord& record = benches[static_cast<size_t>(bench)];
  // Remembers the bench whose worker is the captain; the bench of a hired worker leaves the value
  // as it was.
  if (workerId == captainId) ownWorkerSlot = static_cast<uint8_t>(bench);
  if (const Tqo_Player* worker = KnownPlayer(workerId)) {
    record.workerName = CutToWholeCharacters(worker->GetName(), kWorkerNameBytes);
  }
  record.partId = partId;
  // In a bench record slotClass holds the bench number, not a class of layout slot.
  record.slotClass = bench;
  record.name = CutToWholeCharacters(ShipItemName(partId), kPartNameBytes);
  record.picture = PartPictureName(partId);
  record.present = 1;
  record.flag = 1;
  LoadPicture(workerPictures[static_cast<size_t>(bench)], KeepsFirstWorkerPicture(partId) ? "P004" : "P003");
}

// Each entry is six bytes: the bench, four bytes of worker id and the part. A list of 14 bytes
// gives two entries and its last two bytes are ignored. The pictures are loaded once, after all
// benches are filled.
void TDox_BuildShip::LoadBenches(std::string_view entries) {
  for (size_t i = 0; i + 6 <= entries.size(); i += 6) {
    const auto bench = static_cast<uint8_t>(entries[i]);
    // FillBench refuses a bench the yard does not have with a range error; the benches before it stay.
    FillBench(bench, ByteStringToLongInt(entries.substr(i + 1, 4)), static_cast<uint8_t>(entries[i + 5]));
  }
  LoadBenchPictures();
}

void TDox_BuildShip::StartBench(int32_t workerId, int32_t bench, uint8_t partId) {
  FillBench(bench, workerId, partId);
  LoadPicture(benchPictures[static_cast<size_t>(bench)], PartPictureName(partId));
  const int32_t own = OwnPersonId();
  // Only the captain and the worker at this bench see the time bar; other clients show just the
  // bench.
  if (Dox_BuildStock != nullptr && (own == captainId || own == workerId)) Dox_BuildStock->StartTimeBar(bench);
}

void TDox_BuildShip::BenchLeft(int32_t workerId, int32_t bench) {
  CheckRange(bench, 1, kBenches);
  if (Dox_BuildStock != nullptr) Dox_BuildStock->FreeTimeBar(bench);
  // A player who stops work leaves the yard altogether, whereas for everyone else only that bench
  // becomes empty.
  if (workerId == OwnPersonId()) {
    WorkerLeavesYard();
  } else {
    ClearBench(bench);
  }
}

// Three cases. A hired worker's own client pays the materials and leaves, without filing the part.
// The captain's client files it, and pays as well if the captain did the work. Any other client
// files it and pays nothing.
void TDox_BuildShip::BenchDone(int32_t workerId, int32_t bench, uint8_t durability) {
  CheckRange(bench, 1, kBenches);
  if (Dox_BuildStock != nullptr) Dox_BuildStock->FreeTimeBar(bench);
  const uint16_t partId = benches[static_cast<size_t>(bench)].partId;
  const bool ownWork = workerId == OwnPersonId();
  if (workerId != captainId && ownWork) {
    PayPartMaterials(partId);
    WorkerLeavesYard();
    return;
  }
  // Has to run before ClearBench, because it reads the part number from the bench record.
  FileFinishedPart(bench, durability);
  // Only the client of the one who made the part pays its materials.
  if (ownWork) PayPartMaterials(partId);
  ClearBench(bench);
}

void TDox_BuildShip::ClearBench(int32_t bench) {
  CheckRange(bench, 1, kBenches);
  benches[static_cast<size_t>(bench)] = PartRecord{};
}

// A part joins the group whose first part has the same tens: part 23 joins a group that starts
// with 21, since both give kind 2. If the first loop ends without a match, the second opens the
// first empty group at position 1.
void TDox_BuildShip::FileFinishedPart(int32_t bench, uint8_t durability) {
  CheckRange(bench, 1, kBenches);
  const uint16_t partId = benches[static_cast<size_t>(bench)].partId;
  const int32_t kind = partId / 10;
  int32_t target = 0;
  int32_t position = 0;
  for (int32_t g = 1; g <= kGroups && target == 0; ++g) {
    const int32_t free = FirstFreeInGroup(g);
    if (free < 0) return;
    const PartRecord& first = stock[static_cast<size_t>(g)][1];
    if (first.partId != 0 && first.partId / 10 == kind) {
      target = g;
      position = free;
    }
  }
  for (int32_t g = 1; g <= kGroups && target == 0; ++g) {
    if (stock[static_cast<size_t>(g)][1].partId == 0) {
      target = g;
      position = 1;
    }
  }
  if (target == 0) return;
  FillRecord(stock[static_cast<size_t>(target)][static_cast<size_t>(position)], partId, durability);
  SelectGroup(target, position);
}

// --- Stock
// --------------------------------------------------------------------------------------------------------------

void TDox_BuildShip::SelectGroup(int32_t group, int32_t position) {
  shownPosition[static_cast<size_t>(group)] = static_cast<uint8_t>(position);
  // May move firstShownGroup, so it has to run before the cell is worked out from it. With
  // firstShownGroup 3, group 5 lies in cell 5 - 3 + 1 = 3.
  FollowGroup(group);
  selectedCell = static_cast<uint8_t>(group - firstShownGroup + 1);
  if (Dox_BuildStock != nullptr) Dox_BuildStock->shownNumber = static_cast<uint8_t>(position);
  stockHasRoom = HasStockRoom() ? 1 : 0;
  LoadStockCells(firstShownGroup);
}

// Scrolls no further than needed: a group before the window becomes its first cell, a group behind
// it becomes its last, and a group already in view changes nothing.
void TDox_BuildShip::FollowGroup(int32_t group) {
  if (group < firstShownGroup) {
    firstShownGroup = static_cast<uint8_t>(group);
  } else if (group > firstShownGroup + kStockCells - 1) {
    firstShownGroup = static_cast<uint8_t>(group - (kStockCells - 1));
  }
}

void TDox_BuildShip::LoadStock(std::string_view pairs) {
  for (auto& group : stock) {
    for (PartRecord& position : group) position = PartRecord{};
  }
  const std::vector<std::pair<uint16_t, uint8_t>> sorted = SortStockPairs(pairs);
  int32_t group = 0;
  int32_t position = 0;
  // The kind before the first entry is 0. A thirteenth group, a fifty-first part of a group, or parts of
  // kind 0 before any group abandon the list with a range error; what was filed before stays.
  int32_t previousKind = 0;
  // Sorted parts 12, 15 and 31 have kinds 1, 1 and 3: the first two fill positions 1 and 2 of
  // group 1, and 31 opens group 2 at position 1.
  for (const auto& [partId, durability] : sorted) {
    const int32_t kind = partId / 10;
    if (kind != previousKind) {
      ++group;
      position = 1;
      CheckRange(group, 1, kGroups);
      shownPosition[static_cast<size_t>(group)] = 1;
      previousKind = kind;
    } else {
      ++position;
    }
    CheckRange(group, 1, kGroups);
    CheckRange(position, 1, kGroupSize);
    FillRecord(stock[static_cast<size_t>(group)][static_cast<size_t>(position)], partId, durability);
  }
  if (sorted.size() == static_cast<size_t>(kStockLimit)) stockHasRoom = 0;
  LoadStockPictures();
}

bool TDox_BuildShip::HasStockRoom() const {
  int32_t count = 0;
  for (int32_t g = 1; g <= kGroups; ++g) {
    for (int32_t p = 1; p <= kGroupSize; ++p) {
      if (stock[static_cast<size_t>(g)][static_cast<size_t>(p)].partId != 0) ++count;
    }
  }
  return count < kStockLimit;
}

// Groups are filled from position 1 without gaps, so the first free position is also the end of
// the group. A full group gives -1.
int32_t TDox_BuildShip::FirstFreeInGroup(int32_t group) const {
  CheckRange(group, 1, kGroups);
  for (int32_t p = 1; p <= kGroupSize; ++p) {
    if (stock[static_cast<size_t>(group)][static_cast<size_t>(p)].partId == 0) return p;
  }
  return -1;
}

// Messages name a stock part by number and durability, not by its place. Equal parts are
// interchangeable, so the first match will do; group and position are left untouched when there is
// none.
bool TDox_BuildShip::FindStockPart(uint8_t durability, uint16_t partId, int32_t& group,
                                   int32_t& position) const {
  for (int32_t g = 1; g <= kGroups; ++g) {
    for (int32_t p = 1; p <= kGroupSize; ++p) {
      const PartRecord& record = stock[static_cast<size_t>(g)][static_cast<size_t>(p)];
      if (record.partId != 0 && record.partId == partId && record.durability == durability) {
        group = g;
        position = p;
        return true;
      }
    }
  }
  return false;
}

void TDox_BuildShip::RemoveStockPart(int32_t group, int32_t position) {
  CheckRange(group, 1, kGroups);
  CheckRange(position, 1, kGroupSize);
  auto& parts = stock[static_cast<size_t>(group)];
  // Closes the gap by moving the later parts down one, which keeps each group packed from position
  // 1. Other code relies on that: an empty position 1 means an empty group. Removing position 2 of
  // 4 moves 3 to 2 and 4 to 3.
  std::move(parts.begin() + position + 1, parts.end(), parts.begin() + position);
  // The move leaves the last position with a moved-from record, so it is reset explicitly.
  parts[kGroupSize] = PartRecord{};
  if (parts[1].partId == 0) selectedCell = 0;
  // Shows the part before the removed one. If the first was removed, position 1 stays shown and
  // now holds the part that moved down.
  const auto shown = static_cast<uint8_t>(std::max(1, position - 1));
  shownPosition[static_cast<size_t>(group)] = shown;
  if (Dox_BuildStock != nullptr) Dox_BuildStock->shownNumber = shown;
  stockHasRoom = HasStockRoom() ? 1 : 0;
  const int32_t cell = group - firstShownGroup + 1;
  // A group outside the visible cells has no picture to refresh. An emptied group keeps its place;
  // the later groups do not move up.
  if (cell >= 1 && cell <= kStockCells) {
    const PartRecord& part = parts[shown];
    if (part.partId != 0) LoadPicture(cellPictures[static_cast<size_t>(cell)], part.picture);
  }
}

void TDox_BuildShip::AddStockGroup(const PartRecord& record) {
  for (int32_t g = 1; g <= kGroups; ++g) {
    if (stock[static_cast<size_t>(g)][1].partId != 0) continue;
    stock[static_cast<size_t>(g)][1] = record;
    SelectGroup(g, 1);
    return;
  }
}

// Puts the held part back into stock, at the end of a group of its kind that has room. A full
// group is passed over, since another group of the same kind may follow; without one the part
// opens a new group.
void TDox_BuildShip::ReturnHeldPart() {
  held = 0;
  const int32_t kind = heldPart.partId / 10;
  for (int32_t g = 1; g <= kGroups; ++g) {
    const PartRecord& first = stock[static_cast<size_t>(g)][1];
    if (first.partId == 0 || first.partId / 10 != kind) continue;
    const int32_t free = FirstFreeInGroup(g);
    if (free < 0) continue;
    stock[static_cast<size_t>(g)][static_cast<size_t>(free)] = heldPart;
    SelectGroup(g, free);
    if (free >= 2 && Dox_BuildStock != nullptr) Dox_BuildStock->ShowBrowseButtons();
    return;
  }
  AddStockGroup(heldPart);
}

// Gives the part a visible cell shows, or null if the cell, the group or the shown position is out
// of range or empty, so callers can pass a cell number unchecked.
const PartRecord* TDox_BuildShip::CellPart(int32_t cell) const {
  const int32_t group = firstShownGroup + cell - 1;
  if (cell < 1 || cell > kStockCells || group < 1 || group > kGroups) return nullptr;
  const int32_t position = shownPosition[static_cast<size_t>(group)];
  if (position < 1 || position > kGroupSize) return nullptr;
  const PartRecord& record = stock[static_cast<size_t>(group)][static_cast<size_t>(position)];
  return record.partId != 0 ? &record : nullptr;
}

// --- Layout
// -------------------------------------------------------------------------------------------------------------

int32_t TDox_BuildShip::PlaceSlot(int32_t place) const {
  if (place >= 1 && place <= kFixedPlaces) return place;
  if (place >= 13 && place <= 17) return middleStart + place - 13;
  if (place >= 18 && place <= 21) return lowerStart + place - 18;
  return 0;
}

void TDox_BuildShip::RequestInstall(int32_t group, int32_t slot) {
  CheckRange(group, 1, kGroups);
  CheckRange(slot, 1, kSlots);
  const int32_t position = shownPosition[static_cast<size_t>(group)];
  const PartRecord* part = position >= 1 && position <= kGroupSize
                               ? &stock[static_cast<size_t>(group)][static_cast<size_t>(position)]
                               : nullptr;
  if (part == nullptr || part->partId == 0 || part->slotClass != slots[static_cast<size_t>(slot)].slotClass) {
    PostTicker(GB("装错位置"));
    dragState = 0;
    return;
  }
  // The part already in the slot is copied into heldPart before the command goes out. Slot and
  // stock stay unchanged until PartInstalled brings the answer. HoldPart writes only heldPart, so
  // the part pointer is still valid below.
  if (slots[static_cast<size_t>(slot)].partId != 0) HoldPart(1, slot, 0);
  SendYardCommand(6, Bytes1(shipSlot) + Bytes1(slot) + Bytes1(part->partId) + Bytes1(part->durability));
}

// Source 1 copies from a layout slot and ignores group; any other value copies from a stock group.
// The original stays where it is.
void TDox_BuildShip::HoldPart(int32_t source, int32_t position, int32_t group) {
  if (source == 1) {
    CheckRange(position, 1, kSlots);
    heldPart = slots[static_cast<size_t>(position)];
  } else {
    CheckRange(group, 1, kGroups);
    CheckRange(position, 1, kGroupSize);
    heldPart = stock[static_cast<size_t>(group)][static_cast<size_t>(position)];
  }
  held = 1;
}

void TDox_BuildShip::PartInstalled(int32_t slot, uint8_t partId, uint8_t durability) {
  CheckRange(slot, 1, kSlots);
  int32_t group = 0;
  int32_t position = 0;
  // The new part leaves the stock first, which frees a position before the held one comes back. If
  // part 23 replaces part 21 and was alone in its group, that group is empty by the time 21 looks
  // for a place.
  if (FindStockPart(durability, partId, group, position)) RemoveStockPart(group, position);
  if (held != 0) ReturnHeldPart();
  PartRecord& record = slots[static_cast<size_t>(slot)];
  // These two belong to the slot, not to the part, and have to outlast FillRecord, which writes
  // the catalogue's class and sets flag to 1.
  const int32_t slotClass = record.slotClass;
  const uint8_t flag = record.flag;
  FillRecord(record, partId, durability);
  record.slotClass = slotClass;
  record.flag = flag;
  ShowSlotPicture(slot);
  dragState = 0;
}

void TDox_BuildShip::ShowSlotPicture(int32_t slot) {
  const std::string& picture = slots[static_cast<size_t>(slot)].picture;
  if (slot <= kFixedPlaces) {
    LoadPicture(hullPictures[static_cast<size_t>(slot)], picture);
    return;
  }
  // A row shows a window of its slots: a slot outside it moves the window so that the slot shows.
  const bool middle = slot < kFirstLowerSlot;
  // A reference, so the assignments below move middleStart or lowerStart itself.
  uint8_t& start = middle ? middleStart : lowerStart;
  const int32_t width = middle ? kMiddlePlaces : kLowerPlaces;
  const int32_t lastStart = middle ? kLastMiddleStart : kLastLowerStart;
  const int32_t limit = middle ? 24 : 40;
  const int32_t oldStart = start;
  if (slot < start || (slot < limit && slot > start + width - 1)) {
    start = static_cast<uint8_t>(slot);
  } else if (slot >= start && slot <= start + width - 1) {
    // Counted from 1 within the row: with the row starting at 14, slot 16 is place 3.
    const auto place = static_cast<size_t>(slot - start + 1);
    LoadPicture(middle ? middlePictures[place] : lowerPictures[place], picture);
  } else {
    start = static_cast<uint8_t>(lastStart);
  }
  // With the start unchanged the row shows the same slots as before and needs no reload; a moved
  // row is loaded as a whole.
  if (start == oldStart) return;
  if (middle) {
    LoadMiddleRow(start);
  } else {
    LoadLowerRow(start);
  }
}

void TDox_BuildShip::PartDiscarded(int32_t refund, int32_t slot, uint8_t partId, uint8_t durability) {
  if (IsCaptain() && qo_Role != nullptr) {
    // Summed in 64 bits: a negative refund must not wrap the money.
    const int64_t money = static_cast<int64_t>(qo_Role->Money) + refund;
    // Only a sum from 0 up to just below kRichLimit is stored; otherwise the money stays as it
    // was.
    if (money >= 0 && money < kRichLimit) qo_Role->SetAttribute(kMoneyAttribute, money);
  }
  // Slot 0 means that the part was thrown away from the stock, where it is found by number and
  // durability; any other value names a layout slot.
  if (slot != 0) {
    ClearSlot(slot);
  } else {
    int32_t group = 0;
    int32_t position = 0;
    if (FindStockPart(durability, partId, group, position)) RemoveStockPart(group, position);
  }
  PostTicker(GB("船长已成功丢弃") + ShipItemName(partId));
}

// Empties the slot but keeps slotClass and flag, so it remains a place of this hull that takes the
// same class of part. Assigning a fresh PartRecord, as ClearBench does, would lose both.
void TDox_BuildShip::ClearSlot(int32_t slot) {
  CheckRange(slot, 1, kSlots);
  PartRecord& record = slots[static_cast<size_t>(slot)];
  record.partId = 0;
  record.durability = 0;
  record.name.clear();
  record.picture.clear();
  record.present = 0;
}

void TDox_BuildShip::TakeOutAnswer(int32_t slot, uint8_t result) {
  if (result == 1) {
    // heldPart is a copy, so clearing the slot does not touch it, and the part can then go back
    // into the stock.
    ClearSlot(slot);
    if (held != 0) ReturnHeldPart();
  } else if (result == 2) {
    PostTicker(GB("仓库已满"));
  }
}
