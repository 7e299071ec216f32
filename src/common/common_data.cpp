// Treasure-book and manual tables, sects, headquarters equipment and server groups.
#include "common/common_data.h"

#include <algorithm>

#include "common/errors.h"
#include "common/format.h"

namespace {

// A run of treasure books firstBook..lastBook composed into the manuals firstManual.. in the same order.
struct TreasureRun {
  uint16_t firstBook;
  uint16_t lastBook;
  uint16_t firstManual;
};

// Sorted by book id; 242 books in all.
constexpr TreasureRun kTreasureRuns[] = {
    {33553, 33557, 57237}, {33624, 33635, 57242}, {33742, 33742, 57254}, {33788, 33813, 57255},
    {57701, 57701, 57001}, {57702, 57702, 57004}, {57703, 57714, 57007}, {57715, 57720, 57021},
    {57721, 57721, 57040}, {57722, 57722, 57043}, {57723, 57724, 57045}, {57725, 57726, 57048},
    {57727, 57729, 57051}, {57730, 57730, 57062}, {57731, 57732, 57065}, {57733, 57734, 57068},
    {57735, 57735, 57071}, {57736, 57736, 57074}, {57737, 57737, 57169}, {57738, 57745, 57075},
    {57746, 57748, 57084}, {57749, 57750, 57094}, {57751, 57752, 57097}, {57753, 57754, 57101},
    {57755, 57759, 57104}, {57760, 57761, 57111}, {57762, 57765, 57114}, {57766, 57768, 57119},
    {57769, 57769, 57123}, {57770, 57772, 57170}, {57773, 57777, 57124}, {57778, 57781, 57131},
    {57782, 57782, 57136}, {57783, 57783, 57138}, {57784, 57785, 57140}, {57786, 57791, 57143},
    {57792, 57792, 57150}, {57793, 57797, 57152}, {57798, 57798, 57158}, {57799, 57800, 57161},
    {57801, 57802, 57164}, {57803, 57803, 57168}, {57804, 57804, 57002}, {57805, 57806, 57005},
    {57807, 57808, 57019}, {57809, 57811, 57028}, {57812, 57812, 57033}, {57813, 57813, 57036},
    {57814, 57815, 57041}, {57816, 57816, 57044}, {57817, 57817, 57047}, {57818, 57818, 57050},
    {57819, 57819, 57064}, {57820, 57820, 57067}, {57821, 57821, 57070}, {57822, 57823, 57072},
    {57824, 57825, 57090}, {57826, 57826, 57173}, {57827, 57827, 57096}, {57828, 57828, 57103},
    {57829, 57830, 57109}, {57831, 57835, 57174}, {57836, 57836, 57129}, {57837, 57837, 57139},
    {57838, 57838, 57142}, {57839, 57839, 57149}, {57840, 57854, 57179}, {57855, 57855, 57151},
    {57856, 57856, 57157}, {57858, 57860, 57194}, {57862, 57900, 57198},
};

// Sorted ascending.
constexpr uint16_t kUnexchangeableManuals[] = {
    57003, 57027, 57031, 57032, 57034, 57035, 57037, 57038, 57039, 57055, 57056, 57057, 57058, 57059,
    57060, 57087, 57088, 57089, 57092, 57093, 57113, 57122, 57130, 57137, 57159, 57160, 57163,
};

// Row, then its item ids, in the order start-up adds them.
struct HeadquartersRowItems {
  int32_t row;
  std::array<int32_t, 3> itemIds;  // 0 ends a shorter row
};
constexpr HeadquartersRowItems kHeadquartersStartItems[] = {
    {1, {24064, 24116}},  {2, {24067, 24119}},  {3, {24069, 24121}},  {4, {24070, 24122, 24127}},
    {5, {24068, 24120}},  {6, {24108, 24123}},  {7, {24109, 24124}},  {8, {24060, 24112}},
    {9, {24061, 24113}},  {10, {24062, 24114}}, {11, {24065, 24117}}, {12, {24066, 24118}},
    {13, {24063, 24115}}, {14, {24110, 24125}}, {15, {24111, 24126}}, {16, {24128, 24129}},
};

// The slot for row r is at index r - 1. StartCommonData fills rows 1 to 16; rows 17 to 19 stay
// empty until AddHeadquartersEquipment is called for them.
std::array<HeadquartersEquipmentRow, kHeadquartersRows> headquartersEquipment;

// The row's slot in the table (rows count from 1).
HeadquartersEquipmentRow& RowOf(int32_t row) {
  // The check has to come before the cast: row 0 would turn into index -1, which as size_t is a
  // huge number far outside the array.
  CheckRange(row, 1, kHeadquartersRows);
  return headquartersEquipment[static_cast<size_t>(row - 1)];
}

}  // namespace

