// The lists of feature items: the table of looks, the line builders that walk the bags, and the one
// answer routine that turns a pick into a question, a notice, a further list or a server message.
#include "items/item_pick_lists.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "common/format.h"
#include "items/item_table.h"
#include "items/item_use_world.h"
#include "link/client_requests.h"
#include "link/msg_sender.h"
#include "services/item_services.h"

namespace {

using K = TItemPickKind;

// Builds the pick lists that feature items open and carries out the player's choice.
// BuildItemPickList joins a kind's look with lines gathered from the bags or fixed tables, the
// world object shows the result, and AnswerItemPick gets the same list back with a 1-based row.
// The list carries the used item and a tag whose meaning depends on the kind, so a pick needs no
// other memory here. Some picks open a second list with the picked row as its tag; others ask,
// post a notice or queue a server message. Guardian, feeding, person-search and hover helpers
// follow the same pattern.
constexpr uint16_t kBlue = 31;
constexpr uint16_t kLineGreen = 2113;
constexpr uint16_t kLargeTitle = 1397;
constexpr uint16_t kSmallLargeTitle = 1344;

// Rows are found by their kind, so their order is free except for the first, which LookOf falls
// back on.
struct TPickRow {
  TItemPickKind kind;
  TItemPickLook look;
};

// The looks of the lists, one row per kind.
constexpr TPickRow kPickLooks[] = {
    {K::GemWeapon,
     {"child02", 280, 120, 290, 340, "请选择武器装备", kBlue, 0, kLineGreen, 50, 2, 0, 0, false}},
    {K::StoneExchange,
     {"cwugon2", 280, 140, 295, 326, "请选择武器装备", kLineGreen, 42, kBlue, 0, 2, 20, 58, true}},
    {K::AddHole,
     {"cwugon2", 280, 140, 295, 326, "请选择要加洞装备", kLineGreen, 42, kBlue, 0, 2, 20, 58, true}},
    {K::AddHoleKindTwo,
     {"cwugon2", 280, 140, 295, 326, "请选择要加洞装备", kLineGreen, 42, kBlue, 0, 2, 20, 58, true}},
    {K::Doubling,
     {"cwugon2", 280, 140, 295, 326, "请选择加倍原料", kLineGreen, 42, kBlue, 0, 2, 20, 58, false}},
    {K::Profession, {"cwugon2", 280, 140, 295, 326, "职业种类", kLineGreen, 42, kBlue, 0, 2, 20, 58, false}},
    {K::ProfessionTools,
     {"add009", 300, 200, 194, 133, "工具种类", kBlue, 0, kLineGreen, 25, 1, 30, 56, false}},
    {K::Resource, {"add001", 300, 200, 194, 195, "寻找资源", kLargeTitle, 22, kBlue, 15, 1, 26, 58, false}},
    {K::GearTooltip, {"add007", 302, 228, 254, 300, nullptr, kLargeTitle, 0, kBlue, 0, 2, 20, 18, false}},
    {K::AncientAttribute,
     {"add005", 280, 120, 238, 130, "上古武器属性", kLineGreen, 30, kBlue, 25, 1, 39, 76, true}},
    {K::BindingKind,
     {"add009", 300, 200, 194, 133, "请选择要装订的书类", kBlue, 0, kLineGreen, 25, 1, 30, 56, false}},
    {K::BindingBooks, {"cwugon2", 280, 140, 295, 326, nullptr, kLineGreen, 42, kBlue, 0, 2, 20, 58, false}},
    {K::ManualCombine,
     {"cwugon2", 280, 140, 295, 326, "选 择 欲 合 定 的 宝 典", kLineGreen, 42, kBlue, 0, 2, 20, 58, false}},
    {K::ManualRestore,
     {"cwugon2", 280, 140, 295, 326, "选择欲还原的宝典或秘本", kLineGreen, 42, kBlue, 0, 2, 20, 58, false}},
    {K::PlaceMemory,
     {"add004", 300, 200, 196, 144, "乾坤诀", kSmallLargeTitle, 0, kBlue, 40, 1, 0, 0, false}},
};

// A kind without a row gets the look of the first row, GemWeapon, so the returned reference is
// valid for any value.
const TItemPickLook& LookOf(TItemPickKind kind) {
  for (const TPickRow& row : kPickLooks)
    if (row.kind == kind) return row.look;
  return kPickLooks[0].look;
}

struct TIdRun {
  uint16_t first, last;
};

// Both ends of a run belong to it, so a single id is written as a run with equal ends.
bool InRuns(uint16_t id, std::initializer_list<TIdRun> runs) {
  return std::any_of(runs.begin(), runs.end(),
                     [id](const TIdRun& r) { return id >= r.first && id <= r.last; });
}

// Keeps the order in which the runs are written, which the book lists depend on. The 32-bit
// counter lets a run ending at 65535 finish, where a 16-bit one would wrap to 0 and loop forever.
std::vector<uint16_t> Expand(std::initializer_list<TIdRun> runs) {
  std::vector<uint16_t> ids;
  for (const TIdRun& r : runs)
    for (uint32_t id = r.first; id <= r.last; ++id) ids.push_back(static_cast<uint16_t>(id));
  return ids;
}

std::string NameOf(uint16_t item) {
  return ItemDefinitionOfId(item).Name.str();
}

// --- Lines from the bags.

// Every filled slot of the bags that the test accepts, in bag and slot order.
template <typename Test>
void AddBagLines(TItemUseWorld& w, std::initializer_list<int32_t> bags, TItemPickList& list, Test accepts) {
  // The test is called once per filled slot, in order. DoublingLines relies on this, because its
  // test remembers what it has accepted.
  for (const int32_t bag : bags) {
    const int32_t size = w.BagSize(bag);
    for (int32_t slot = 0; slot < size; ++slot) {
      const TBagSlotView s = w.Slot(bag, slot);
      if (s.item == 0 || !accepts(bag, s)) continue;
      // Second value and grade are kept beside the id because the answers send the exact variant
      // to the server, not just the item number.
      list.lines.push_back({NameOf(s.item), s.item, s.secondValue, s.grade});
    }
  }
}

// Shared by the gem weapon list and the second hole kind, so a change here alters which items both
// of them offer.
bool PoisonedClassEleven(uint16_t item) {
  const ItemDefinition& d = ItemDefinitionOfId(item);
  return d.TransferClass == 11 && d.PoisonLevel != 0;
}

// The group that ItemStoneTier also reports is dropped. A tier of 0 means the item has none, which
// is how the AddHole list filters.
int32_t StoneTier(uint16_t item) {
  int32_t group = 0;
  return ItemStoneTier(item, group);
}

// The gem weapons of 37159..37161: the nibble k of the second value (bits 4-7, 8-11, 12-15) is set.
void GemWeaponLines(TItemUseWorld& w, TItemPickList& list) {
  // Item 37160 gives nibble 1, so the shift is 8: a second value of 0x0300 yields 3 and the weapon
  // is listed, while 0x0030 yields 0 and it is not.
  const int32_t nibble = list.usedItem - 37159;
  // In bag 2 the ids repeat in blocks of 20 of which the first 8 count: 34481 to 34488 pass, 34489
  // to 34500 do not, and 34501 starts the next block. Bag 1 uses the six explicit runs instead.
  AddBagLines(w, {1, 2}, list, [nibble](int32_t bag, const TBagSlotView& s) {
    const bool gemBearing = bag == 1 ? InRuns(s.item, {{34361, 34363},
                                                       {34381, 34383},
                                                       {34401, 34403},
                                                       {34421, 34423},
                                                       {34441, 34443},
                                                       {34461, 34463}})
                                     : s.item >= 34481 && s.item <= 34888 && (s.item - 34481) % 20 < 8;
    return (gemBearing || PoisonedClassEleven(s.item)) && ((s.secondValue >> (4 + 4 * nibble)) & 0xF) != 0;
  });
}

void DoublingLines(TItemUseWorld& w, TItemPickList& list) {
  // Lists each kind-34 item of bag 4 once, however many slots hold it. The set is captured by
  // reference because AddBagLines takes the test by value.
  std::set<uint16_t> seen;
  AddBagLines(w, {4}, list, [&seen](int32_t, const TBagSlotView& s) {
    // The limit is tested before the insert, so once the set is full no later slot adds a line.
    if (seen.size() >= kDoublingLinesMost || ItemDefinitionOfId(s.item).ItemKind != 34) return false;
    return seen.insert(s.item).second;
  });
}

// The books a restoring item may turn back: treasure books of grade 5 or more, secret books of 3 or more.
void RestoreLines(TItemUseWorld& w, TItemPickList& list) {
  AddBagLines(w, {3}, list, [](int32_t, const TBagSlotView& s) {
    // An item in these runs is decided by its grade here and does not reach the secret-book test
    // below.
    if (InRuns(s.item, {{33553, 33557}, {33624, 33635}, {33788, 33813}, {57701, 57900}})) return s.grade >= 5;
    return s.item >= 57001 && s.item <= 57499 && s.grade >= 3;
  });
}

// Only the text is given: these rows are answered by their number, so the order of the texts is
// part of the meaning.
void FixedLines(TItemPickList& list, std::initializer_list<const char*> texts) {
  for (const char* text : texts) list.lines.push_back({Utf8ToGb(text)});
}

// The same ids go to the world in the same order as the lines, so row n of the list is entry n - 1
// of the choices.
void BookLines(TItemUseWorld& w, TItemPickList& list, const std::vector<uint16_t>& ids) {
  for (const uint16_t id : ids) list.lines.push_back({NameOf(id), id});
  w.SetBookChoices(ids);
}

// --- Professions and their tools.

enum class TToolWork : uint8_t { None, ItemTarget, Send, Compose, KindChooser };

// A tool of 0 goes with the work None: the line is shown, but picking it does nothing.
struct TToolRow {
  const char* name;
  uint16_t tool;
  TToolWork work;
};

// Two places for every profession; a null name marks the second as absent.
struct TProfessionRow {
  const char* name;
  TToolRow tools[2];
};

// The position in this table is the profession number: row 1 of the Profession list is entry 0.
// Moving an entry changes the number passed to SetProfession and the tools shown for it.
constexpr TProfessionRow kProfessions[] = {
    {"伐木", {{"斧头", 45010, TToolWork::ItemTarget}, {"烧炭炉", 0, TToolWork::None}}},
    {"工匠", {{"锯子", 45011, TToolWork::Compose}, {"刨刀", 45012, TToolWork::Send}}},
    {"织布", {{"纺纱", 0, TToolWork::None}, {"织布", 45009, TToolWork::Send}}},
    {"裁缝", {{"针线包", 45006, TToolWork::KindChooser}, {nullptr, 0, TToolWork::None}}},
    {"猎人", {{"烤炉", 0, TToolWork::None}, {nullptr, 0, TToolWork::None}}},
    {"采矿", {{"十字搞", 45007, TToolWork::ItemTarget}, {"采砂器", 0, TToolWork::None}}},
    {"炼铁", {{"打铁锤", 45013, TToolWork::Send}, {nullptr, 0, TToolWork::None}}},
    {"铸剑", {{"打铁锤", 45013, TToolWork::Send}, {nullptr, 0, TToolWork::None}}},
    {"农夫", {{"锄头", 45014, TToolWork::ItemTarget}, {nullptr, 0, TToolWork::None}}},
    {"捕鱼", {{"钓竿", 45001, TToolWork::ItemTarget}, {"渔网", 45002, TToolWork::ItemTarget}}},
    {"厨师", {{"锅子", 45003, TToolWork::Send}, {"蒸笼", 45004, TToolWork::Send}}},
};
constexpr int32_t kProfessionCount = static_cast<int32_t>(std::size(kProfessions));
constexpr uint8_t kToolDuration = 60;

// The tag is the 1-based profession. Tag 2 gives "1.锯子" with 45011 and "2.刨刀" with 45012, while
// tag 4 stops after one line at the null name.
void ToolLines(TItemPickList& list) {
  if (list.tag < 1 || list.tag > kProfessionCount) return;
  const TProfessionRow& p = kProfessions[list.tag - 1];
  for (int32_t i = 0; i < 2; ++i) {
    if (p.tools[i].name == nullptr) break;
    list.lines.push_back({Format("%d.", i + 1) + Utf8ToGb(p.tools[i].name), p.tools[i].tool});
  }
}

// A composition tool opens its chooser, then the tool's use goes to the server.
void OpenToolChooser(TItemUseWorld& w, const TToolRow& tool, TItemFeature chooser) {
  // The work tool is recorded before the chooser opens, and the server message comes last.
  w.SetWorkTool(tool.tool);
  w.OpenFeature(chooser, tool.tool);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendUseTool(tool.tool, 0, kToolDuration);
}

// Runs the work named in the tool's row. Send is the one case that both tells the server and
// starts skill targeting; ItemTarget sends nothing here and leaves the rest to the targeting.
void StartToolWork(TItemUseWorld& w, const TToolRow& tool) {
  switch (tool.work) {
    case TToolWork::None:
      return;  // a line without a tool of its own
    case TToolWork::ItemTarget:
      return w.BeginItemTargeting(tool.tool, 0, kToolDuration);
    case TToolWork::Compose:
      return OpenToolChooser(w, tool, TItemFeature::ComposeToolSelect);
    case TToolWork::KindChooser:
      return OpenToolChooser(w, tool, TItemFeature::ComposeChooserKinds);
    case TToolWork::Send:
      if (qo_MsgSender != nullptr) qo_MsgSender->SendUseTool(tool.tool, 0, kToolDuration);
      w.BeginSkillTargeting(tool.tool, 0, kToolDuration);
      return;
  }
}

// --- Answers.

std::string LineBytes(const TItemPickLine& line) {
  // Packs the picked variant in the shared item-triple form.
  return ItemTripleBytes({line.item, line.second, line.grade});
}

// Literals here are UTF-8 and the window takes GB text, so notices go through this conversion.
// Text that GB() has already converted must go to w.Notice directly.
void Notice(TItemUseWorld& w, const char* utf8) {
  w.Notice(Utf8ToGb(utf8));
}

// The count sits in bits 2 and 3 of the second value, so it ranges from 0 to 3: a second value of
// 8 gives 2 holes.
int32_t HoleCount(const TItemPickLine& line) {
  return (line.second >> 2) & 3;
}

constexpr char kHoleLimitReached[] = "已经到该物品最大上限无法使用";

// Three kinds share this routine but take their limit from different places: AddHole from the
// item's definition, AddHoleKindTwo from the hole class. StoneExchange checks no limit, only that
// the item is complete.
void AnswerHoles(TItemUseWorld& w, const TItemPickList& list, const TItemPickLine& line) {
  if (list.kind == K::AddHole) {
    if (HoleCount(line) >= w.DefinitionHoleLimit(line.item)) return Notice(w, kHoleLimitReached);
    if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd81(line.item, line.second, line.grade);
    return;
  }
  int32_t limit = 0;
  const uint8_t holeClass = w.HoleClassOfItem(line.item, limit);
  // Class 0 means that the item takes no part in either request, and the pick ends without a
  // notice.
  if (holeClass == 0) return;
  if (list.kind == K::AddHoleKindTwo) {
    if (HoleCount(line) >= limit) return Notice(w, kHoleLimitReached);
    return Tqo_MsgSender::Queue(SecondKindHoleRequest({line.item, line.second, line.grade}));
  }
  // A grade below the definition's MaxUses marks a partly used item, which is refused. This check
  // is reached only by StoneExchange.
  if (line.grade < ItemDefinitionOfId(line.item).MaxUses) return Notice(w, "完整物品方可置换");
  Tqo_MsgSender::Queue(HoleExchangeRequest(holeClass, {line.item, line.second, line.grade}));
}

// Row 1 or 2 selects the attribute and indexes the record's arrays at row - 1. Levels 1 to 9 may
// be raised; 0 means not set and 10 is the top.
void AnswerAncientAttribute(TItemUseWorld& w, int32_t row) {
  if (row > 2) return;
  TWeaponAttributeView record;
  // Without a record of the own weapon the attribute counts as not set: nothing half-filled is sent.
  if (!w.AncientWeaponRecord(record)) return Notice(w, "尚未设定武器属性");
  const uint8_t level = record.level[row - 1];
  if (level == 0) return Notice(w, "尚未设定武器属性");
  if (level >= 10) return Notice(w, "该属性等级已达上限");
  Tqo_MsgSender::Queue(AncientAttributeRaise(record.key, record.value[row - 1]));
  // The list closes only after a request has gone out; after a refusal it stays open for another
  // pick.
  w.ClosePickList();
}

// Rows 1 to 3 send the owl out and need it at home; row 4 calls it back and needs it away. The
// errand is updated locally before the server message, and a refusal changes neither.
void AnswerResource(TItemUseWorld& w, int32_t row) {
  if (row > 4) return;
  if (row <= 3) {
    if (!w.OwlAtHome()) return Notice(w, "你的枭已经在外面罗");
    Notice(w, "枭出去罗");
    w.SetOwlErrand(row);
  } else {
    if (w.OwlAtHome()) return Notice(w, "你的枭又没有出去");
    Notice(w, "枭回来罗");
    w.SetOwlErrand(4);
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendOwlCmd51(static_cast<uint8_t>(row));
}

constexpr uint16_t kFragmentFirst = 56000;
constexpr uint16_t kFragmentLast = 56999;

// Tag 1 makes a secret book for 20 fragments; any other tag makes a treasure book for 15 fragments
// and 5 copies of its source book. These checks only count the pieces: nothing is taken from the
// bags here.
void AnswerBindingBook(TItemUseWorld& w, const TItemPickList& list, const TItemPickLine& line) {
  if (ItemIndexOfId(line.item) == 0) return;
  const uint16_t book = line.item;
  // Any ids from 56000 to 56999 in bag 2 count together, so mixed fragments add up.
  const int32_t fragments = w.CountBagRange(2, kFragmentFirst, kFragmentLast);
  if (list.tag == 1) {
    if (w.BookExchangeExcluded(book)) return;
    if (fragments < 20) return Notice(w, "你身上要有20本以上的残章才能换秘本");
  } else {
    // A source of 0 means that no secret book is paired with this treasure book.
    const uint16_t source = w.TreasureBookSource(book);
    if (source == 0) return Notice(w, "无法合成此宝典");
    if (fragments < 15) return Notice(w, "你身上要有15本以上的残章加相关秘本5本");
    if (w.CountItem(source) < 5) return w.Notice(GB("需要5本以上的[") + NameOf(source) + GB("],才可以制作!"));
  }
  if (qo_MsgSender == nullptr) return;
  // Appended rather than joined with +, which g++ 12's -O3 flags as an overlapping copy.
  std::string bytes(1, static_cast<char>(list.tag));
  // The message body is the tag byte followed by the book id as four bytes.
  bytes += Tqo_MsgSender::DWordToBytes(book);
  qo_MsgSender->SendUtilityCmd(19, bytes);
}

}  // namespace

// The order is meaningful and not numeric: TreasureBookSourceOf pairs entry n here with entry n of
// TreasureBookIds. 57169, for example, stands between 57074 and 57075, and sorting or inserting in
// the middle would shift every later pair.
const std::vector<uint16_t>& SecretBookIds() {
  static const std::vector<uint16_t> ids = Expand({
      {57001, 57001}, {57004, 57004}, {57007, 57018}, {57021, 57026}, {57040, 57040}, {57043, 57043},
      {57045, 57046}, {57048, 57049}, {57051, 57053}, {57062, 57062}, {57065, 57066}, {57068, 57069},
      {57071, 57071}, {57074, 57074}, {57169, 57169}, {57075, 57082}, {57084, 57086}, {57094, 57095},
      {57097, 57102}, {57104, 57108}, {57111, 57112}, {57114, 57117}, {57119, 57121}, {57123, 57123},
      {57170, 57172}, {57124, 57128}, {57131, 57134}, {57136, 57136}, {57138, 57138}, {57140, 57141},
      {57143, 57148}, {57150, 57150}, {57152, 57156}, {57158, 57158}, {57161, 57162}, {57164, 57165},
      {57168, 57168}, {57002, 57002}, {57005, 57006}, {57019, 57020}, {57028, 57030}, {57033, 57033},
      {57036, 57036}, {57041, 57042}, {57044, 57044}, {57047, 57047}, {57050, 57050}, {57064, 57064},
      {57067, 57067}, {57070, 57070}, {57072, 57073}, {57090, 57091}, {57173, 57173}, {57096, 57096},
      {57103, 57103}, {57109, 57110}, {57174, 57178}, {57129, 57129}, {57139, 57139}, {57142, 57142},
      {57149, 57149}, {57179, 57193}, {57151, 57151}, {57157, 57157}, {57054, 57054}, {57194, 57196},
      {57198, 57280},
  });
  return ids;
}

// Built on first use and kept, like the secret books. 57861 is left out, so 57862 directly follows
// 57860 and takes the next secret book in the pairing.
const std::vector<uint16_t>& TreasureBookIds() {
  static const std::vector<uint16_t> ids = Expand(
      {{57701, 57860}, {57862, 57900}, {33553, 33557}, {33624, 33635}, {33742, 33742}, {33788, 33813}});
  return ids;
}

// The tag means a bag-3 slot for Profession, the profession number for ProfessionTools, and 1 or 2
// for BindingBooks. Callers must pass the one that fits the kind.
TItemPickList BuildItemPickList(TItemUseWorld& w, TItemPickKind kind, uint16_t item, uint16_t second,
                                uint8_t grade, int32_t tag) {
  TItemPickList list;
  list.kind = kind;
  list.look = LookOf(kind);
  list.usedItem = item;
  list.usedSecond = second;
  list.usedGrade = grade;
  list.tag = tag;
  // Looks without a title take the used item's name; BindingBooks replaces it further down.
  list.title = list.look.title != nullptr ? Utf8ToGb(list.look.title) : NameOf(item);
  switch (kind) {
    case K::GemWeapon:
      GemWeaponLines(w, list);
      break;
    case K::StoneExchange:
      // The used item chooses the tier: 37395 lists items of tier 1, 37396 those of tier 2.
      AddBagLines(w, {1, 2}, list, [tier = item - 37394](int32_t, const TBagSlotView& s) {
        return StoneTier(s.item) == tier;
      });
      break;
    case K::AddHole:
      AddBagLines(w, {1, 2}, list, [](int32_t, const TBagSlotView& s) { return StoneTier(s.item) != 0; });
      break;
    case K::AddHoleKindTwo:
      AddBagLines(w, {1, 2}, list,
                  [](int32_t, const TBagSlotView& s) { return PoisonedClassEleven(s.item); });
      break;
    case K::Doubling:
      DoublingLines(w, list);
      break;
    case K::Profession:
      for (const TProfessionRow& p : kProfessions) list.lines.push_back({Utf8ToGb(p.name)});
      break;
    case K::ProfessionTools:
      ToolLines(list);
      break;
    case K::Resource:
      FixedLines(list, {"1. 雄黄", "2. 中华彩晶", "3. 暴风石", "4. 召回"});
      break;
    case K::GearTooltip:
      AddBagLines(w, {1}, list, [](int32_t, const TBagSlotView& s) { return ItemGearClass(s.item) == 2; });
      break;
    case K::AncientAttribute:
      // Always two lines, one per attribute of the worn weapon, so the row can serve as the
      // attribute number.
      for (int32_t which = 1; which <= 2; ++which)
        list.lines.push_back({w.AncientWeaponAttributeLine(w.WornWeapon(), which)});
      break;
    case K::BindingKind:
      FixedLines(list, {"1.秘本", "2.宝典"});
      break;
    case K::BindingBooks:
      list.title = Utf8ToGb(tag == 1 ? "选 择 欲 合 定 的 秘 本" : "选 择 欲 合 定 的 宝 典");
      // This tag must match the one AnswerBindingBook later reads from the list, because it
      // decides both the books offered and their cost.
      BookLines(w, list, tag == 1 ? SecretBookIds() : TreasureBookIds());
      break;
    case K::ManualCombine:
      BookLines(w, list, TreasureBookIds());
      break;
    case K::ManualRestore:
      RestoreLines(w, list);
      break;
    case K::PlaceMemory:
      FixedLines(list, {"1.记忆此地", "2.使用乾坤诀"});
      break;
  }
  return list;
}

void ShowItemPickList(TItemUseWorld& w, TItemPickKind kind, uint16_t item, uint16_t second, uint8_t grade,
                      int32_t tag) {
  w.ShowPickList(BuildItemPickList(w, kind, item, second, grade, tag));
}

void AnswerItemPick(TItemUseWorld& w, const TItemPickList& list, int32_t row) {
  // Rejects row 0, negative rows and rows past the end, so the branches below may use the line and
  // row - 1 freely.
  if (row < 1 || row > static_cast<int32_t>(list.lines.size())) return;
  const TItemPickLine& line = list.lines[static_cast<size_t>(row - 1)];
  switch (list.kind) {
    case K::GemWeapon: {
      // The utility builder stops at sub-code 20, so the weapon choice has a builder of its own.
      w.AskOkCancel(
          GB("确定选择「") + line.text + GB("」？"), row - 1,
          [message = GemWeaponChoice(list.usedItem, {line.item, line.second, line.grade})](bool ok) {
            // The message was built before the question and is owned by the callback, so the
            // answer does not depend on the list still existing.
            if (ok) Tqo_MsgSender::Queue(message);
          });
      return;
    }
    case K::StoneExchange:
    case K::AddHole:
    case K::AddHoleKindTwo:
      return AnswerHoles(w, list, line);
    case K::Doubling:
      // The material is copied into the callback because the line may be gone when the answer
      // comes.
      w.AskOkCancel(GB("确定要加倍吗?(") + line.text + ")", row, [material = line.item](bool ok) {
        if (ok && qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd79(material);
      });
      return;
    case K::Profession:
      w.SetProfession(row);
      // The tag is still the bag-3 slot of the used item here. The list opened next gets the
      // profession row as its tag, so the slot has to be used before moving on.
      w.UseBagItem(3, list.tag, 0);
      return ShowItemPickList(w, K::ProfessionTools, list.usedItem, list.usedSecond, list.usedGrade, row);
    case K::ProfessionTools:
      // The tag is checked again because it indexes the profession table directly. A row for an
      // absent second tool cannot get here, as ToolLines made no line for it.
      if (list.tag >= 1 && list.tag <= kProfessionCount && row <= 2)
        StartToolWork(w, kProfessions[list.tag - 1].tools[row - 1]);
      return;
    case K::Resource:
      return AnswerResource(w, row);
    case K::GearTooltip:
      // A line whose second value is 1000 sends no request.
      if (line.second == 1000 || qo_MsgSender == nullptr) return;
      return qo_MsgSender->SendSharkCmd(54, LineBytes(line));
    case K::AncientAttribute:
      return AnswerAncientAttribute(w, row);
    case K::BindingKind:
      // The exchange is started with the row, which also becomes the tag of the book list: 1 for
      // secret books, 2 for treasure books.
      w.StartBookExchange(row);
      return ShowItemPickList(w, K::BindingBooks, list.usedItem, list.usedSecond, list.usedGrade, row);
    case K::BindingBooks:
      return AnswerBindingBook(w, list, line);
    case K::ManualCombine:
      if (w.TreasureBookSource(line.item) == 0) return Notice(w, "无法合成此宝典");
      if (qo_MsgSender != nullptr)
        qo_MsgSender->SendServiceCmd83(line.item, list.usedItem, list.usedSecond, list.usedGrade);
      return;
    case K::ManualRestore:
      if (qo_MsgSender != nullptr)
        qo_MsgSender->SendServiceCmd84(line.item, list.usedItem, list.usedSecond, list.usedGrade);
      return;
    case K::PlaceMemory:
      return w.PlaceMemoryChoice(row);
  }
}

// --- The questions item use asks and the guardian lists.

std::array<TGuardianSlot, 2> GuardianSlots{};

namespace {

// Kind k has its name at k - 1; kind 0 and kinds above 6 have none.
constexpr const char* kGuardianNames[] = {"二郎神", "水  神", "哪  咤", "雷震子", "花  神", "土地公"};
constexpr uint16_t kGuardianDevotionItem = 37284;
constexpr uint16_t kGuardianLevelItem = 37338;
constexpr int32_t kGuardianTopLevel = 10;
// Largest amount one feeding request may carry, whatever the character holds.
constexpr int32_t kFeedingMost = 250;
constexpr uint16_t kPersonSearchItem = 48021;

std::string PickBytes(std::initializer_list<uint8_t> head) {
  std::string bytes;
  for (const uint8_t b : head) bytes += static_cast<char>(b);
  return bytes;
}

}  // namespace

// Each row keeps its slot number because skipped slots shift the rows. With slot 1 empty and slot
// 2 of kind 3 at devotion 40, the one row reads "哪  咤    40/100" and carries place 2.
std::vector<TGuardianRow> GuardianRows(bool levelList) {
  std::vector<TGuardianRow> rows;
  for (int32_t place = 1; place <= 2; ++place) {
    const TGuardianSlot& g = GuardianSlots[static_cast<size_t>(place - 1)];
    // Kinds outside the six names give no row.
    if (g.kind < 1 || g.kind > std::size(kGuardianNames)) continue;
    const std::string value = levelList ? Format("%d/10", int{g.level}) : Format("%d/100", int{g.devotion});
    rows.push_back({GuardianKindName(g.kind) + "    " + value, place});
  }
  return rows;
}

std::string GuardianKindName(int32_t kind) {
  if (kind < 1 || kind > static_cast<int32_t>(std::size(kGuardianNames))) return {};
  return Utf8ToGb(kGuardianNames[kind - 1]);
}

// The slot is the place stored in the row, not the row's position. A level of 10 is refused before
// anything is queued.
void AnswerGuardianPick(TItemUseWorld& w, bool levelList, int32_t slot) {
  if (slot < 1 || slot > 2) return;
  if (levelList && GuardianSlots[static_cast<size_t>(slot - 1)].level >= kGuardianTopLevel)
    return Notice(w, "守护神等级已达上限");
  const uint16_t item = levelList ? kGuardianLevelItem : kGuardianDevotionItem;
  // Two head bytes, the item as a word and the slot as one byte; the item alone tells a level
  // request from a devotion one.
  Tqo_MsgSender::Queue(PickBytes({49, 172}) + Tqo_MsgSender::WordToBytes(item) +
                       static_cast<char>(static_cast<uint8_t>(slot)));
}

std::string FeedingNumberPrompt(uint16_t item, int32_t most) {
  return GB("请输入『") + NameOf(item) + GB("』的喂养数量") + Format(" 1..%d", most);
}

// The amount must lie in 1 to 250 and within the pieces of this exact variant. With 30 carried, 30
// passes and 31 is refused. The range tests run before the count and guarantee that the cast to 16
// bits loses nothing.
void AnswerFeedingNumber(TItemUseWorld& w, uint16_t item, uint16_t second, uint8_t grade, bool ok,
                         int32_t amount) {
  if (!ok) return;
  // An empty or zero amount is refused like one above the pieces carried.
  if (amount < 1 || amount > kFeedingMost || amount > w.CountItemVariant(item, second, grade))
    return Notice(w, "请输入正确数字");
  Tqo_MsgSender::Queue(PickBytes({155, 64}) + Tqo_MsgSender::WordToBytes(item) +
                       Tqo_MsgSender::WordToBytes(static_cast<uint16_t>(amount)));
}

// The slot comes back as the question's tag and refers to bag 3; a cancel leaves the item alone.
void AnswerRestoreDoll(TItemUseWorld& w, bool ok, int32_t slot) {
  if (ok) w.UseBagItem(3, slot, 0);
}

void AnswerPersonSearch(TItemUseWorld& w, int32_t personId, uint8_t grade) {
  // A negative id means the person was not found. Returning here keeps the search item, which is
  // otherwise removed below.
  if (personId < 0) return Notice(w, "此人目前不在线上");
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendUtilityCmd(
        14, Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(personId)) + static_cast<char>(grade));
  w.RemoveOneItem(kPersonSearchItem, 0, grade);
}

// Pairs the two book lists by position: 57701 is entry 0 and gives 57001, 57702 gives 57004 and
// 57703 gives 57007. An unknown book, or one past the end of the secret list, gives 0, which the
// callers' world query treats as impossible to make.
uint16_t TreasureBookSourceOf(uint16_t treasureBook) {
  const std::vector<uint16_t>& treasures = TreasureBookIds();
  const auto found = std::find(treasures.begin(), treasures.end(), treasureBook);
  if (found == treasures.end()) return 0;
  const auto index = static_cast<size_t>(found - treasures.begin());
  const std::vector<uint16_t>& secrets = SecretBookIds();
  return index < secrets.size() ? secrets[index] : 0;
}

bool BookExchangeExcludedOf(uint16_t /*secretBook*/) {
  return false;
}

// The index is 0-based here, unlike the rows of the answers. The caller keeps shownLine between
// calls; an index outside the list leaves it unchanged.
void HoverItemPickLine(const TItemPickList& list, int32_t index, int32_t& shownLine, bool tooltipShown) {
  if (index < 0 || index >= static_cast<int32_t>(list.lines.size())) return;
  // Resting on one line does not rebuild the tooltip, but a tooltip that has been hidden is shown
  // again for the same line.
  if (index == shownLine && tooltipShown) return;
  shownLine = index;
  const TItemPickLine& line = list.lines[static_cast<size_t>(index)];
  if (ItemServices != nullptr) ItemServices->ShowItemTooltip(line.item, line.second, line.grade, 210, 80, -1);
}

std::vector<THoleInfoText> HoleInfoTexts(TItemUseWorld& w, const TItemPickLine& line) {
  int32_t limit = 0;
  // Items with a hole class use that class's limit; the definition's limit stands in only for
  // class 0.
  if (w.HoleClassOfItem(line.item, limit) == 0) limit = w.DefinitionHoleLimit(line.item);
  const int32_t count = HoleCount(line);
  // A second value of 4 means 1 hole, so with a limit of 3 both the count and the limit are shown.
  // At the limit one text replaces the two.
  if (count >= limit) return {{315, 30, Utf8ToGb(kHoleLimitReached)}};
  return {{312, 30, GB("目前该装备打洞数: ") + Format("%d", count)},
          {312, 60, GB("该装备洞数上限: ") + Format("%d", limit)}};
}
