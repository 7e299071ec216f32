// The item rows of work tools and life-skill work: targeting tools, composition choosers, prospecting,
// mining and restoring, farming, campfires, poison work and the study books of the advanced skills.
#include <algorithm>
#include <initializer_list>

#include "common/format.h"
#include "items/item_use.h"
#include "link/msg_sender.h"

namespace {

using R = TRowResult;

bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

void SendToolMessage(TItemUse& use) {
  // With no sender set the message is dropped silently, and the calling row still carries on with
  // its remaining steps.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendUseTool(use.item, use.second, use.grade);
}

// Marks the slot for the aimed item: a bag-4 slot as use requested, a bag-3 slot as reserved.
void MarkAimedSlot(TItemUse& use) {
  use.SetState(use.bag == 4 ? kUseStateRequested : kUseStateReserved);
}

// From the bar a targeting row acts on the found slot and clears the entry; false when no bag holds the
// variant any more (the entry is cleared).
bool BarTargetingStart(TItemUse& use) {
  // A use from a bag cell passes at once, without looking at whether a slot was found. Only bar
  // entries can outlive the item they name.
  if (!use.FromBar()) return true;
  if (use.found) return true;
  // The caller must return as soon as this gives false. Reserving or aiming after it would act on
  // a slot that does not exist.
  use.w.ClearQuickBarEntry(use.entry);
  return false;
}

// The closing half of BarTargetingStart: once the aim has begun, the bar entry is cleared and the
// source marked. For a bag cell it does nothing, so rows call it without asking where the click
// came from.
void BarTargetingEnd(TItemUse& use) {
  if (!use.FromBar()) return;
  use.w.ClearQuickBarEntry(use.entry);
  use.MarkSource();
}

// Reserve, aim, hide.
R AimReserved(TItemUse& use) {
  // This has to come before the state change, because the reservation needs a found slot.
  if (!BarTargetingStart(use)) return R::Done;
  use.SetState(kUseStateReserved);
  use.w.BeginItemTargeting(use.item, use.second, use.grade);
  use.Hide();
  BarTargetingEnd(use);
  return R::Done;
}

R TargetTool(TItemUse& use, const TItemRow&) {
  const int32_t map = use.w.OwnMap();
  // Maps 9122 and 9123 each let only their own six ids through. Any other targeting tool ends here
  // without a notice, with nothing reserved and the window left as it was.
  if (map == 9122 && !IsOneOf(use.item, {45007, 45021, 45034, 45038, 45403, 45423})) return R::Done;
  if (map == 9123 && !IsOneOf(use.item, {45010, 45023, 45035, 45039, 45401, 45421})) return R::Done;
  if (IsOneOf(use.item, {45214, 45269, 45321})) use.w.ClearGatheringTool();
  return AimReserved(use);
}

R FishingTool(TItemUse& use, const TItemRow&) {
  // The limit itself is refused: level 30 gets the notice and 31 is the first level that may aim.
  if (use.w.FishingLevel() > 30) return AimReserved(use);
  use.Notice("捕鱼技能等级不足");
  return R::Done;
}

// The special fishing tools: flag G set in the bag, above 30 from the bar.
R SpecialFishingTool(TItemUse& use, const TItemRow&) {
  const uint8_t flag = use.w.SpecialToolFlag('G');
  // The same byte is held to two limits. A flag of 1 is enough from the bag but is refused from
  // the bar, where 31 is the lowest value that passes.
  if (use.FromBar() ? flag > 30 : flag != 0) return AimReserved(use);
  use.Notice("捕鱼技能等级不足");
  return R::Done;
}

R SkillTargetTool(TItemUse& use, const TItemRow&) {
  if (!BarTargetingStart(use)) return R::Done;
  use.SetState(kUseStateReserved);
  // The smith's hammer from the quick bar hides the composition windows until the tool reply comes.
  if (use.FromBar() && (use.item == 45013 || use.item == 45025)) use.w.SetToolUseFlag();
  // Sent after the tool-use flag is set, so the flag is already up whenever the reply arrives.
  SendToolMessage(use);
  if (use.FromBar()) use.w.SetSkillTargetFromBar();
  use.w.BeginSkillTargeting(use.item, use.second, use.grade);
  use.Hide();
  BarTargetingEnd(use);
  return R::Done;
}

R WorkTargetTool(TItemUse& use, const TItemRow&) {
  if (!BarTargetingStart(use)) return R::Done;
  // Only the bar path marks the slot here; from a bag cell this row starts the aim without
  // touching the slot state.
  if (use.FromBar()) MarkAimedSlot(use);
  use.w.BeginItemTargeting(use.item, use.second, use.grade);
  use.Hide();
  use.w.SetWorkState(1);
  BarTargetingEnd(use);
  return R::Done;
}

// Items 16121..16125: the bag reaches them through the kind rules, the bar through its rows.
R BagFourWork(TItemUse& use, const TItemRow&) {
  if (!use.FromBar()) return R::ByKind;
  UseWorkItemOfKind34(use);
  return R::Done;
}

R PlantingSeed(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  if (w.InParty()) {
    use.Notice("组队中 不能工作");
    return R::Done;
  }
  // Each grade has its own block of 30 ids, and the value counts from 1 inside the block. 59601
  // gives value 1 of grade 1, 59640 gives 59640 - 59633 = 7 of grade 2, and 59696 gives 30 of
  // grade 3.
  int32_t value = use.item - 59600;
  int32_t grade = 1;
  // The highest block is tested first because its ids also satisfy the grade 2 test; swapping the
  // two would turn 59667 into value 34 of grade 2.
  if (use.item >= 59667) {
    value = use.item - 59666;
    grade = 3;
  } else if (use.item >= 59634) {
    value = use.item - 59633;
    grade = 2;
  }
  // Both refusals, party and skill, come before BarTargetingStart, so a refused seed keeps its
  // place on the bar.
  if (w.PlantingSkillLevel(value, grade) == 0) {
    use.Notice("此进阶技能等级不足 无法种植");
    return R::Done;
  }
  if (!BarTargetingStart(use)) return R::Done;
  use.SetState(kUseStateRequested);
  w.BeginItemTargeting(use.item, use.second, use.grade);
  use.Hide();
  w.SetWorkState(2);
  BarTargetingEnd(use);
  return R::Done;
}

// --- Composition choosers: reserve, the role's first tool fields, the chooser filled and shown, hide,
// the tool message where the row says so (b = 1), and the slot released in the same click.
R RunChooser(TItemUse& use, TItemFeature chooser, int32_t argument, bool toolMessage) {
  TItemUseWorld& w = use.w;
  if (use.FromBar()) {
    // The entry goes whether or not a slot was found, so a stale one disappears too. Item 58098
    // alone is linked again afterwards, to the slot just found.
    w.ClearQuickBarEntry(use.entry);
    if (!use.found) return R::Done;
    if (use.item == 58098) w.LinkQuickBarEntry(use.entry, use.slot);
  }
  // No return lies between this line and Release, so the reservation cannot outlast the call.
  use.SetState(kUseStateReserved);
  // The tool fields are in place before the chooser is opened and filled.
  w.SetToolFields(1, use.item, use.second, use.grade);
  w.OpenFeature(chooser, argument);
  use.Hide();
  use.MarkSource();
  if (toolMessage) SendToolMessage(use);
  use.Release();
  return R::Done;
}

// The first chooser filled with the kinds of tool a.
R ChooserKinds(TItemUse& use, const TItemRow& row) {
  // The kinds come from the row and not from the clicked item: 45006 and 45020 both carry 45006
  // and so open the same list.
  return RunChooser(use, TItemFeature::ComposeChooserKinds, row.a, row.b == 1);
}

R ChooserForItem(TItemUse& use, const TItemRow& row) {
  return RunChooser(use, TItemFeature::ComposeChooserFor, use.item, row.b == 1);
}

R ToolSelect(TItemUse& use, const TItemRow& row) {
  return RunChooser(use, TItemFeature::ComposeToolSelect, use.item, row.b == 1);
}

R PoisonBowl(TItemUse& use, const TItemRow& row) {
  // Level 60 passes and 59 is refused. The row is handed on unchanged, so its b still decides
  // about the tool message.
  if (use.w.BasicPoisonLevel() < 60) {
    use.Notice("基毒等级未达六十级，不能使用蛊毒钵");
    return R::Done;
  }
  return ToolSelect(use, row);
}

R SchoolTool58098(TItemUse& use, const TItemRow& row) {
  const uint16_t school = use.w.SchoolId();
  // Schools 1..99 are refused except 19, while 0 and anything from 100 up pass: 18 gets the
  // notice, 19 and 100 go on to the chooser.
  if (school >= 1 && school <= 99 && school != 19) {
    use.Notice("你不是本门派弟子,无法使用");
    use.Hide();
    return R::Done;
  }
  return ToolSelect(use, row);
}

// The special tools: the flag of the pair must be set.
char SpecialFlagOf(uint16_t id) {
  struct TFlag {
    char flag;
    std::initializer_list<int32_t> ids;
  };
  static const TFlag kFlags[] = {
      {'A', {45404, 45424}},
      {'B', {45419, 45439}},
      {'C', {45412, 45413, 45432, 45433}},
      {'D', {45409, 45410, 45411, 45429, 45430, 45431}},
      {'E', {45402, 45422}},
      {'F', {45414, 45434}},
      {'G', {45406, 45407, 45426, 45427}},
      {'H', {45418, 45438}},
  };
  for (const TFlag& f : kFlags)
    if (IsOneOf(id, f.ids)) return f.flag;
  // 0 means that no flag guards the id. SpecialTool then skips its test, as for 45205, which is in
  // none of the lists.
  return 0;
}

R SpecialTool(TItemUse& use, const TItemRow& row) {
  char flag = SpecialFlagOf(use.item);
  // From the bar 45411 and 45431 need flag G.
  if (use.FromBar() && (use.item == 45411 || use.item == 45431)) flag = 'G';
  // For 45411 this tests flag D from the bag but G from the bar, since the line above has replaced
  // the letter by then.
  if (flag != 0 && use.w.SpecialToolFlag(flag) == 0) {
    use.Notice("技能等级不足..");
    return R::Done;
  }
  return ToolSelect(use, row);
}

// --- Prospecting, mining and restoring.

R Prospecting(TItemUse& use, const TItemRow&) {
  if (use.w.OnFerry()) {
    use.Notice("在渡轮上无法探勘");
    return R::Done;
  }
  // The three series 45201.., 45256.. and 45308.. share one layout of (kind, grade).
  int32_t offset = use.item - 45201;
  // The series are tested from the highest start down, since an id of the third also lies above
  // the start of the second. 45262 has offset 45262 - 45256 = 6, which is kind 1, grade 2, and
  // opens the choices with argument 12.
  if (use.item >= 45308) {
    offset = use.item - 45308;
  } else if (use.item >= 45256) {
    offset = use.item - 45256;
  }
  struct TChoice {
    int32_t offset, kind, grade;
  };
  static constexpr TChoice kChoices[] = {{0, 6, 1}, {1, 6, 2},  {2, 6, 3},  {5, 1, 1},  {6, 1, 2},
                                         {7, 1, 3}, {9, 10, 0}, {20, 9, 1}, {21, 9, 2}, {22, 9, 3}};
  // Offsets are unique in the table, so the body runs at most once although the loop does not
  // break. An offset without an entry opens nothing.
  for (const TChoice& c : kChoices) {
    if (c.offset != offset) continue;
    // Kind 10 has no grade in the table, but the bar asks for grade 1: 45210 opens with 100 from
    // the bag and with 101 from the bar.
    const int32_t grade = use.FromBar() && c.kind == 10 ? 1 : c.grade;
    use.RecordPending();
    use.TakeEntry();
    use.w.OpenFeature(TItemFeature::ProspectChoices, c.kind * 10 + grade);
    use.Hide();
  }
  return R::Done;
}

R MiningCursor(TItemUse& use, const TItemRow& row) {
  use.w.SetToolFields(2, use.item, use.second, use.grade);
  // These three ids have cur01_03 in their rows and show cur01_04 when used from the bar. Every
  // other mining tool shows its row's cursor from either place.
  const bool barMining = use.FromBar() && IsOneOf(use.item, {45251, 45302, 45354});
  use.TakeEntry();
  // The next click on a placed map object (the ore) mines it (the pointer's kind 63).
  use.w.ArmCursor(barMining ? "cursor\\cur01_04.ani" : row.text, 63, 63, TItemClick::KindAction);
  use.Hide();
  return R::Done;
}

R Restoring(TItemUse& use, const TItemRow&) {
  if (use.FromBar()) use.RecordPending();
  use.TakeEntry();
  use.w.OpenFeature(TItemFeature::RestorableItems, use.item);
  use.Hide();
  // Returning ByKind and not Done hands the item on to the kind rules even though the list has
  // just been opened.
  return R::ByKind;
}

R TargetClickTool(TItemUse& use, const TItemRow&) {
  use.RecordPending();
  use.TakeEntry();
  // The next map click goes to the advanced-skill target routine; the tool itself takes no effect
  // yet.
  use.w.ArmCursor("", 0, 6, TItemClick::AdvancedSkillTarget);
  if (use.item == 45416 || use.item == 45436) use.w.SetSecondToolFlag();
  use.Hide();
  return R::ByKind;
}

R ByKind(TItemUse&, const TItemRow&) {
  return R::ByKind;
}

// --- Farming, fire and poison.

R PlantTree(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  // The two plants are counted apart, as placed kinds 2 and 5, so one of each may stand at the
  // same time but never two alike.
  const bool pumpkin = use.item == 44232;
  if (w.FarmingLevel() <= 4) {
    use.Notice("农夫技能等级必须5级以上");
  } else if (w.OrgId() == 0) {
    use.Notice("你不是组织成员");
  } else if (w.HasPlacedObject(pumpkin ? 2 : 5)) {
    use.Notice(pumpkin ? "只能同时种一株南瓜" : "只能同时种一颗和平树");
  } else {
    use.TakeEntry();
    w.ArmCursor("cursor\\Cur44_01.ani", 54, 54, TItemClick::Planting);
    // Only the id is kept for the planting click; second value and grade go in as 0.
    w.SetPendingItem(use.item, 0, 0);
  }
  // Reached on refusals as well, so the window is hidden whether or not the cursor was armed.
  use.Hide();
  return R::Done;
}

R FireItems(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  // The scene and ferry or ship refusals leave the window open; only the branches below that get
  // past them hide it.
  if (w.SceneMode() != 0) {
    use.Notice("此地不能生火");
  } else if (w.OnFerry() || w.OnShip()) {
    use.Notice("目前状态无法生火");
  } else if (use.item == 45028) {
    if (w.HasPlacedObject(1)) {
      use.Notice("你已经有一个营火堆");
    } else {
      use.Notice("找个好地方，起个火烤肉去罗");
      use.TakeEntry();
      w.ArmCursor("cursor\\Cur56_02.ani", 51, 51, TItemClick::Campfire);
    }
    use.Hide();
  } else {
    use.Notice("放置营火堆上即可烤肉");
    use.TakeEntry();
    // The first call only loads slot 52, with no click. The second must come last, because it
    // leaves the pointer on kind 51 with the barbecue click armed; in the other order the pointer
    // would end on kind 0 with none.
    w.ArmCursor("cursor\\Cur58_02.ani", 52, 0, TItemClick::None);
    w.ArmCursor("cursor\\Cur57_02.ani", 51, 51, TItemClick::Barbecue);
    use.Hide();
  }
  return R::Done;
}

R PoisonMaterials(TItemUse& use, const TItemRow&) {
  if (use.w.BasicPoisonLevel() >= 20) {
    use.TakeEntry();
    use.w.OpenFeature(TItemFeature::PoisonMaterials, use.item);
  } else {
    use.Notice("基本毒术需达20级以上");
  }
  use.Hide();
  return R::Done;
}

R Devil(TItemUse& use, const TItemRow&) {
  TItemUseWorld& w = use.w;
  // Nothing is opened or taken from the bar during a battle; the kind rules decide there.
  if (use.InBattle()) return R::ByKind;
  if (w.DevilNeedsName()) {
    // The poison level counts only while the devil still needs a name. Once named, its window
    // opens at any level.
    if (w.BasicPoisonLevel() < 20) {
      use.Notice("基毒等级未达二十级，不能饲养小鬼");
    } else {
      use.TakeEntry();
      w.OpenFeature(TItemFeature::DevilNaming, use.item);
    }
  } else {
    use.TakeEntry();
    w.OpenFeature(TItemFeature::DevilWindow, use.item);
  }
  use.Hide();
  return R::Done;
}

// The study books (a = 0) and the practice books (a = 1) of the advanced skills.
R StudyBooks(TItemUse& use, const TItemRow& row) {
  TItemUseWorld& w = use.w;
  if (use.InBattle()) {
    use.Notice("战斗中不能使用此物品");
    return R::Done;
  }
  // Ferry and riding stop only the practice books; a study book opens in both cases.
  if (row.a == 1 && w.OnFerry()) {
    use.Notice("目前状态不能修练");
    return R::Done;
  }
  if (row.a == 1 && w.Riding()) {
    use.Notice("骑马中不能使用修练书");
    return R::Done;
  }
  use.RecordPending();
  w.SetStudyStartTick();
  use.TakeEntry();
  w.OpenFeature(row.a == 1 ? TItemFeature::PracticeBook : TItemFeature::StudyBook, use.item);
  use.Hide();
  return R::Done;
}

// The a column of a row holds an integer, so the feature is cast here for the OpenAndHide row.
constexpr int32_t kStoneMaker = static_cast<int32_t>(TItemFeature::StoneMaker);

// Columns are first id, last id (inclusive), handler, a, b and cursor file. The closing range
// 45303..45437 overlaps many earlier rows, 45307 for one, so the table works only if the first
// match wins and the specific rows stay above it. A new seed range also needs its block in the
// arithmetic of PlantingSeed.
constexpr TItemRow kToolRows[] = {
    // Targeting tools.
    {45001, 45001, TargetTool},
    {45007, 45007, TargetTool},
    {45010, 45010, TargetTool},
    {45014, 45014, TargetTool},
    {45018, 45018, TargetTool},
    {45021, 45021, TargetTool},
    {45023, 45023, TargetTool},
    {45026, 45026, TargetTool},
    {45033, 45040, TargetTool},
    {45214, 45214, TargetTool},
    {45269, 45269, TargetTool},
    {45321, 45321, TargetTool},
    {45401, 45401, TargetTool},
    {45403, 45403, TargetTool},
    {45408, 45408, TargetTool},
    {45421, 45421, TargetTool},
    {45423, 45423, TargetTool},
    {45428, 45428, TargetTool},
    {45002, 45002, FishingTool},
    {45405, 45405, SpecialFishingTool},
    {45425, 45425, SpecialFishingTool},
    {45003, 45004, SkillTargetTool},
    {45009, 45009, SkillTargetTool},
    {45012, 45013, SkillTargetTool},
    {45019, 45019, SkillTargetTool},
    {45022, 45022, SkillTargetTool},
    {45025, 45025, SkillTargetTool},
    {44201, 44205, WorkTargetTool},
    {44211, 44211, WorkTargetTool},
    {44218, 44222, WorkTargetTool},
    {44226, 44229, WorkTargetTool},
    {44231, 44231, WorkTargetTool},
    {55001, 55003, WorkTargetTool},
    {55028, 55048, WorkTargetTool},
    {16121, 16125, BagFourWork},
    {59601, 59630, PlantingSeed},
    {59634, 59663, PlantingSeed},
    {59667, 59696, PlantingSeed},
    // Composition choosers.
    {45006, 45006, ChooserKinds, 45006, 1},
    {45020, 45020, ChooserKinds, 45006, 1},
    {45230, 45232, ChooserForItem, 0, 1},
    {45236, 45238, ChooserForItem, 0, 1},
    {45245, 45247, ChooserForItem, 0, 1},
    {45285, 45287, ChooserForItem, 0, 1},
    {45291, 45293, ChooserForItem, 0, 1},
    {45299, 45301, ChooserForItem, 0, 1},
    {45337, 45339, ChooserForItem, 0, 1},
    {45343, 45345, ChooserForItem, 0, 1},
    {45351, 45353, ChooserForItem, 0, 1},
    {45415, 45415, ChooserForItem, 0, 1},
    {45417, 45417, ChooserForItem, 0, 1},
    {45420, 45420, ChooserForItem, 0, 1},
    {45435, 45435, ChooserForItem, 0, 1},
    {45437, 45437, ChooserForItem, 0, 1},
    {45440, 45440, ChooserForItem, 0, 1},
    {45011, 45011, ToolSelect, 0, 1},
    {45024, 45024, ToolSelect, 0, 1},
    {45017, 45017, ToolSelect, 0, 0},
    {40145, 40145, ToolSelect, 0, 0},
    {45031, 45031, PoisonBowl},
    {58098, 58098, SchoolTool58098},
    // Prospecting, mining and restoring.
    {45201, 45203, Prospecting},
    {45206, 45208, Prospecting},
    {45210, 45210, Prospecting},
    {45221, 45223, Prospecting},
    {45256, 45258, Prospecting},
    {45261, 45263, Prospecting},
    {45265, 45265, Prospecting},
    {45276, 45278, Prospecting},
    {45308, 45310, Prospecting},
    {45313, 45315, Prospecting},
    {45317, 45317, Prospecting},
    {45328, 45330, Prospecting},
    {45204, 45204, MiningCursor, 0, 0, "cursor\\cur08_03.ani"},
    {45259, 45259, MiningCursor, 0, 0, "cursor\\cur08_03.ani"},
    {45311, 45311, MiningCursor, 0, 0, "cursor\\cur08_03.ani"},
    {45211, 45211, MiningCursor, 0, 0, "cursor\\cur14_03.ani"},
    {45266, 45266, MiningCursor, 0, 0, "cursor\\cur14_03.ani"},
    {45318, 45318, MiningCursor, 0, 0, "cursor\\cur14_03.ani"},
    {45251, 45251, MiningCursor, 0, 0, "cursor\\cur01_03.ani"},
    {45302, 45302, MiningCursor, 0, 0, "cursor\\cur01_03.ani"},
    {45354, 45354, MiningCursor, 0, 0, "cursor\\cur01_03.ani"},
    {45227, 45229, Restoring},
    {45282, 45284, Restoring},
    {45334, 45336, Restoring},
    {45233, 45235, TargetClickTool},
    {45288, 45290, TargetClickTool},
    {45340, 45342, TargetClickTool},
    {45416, 45416, TargetClickTool},
    {45436, 45436, TargetClickTool},
    {45307, 45307, ByKind},
    {45359, 45400, ByKind},
    // Farming, fire and poison.
    {44232, 44232, PlantTree},
    {44234, 44234, PlantTree},
    {45028, 45029, FireItems},
    {45016, 45016, PoisonMaterials},
    {45030, 45030, Devil},
    {45032, 45032, OpenAndHide, kStoneMaker},
    // Study books of the advanced skills.
    {58679, 58900, StudyBooks, 0},
    {58901, 58922, StudyBooks, 1},
    {63182, 63511, StudyBooks, 1},
    // The special tools of the e-group, with every id of 45303..45437 that no row above names.
    {45205, 45205, SpecialTool, 0, 1},
    {45209, 45209, SpecialTool, 0, 1},
    {45212, 45213, SpecialTool, 0, 1},
    {45215, 45220, SpecialTool, 0, 1},
    {45224, 45226, SpecialTool, 0, 1},
    {45239, 45244, SpecialTool, 0, 1},
    {45252, 45255, SpecialTool, 0, 1},
    {45260, 45260, SpecialTool, 0, 1},
    {45264, 45264, SpecialTool, 0, 1},
    {45267, 45268, SpecialTool, 0, 1},
    {45270, 45275, SpecialTool, 0, 1},
    {45279, 45281, SpecialTool, 0, 1},
    {45294, 45298, SpecialTool, 0, 1},
    {45303, 45437, SpecialTool, 0, 1},
};

}  // namespace