// The position in this list is the sect's identity: SectIndexOfCode returns it counted from 1, and
// SectNameById uses it to pick from its own name list. Reordering or inserting a code here
// therefore needs the same change in kNames.
const std::array<uint8_t, kSectCount> SectCodes = {25, 36, 32, 26, 33, 21, 22, 10, 11,
                                                   12, 15, 19, 23, 27, 14, 13, 101};

// Finds the run that holds the book and carries the book's offset over to the manuals. Book 33555
// lies in the run starting at 33553, so its offset 2 gives manual 57237 + 2 = 57239.
uint16_t ManualOfTreasureBook(uint16_t itemId) {
  for (const TreasureRun& run : kTreasureRuns) {
    // The runs are sorted, so a book below this run's start cannot be in a later run either. Ids
    // in the gaps end here: 57857 passes the run ending at 57856, stops at the one starting at
    // 57858 and gives 0.
    if (itemId < run.firstBook) break;
    if (itemId <= run.lastBook) return static_cast<uint16_t>(run.firstManual + (itemId - run.firstBook));
  }
  return 0;
}

bool IsUnexchangeableManual(uint16_t itemId) {
  // The binary search is only correct while the list stays in ascending order; an id added out of
  // place could be missed, or hide others.
  return std::binary_search(std::begin(kUnexchangeableManuals), std::end(kUnexchangeableManuals), itemId);
}

// Code 25 gives 1 and code 101 gives 17. Since 0 is no code in the table, it falls through the
// loop like an unknown code, which leaves 0 free to mean "no sect".
int32_t SectIndexOfCode(int32_t code) {
  for (int32_t entry = 1; entry <= kSectCount; ++entry) {
    if (SectCodes[static_cast<size_t>(entry - 1)] == code) return entry;
  }
  return 0;
}

// The lookup goes through SectIndexOfCode, so code 36 becomes entry 2 and then kNames[1]. The
// returned reference is to a text that outlives the call, also for an unknown code, which is why
// the empty text is a static.
const std::string& SectNameById(int32_t code) {
  // One name per entry of SectCodes, in the same order.
  static const std::array<const std::string*, kSectCount> kNames = {
      &GB("少林"),   &GB("武当"),   &GB("峨嵋"), &GB("丐帮"), &GB("华山"),   &GB("昆仑"),
      &GB("崆峒"),   &GB("唐门"),   &GB("明教"), &GB("天山"), &GB("逍遥派"), &GB("星宿派"),
      &GB("全真教"), &GB("古墓派"), &GB("点苍"), &GB("青城"), &GB("桃花岛"),
  };
  static const std::string kNone;
  const int32_t entry = SectIndexOfCode(code);
  return entry == 0 ? kNone : *kNames[static_cast<size_t>(entry - 1)];
}

int32_t ServerGroupOfServerId(int32_t serverId) {
  // This test is needed for more than the upper end: integer division truncates toward zero, so
  // server 0 would otherwise compute (0 - 1) / 100 + 1 = 1 and land in the first group.
  if (serverId < 1 || serverId > 400) return 0;
  // Subtracting 1 first keeps the round numbers in the lower group: 100 gives 99 / 100 + 1 = 1,
  // while 101 gives 100 / 100 + 1 = 2.
  return (serverId - 1) / 100 + 1;
}

// Keeps count equal to the length of itemIds. An id already in the row is appended again, and an
// id of 0 is not filtered here.
void AddHeadquartersEquipment(int32_t row, int32_t itemId) {
  HeadquartersEquipmentRow& slot = RowOf(row);
  slot.count = CheckedAdd(slot.count, 1);
  slot.itemIds.resize(static_cast<size_t>(slot.count));
  slot.itemIds.back() = itemId;
}

const HeadquartersEquipmentRow& HeadquartersEquipmentOfRow(int32_t row) {
  return RowOf(row);
}

void StartCommonData() {
  // Emptying every row first is what makes a second run harmless; without it each start-up item
  // would be listed twice. It also discards ids added since the last run.
  headquartersEquipment = {};
  for (const HeadquartersRowItems& items : kHeadquartersStartItems) {
    for (int32_t id : items.itemIds) {
      // Rows with two ids have a third array element of 0, which must not be added as an item.
      if (id != 0) AddHeadquartersEquipment(items.row, id);
    }
  }
}