// The span points into a constant array of static storage, so it stays valid for the whole run and
// callers need no copy.
std::span<const TItemRow> ToolRows() {
  return kToolRows;
}

void UseWorkItemOfKind34(TItemUse& use) {
  TItemUseWorld& w = use.w;
  // The refusal leaves before anything has changed: the work state, the slot and the bar entry all
  // stay as they were.
  if (!w.SpecialWorkFlag()) return use.Notice("技能等级不足..");
  // State 3 holds only while the aim is being started. Every path from here ends by setting 1,
  // even when the bar entry had no slot and no aim began.
  w.SetWorkState(3);
  if (use.FromBar()) {
    if (use.found) {
      use.SetState(kUseStateRequested);
      w.BeginItemTargeting(use.item, use.second, use.grade);
    }
    // Cleared whether or not the slot was found. Unlike the bag path, the bar path does not hide
    // the window.
    w.ClearQuickBarEntry(use.entry);
  } else {
    use.SetState(kUseStateRequested);
    w.BeginItemTargeting(use.item, use.second, use.grade);
    use.Hide();
  }
  w.SetWorkState(1);
}

void UseDevilInBattle(TItemUse& use) {
  TItemUseWorld& w = use.w;
  // In battles of these kinds the call ends silently: the fight command stays, the window is not
  // hidden and nothing is sent.
  if (IsOneOf(w.BattleKind(), {6, 9, 18, 32})) return;
  w.CancelFightCommand();
  use.Hide();
  // The notice is local and does not wait for an answer to the command sent after it.
  use.Notice("小鬼己经被召唤");
  if (qo_MsgSender != nullptr) qo_MsgSender->SendDevilCmd(44, std::string());
}
