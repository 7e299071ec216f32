// The command menu's lists and targeted clicks: what each choice checks, opens and sends.
#include "features/lists/command_menu_lists.h"

#include <optional>

#include "common/format.h"
#include "features/lists/command_lists_without_game.h"
#include "features/lists/list_recipes.h"
#include "hud/command_menu.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"

// Builds the command menu's lists and handles their rows and the clicks on persons that some rows
// arm. CommandWorld supplies the player, the pointer target and the input questions, while
// CommandListWorld supplies the list contents and opens windows. A choice checks its conditions,
// gives a notice at the first that fails, and otherwise sends through qo_MsgSender or passes
// control on. What a later step needs is kept in CommandListState, in the form's data lists, or in
// a copy held by the row handler.
std::vector<TApprenticeEntry> ApprenticeTable;
// Carries values from one step to a later one, such as the warning action, the queried person, the
// guns shown and the storage target.
TCommandListState CommandListState;

namespace {

// The override wins over the live world, so setting it replaces the live one without losing it;
// null brings the live one back.
TCommandListWorld* commandListOverride = nullptr;
TCommandListWorld* liveCommandLists = nullptr;

constexpr uint16_t kMenuBulletItem = 58214;
// Fame of exactly 2000 is enough to expel; 1999 is not.
constexpr uint32_t kMenuExpelFame = 2000;

// Scenes of homes and town interiors, where a master may teach.
constexpr TCommandRange kMenuLearningScenes[] = {{1309, 1321}, {2804, 2804}, {2822, 2833},
                                                 {3309, 3317}, {3320, 3321}, {8107, 8118},
                                                 {8120, 8124}, {8126, 8131}, {23000, 24999}};

// Takes UTF-8 and converts it itself, so pass plain literals here and not GB texts.
void MenuNotice(const char* utf8) {
  CommandWorld().Notice(Utf8ToGb(utf8));
}

// The person under the pointer at a targeted click, when it is another person than the own.
std::optional<TTargetPerson> ClickedPerson() {
  TCommandWorld& world = CommandWorld();
  const TCommandTarget target = world.HoverTarget();
  // Empty ground, things other than persons and the player's own figure all give no result, and
  // the callers then stop without a notice.
  if (target.kind != TTargetKind::Person || target.person.id == world.OwnPersonId()) return std::nullopt;
  return target.person;
}

// The teaching query, then the master query, for a person.
void SendMasterQuery(int32_t personId) {
  // Without a sender both queries are dropped; they are sent only as a pair, in this order.
  if (qo_MsgSender == nullptr) return;
  qo_MsgSender->SendTeachQuery20(static_cast<uint32_t>(personId));
  qo_MsgSender->SendTeachCmd6(static_cast<uint32_t>(personId));
}

void SendOwnTeachQuery() {
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendTeachQuery20(static_cast<uint32_t>(CommandWorld().OwnPersonId()));
}

// The checks of the warning rows: a school and at least one apprentice.
void WarningRow(int32_t action) {
  // Stored before the list is built, because ShowApprenticeList copies the action into its row
  // handler.
  CommandListState.apprenticeAction = action;
  if (CommandWorld().SchoolId() == 0) return MenuNotice("你没有门派 无法使用此指令");
  if (CommandListWorld().Apprentices().empty()) return MenuNotice("你没有徒弟 无法使用此指令");
  ShowApprenticeList(true);
}

void ExpelRow() {
  CommandListState.apprenticeAction = 1;
  TCommandWorld& world = CommandWorld();
  if (CommandListWorld().Apprentices().empty()) return MenuNotice("你没有徒弟 无法使用此指令");
  // The fame rule binds only players with a school. Without one, even fame 0 lets the list open.
  if (world.SchoolId() != 0 && world.Fame() < kMenuExpelFame) return MenuNotice("名声低于2000不能开除徒弟");
  ShowApprenticeList(true);
}

TDox_Form& SmallMenuList(const char* title, std::initializer_list<const char*> rows) {
  // A null title becomes an empty one, and rows are numbered from 1 in the order given.
  TDox_Form& form = PrepareRecipe({.x = 300,
                                   .y = 200,
                                   .width = 194,
                                   .height = 133,
                                   .frame = "add009",
                                   .title = title != nullptr ? Utf8ToGb(title) : std::string()});
  for (const char* row : rows) form.AddLine(Utf8ToGb(row));
  return form;
}

void ItemRemovalAmount(bool ok, int32_t amount, uint16_t item, int32_t count) {
  // Restored before anything else, so that a cancelled or wrong entry also undoes the limit of 3
  // set by ItemRemovalChoice.
  CommandWorld().SetTextInputLimit(16);
  if (!ok) return;
  // At least one piece must stay: with 5 held, 1 to 4 are accepted and 5 is refused.
  if (amount <= 0 || amount > count - 1) return MenuNotice("请输入正确数量");
  Tqo_MsgSender::Queue(CodeBytes({49, 93}) + Tqo_MsgSender::WordToBytes(item) +
                       Tqo_MsgSender::WordToBytes(static_cast<uint16_t>(amount)));
  if (Dox_Form == nullptr) return;
  // The lines stay but their data goes. ItemRemovalChoice then finds no data for any row and
  // ignores it, so the old counts cannot serve a second removal.
  Dox_Form->DataStrings.clear();
  Dox_Form->DataList1.clear();
  Dox_Form->DataList2.clear();
  Dox_Form->DataList3.clear();
}

}  // namespace

TCommandListWorld& CommandListWorld() {
  static TCommandListsWithoutGame plain;
  if (commandListOverride != nullptr) return *commandListOverride;
  return liveCommandLists != nullptr ? *liveCommandLists : plain;
}

void SetCommandListWorld(TCommandListWorld* world) {
  // Only the pointer is kept. The caller owns the world and must clear it here before destroying
  // it.
  commandListOverride = world;
}

void SetLiveCommandListWorld(TCommandListWorld* world) {
  liveCommandLists = world;
}

// --- The mentor list.

void ShowMentorList() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendStudyCmd15();
  TDox_Form& form = PrepareRecipe({.x = 300,
                                   .y = 200,
                                   .width = 254,
                                   .height = 300,
                                   .frame = "add007",
                                   .title = GB("为人师表"),
                                   .largeTitle = true,
                                   .titleColour = 1397});
  form.TitleTop = 22;
  // The order gives the row numbers 1 to 7 that MentorChoice switches on.
  for (const char* row : {"武功传授", "武功条件", "收徒", "寄警告函", "取消警告", "开除徒弟", "徒弟查询"})
    form.AddLine(Utf8ToGb(row));
  form.OnChoose = &MentorChoice;
  form.ShowInMode(1);
  ApplyListPitch(form, 26, 66);
}

void MentorChoice(int32_t row) {
  TCommandListWorld& lists = CommandListWorld();
  switch (row) {
    case 1:
      SendOwnTeachQuery();
      return lists.OpenTeachingWindow();
    case 2:
      SendOwnTeachQuery();
      return ShowTeachingConditions();
    case 3:
      // Teaching must be set up and the master switch be on before the pointer is armed;
      // TakeApprenticeClicked makes the checks on the person later.
      if (!lists.TeachingSetUp()) return MenuNotice("你已经达到师父的条件 但你还没有设定武功传授");
      if (!lists.MasterSwitchOn()) return MenuNotice("请先打开师徒关系开关");
      return CommandWorld().ArmTarget(6, &TakeApprenticeClicked);
    case 4:
      // Action 2 sends a warning, 3 withdraws it, and ExpelRow uses 1; ShowApprenticeList maps
      // them to their messages.
      return WarningRow(2);
    case 5:
      return WarningRow(3);
    case 6:
      return ExpelRow();
    case 7:
      // Shown for reading only: without a choice no row handler is set.
      return ShowApprenticeList(false);
    default:
      return;
  }
}

void ShowTeachingConditions() {
  TDox_Form& form = PrepareRecipe({.x = 280,
                                   .y = 140,
                                   .width = 295,
                                   .height = 326,
                                   .frame = "cwugon2",
                                   .title = GB("传 授 武 功 学 习 条 件 设 定"),
                                   .titleColour = 2113});
  form.TitleTop = 42;
  std::vector<TTeachableArt> arts;
  for (const TTeachableArt& art : CommandListWorld().TeachableArts()) {
    // The first nameless art ends the list, even when named ones follow, and kMenuTeachableMost
    // caps it. Arts and lines grow together, so row r stands for arts[r - 1].
    if (art.name.empty() || static_cast<int32_t>(arts.size()) >= kMenuTeachableMost) break;
    arts.push_back(art);
    form.AddLine(art.name);
  }
  // The handler owns a copy of the arts, since the local vector is gone by the time a row is
  // chosen.
  form.OnChoose = [arts](int32_t row) {
    if (row < 1 || row > static_cast<int32_t>(arts.size())) return;
    const TTeachableArt& art = arts[static_cast<size_t>(row - 1)];
    // Arts 8001 to 8015 follow the system's conditions and cannot be changed; 8016 would open the
    // window.
    if (art.id >= 8001 && art.id <= 8015) return MenuNotice("基本武功学习条件比照系统设定");
    CommandListWorld().OpenLearnRestriction(art.id, art.name);
  };
  form.ShowInMode(2);
  ApplyListPitch(form, 20, 58);
}

void ShowApprenticeList(bool withChoice) {
  TDox_Form& form = PrepareRecipe({.x = 280,
                                   .y = 140,
                                   .width = 295,
                                   .height = 326,
                                   .frame = "cwugon2",
                                   .title = GB("徒弟名单"),
                                   .titleColour = 2113,
                                   .highlightHover = withChoice});
  form.TitleTop = 42;
  // One snapshot serves both the lines and the handler, so a row still means the name shown if the
  // apprentices change while the list is open.
  const std::vector<TApprenticeEntry> entries = CommandListWorld().Apprentices();
  for (const TApprenticeEntry& entry : entries) form.AddLine(entry.name);
  if (withChoice) {
    // The action is fixed when the list is built; a later change of CommandListState does not
    // alter what this list sends.
    form.OnChoose = [entries, action = CommandListState.apprenticeAction](int32_t row) {
      if (row < 1 || row > static_cast<int32_t>(entries.size()) || qo_MsgSender == nullptr) return;
      // The built messages 153/9..11 carry the chosen apprentice's id.
      const uint32_t id = entries[static_cast<size_t>(row - 1)].id;
      if (action == 1) qo_MsgSender->SendTeachCmd9(id);
      if (action == 2) qo_MsgSender->SendTeachCmd10(id);
      if (action == 3) qo_MsgSender->SendTeachCmd11(id);
    };
  }
  form.ShowInMode(2);
  ApplyListPitch(form, 20, 58);
}

// --- Targeted clicks.

void TakeApprenticeClicked() {
  const std::optional<TTargetPerson> person = ClickedPerson();
  // A person the player directory does not know is left alone.
  if (!person || !person->hasPlayerRecord) return;
  // Someone who is already an apprentice is turned away before the merchant check, and no request
  // is sent.
  for (const TApprenticeEntry& entry : CommandListWorld().Apprentices())
    if (entry.id == static_cast<uint32_t>(person->id)) return MenuNotice("他已经是你的徒弟了");
  if (IsMerchantRank(person->firstRank)) return MenuNotice("商人无法拜师");
  if (qo_MsgSender != nullptr) qo_MsgSender->SendTeachCmd8(static_cast<uint32_t>(person->id));
}

void AskMasterClicked() {
  const std::optional<TTargetPerson> person = ClickedPerson();
  if (!person || !person->hasPlayerRecord) return;
  const int32_t school = CommandWorld().SchoolId();
  // A player without a school may ask anyone; a member may ask only someone of the same school.
  if (school != 0 && person->schoolId != school) return MenuNotice("只能拜同门派的人为师");
  if (qo_MsgSender != nullptr) qo_MsgSender->SendTeachCmd7(static_cast<uint32_t>(person->id));
}

void ShowMasterQueryList() {
  TDox_Form& form = SmallMenuList("请选择", {"直接点选玩家", "输入玩家名字"});
  form.OnChoose = &MasterQueryChoice;
  form.ShowInMode(1);
  ApplyListPitch(form, 30, 56);
}

void MasterQueryChoice(int32_t row) {
  // Row 1 waits for a click on a person, row 2 for a typed name. Both ways end in SendMasterQuery.
  if (row == 1) return CommandWorld().ArmTarget(6, &MasterQueryClicked);
  if (row == 2) CommandWorld().AskText(GB("请输入师父玩家的名字"), &MasterNameEntered);
}

void MasterQueryClicked() {
  const std::optional<TTargetPerson> person = ClickedPerson();
  // Unlike the apprentice and master requests, this query does not need the person to have a
  // player record.
  if (!person) return;
  // Set before the queries go out, so the id is in place when an answer arrives.
  CommandListState.queriedId = person->id;
  SendMasterQuery(person->id);
}

void MasterNameEntered(bool ok, const std::string& name) {
  if (!ok) return;
  TCommandWorld& world = CommandWorld();
  const std::optional<TKnownPlayer> player = world.FindPlayer(name);
  // A name that FindPlayer does not know is reported as not online.
  if (!player) return MenuNotice("此人目前不在线上");
  if (player->id == world.OwnPersonId()) return MenuNotice("不能查询自己");
  CommandListState.queriedId = player->id;
  SendMasterQuery(player->id);
}

void LearnFromMasterClicked() {
  // Cleared first, so that a click on nobody does not leave the person of an earlier click behind.
  CommandListState.learningId = 0;
  const std::optional<TTargetPerson> person = ClickedPerson();
  if (!person || !person->hasPlayerRecord) return;
  TCommandWorld& world = CommandWorld();
  TCommandListWorld& lists = CommandListWorld();
  // Set before the checks, so a refused click leaves this id too. learningPending is set below
  // only after every check has passed.
  CommandListState.learningId = person->id;
  if (person->schoolId != world.SchoolId()) return MenuNotice("只能跟同门派的人学武消点");
  // A trainee may learn only from the own master; others may learn from any member of the same
  // school.
  if (lists.SchoolTrainee() && person->id != lists.OwnMasterId())
    return MenuNotice("你是见习生只能跟师父学武消点");
  if (!CommandInRanges(world.SceneNumber(), kMenuLearningScenes))
    return MenuNotice("必须在家里面或各城镇内景才能向师父学武消点");
  // Walking stops once the place is accepted, even if one of the checks below then ends the
  // request.
  world.StopOwnPerson();
  if (world.Unconsciousness() != 0) return MenuNotice("昏迷中......");
  // An open study window or a team ends the request without a notice.
  if (lists.StudyWindowOpen() || world.InTeam()) return;
  CommandListState.learningPending = true;
  SendMasterQuery(person->id);
}

// --- The other command lists.

void ShowGunLoadingList() {
  TDox_Form& form = PrepareRecipe({.x = 150,
                                   .y = 60,
                                   .width = 500,
                                   .height = 400,
                                   .frame = "ash005",
                                   .title = GB("请选择欲装填枪枝"),
                                   .largeTitle = true,
                                   .titleColour = 1397,
                                   .lineColour = 1344,
                                   .fixedLineLeft = 32});
  form.TitleTop = 18;
  const std::string gap(6, ' ');
  form.Heading1 = GB("枪枝名称") + gap + GB("装弹数量") + gap + GB("目前弹量") + gap + GB("剩余空间");
  form.Heading1Color = 31;
  form.Heading1Left = 32;
  // Kept in the state because GunLoadingChoice is a plain function that captures nothing; it finds
  // the gun there by row.
  CommandListState.guns = CommandListWorld().Guns();
  for (const TGunEntry& gun : CommandListState.guns) {
    // The padding and the 6-blank gaps line the values up below the heading: a name fills at least
    // 16 characters, the first two numbers at least 8 each.
    form.AddLine(Format("%-16s", CommandWorld().ItemName(gun.item).c_str()) + gap +
                 Format("%-8d", int{gun.capacity}) + gap + Format("%-8d", int{gun.remainingBullets}) + gap +
                 Format("%d", int{gun.freeBullets}));
  }
  form.OnChoose = &GunLoadingChoice;
  form.ShowInMode(2);
  ApplyListPitch(form, 21, 0);
}

void GunLoadingChoice(int32_t row) {
  const std::vector<TGunEntry>& guns = CommandListState.guns;
  if (row < 1 || row > static_cast<int32_t>(guns.size())) return;
  const TGunEntry& gun = guns[static_cast<size_t>(row - 1)];
  // Refused only when there is nothing to load and nothing to take out. A gun that still holds
  // bullets opens even if the player carries none.
  if (!CommandWorld().HoldsItem(kMenuBulletItem) && gun.remainingBullets == 0)
    return MenuNotice("你身上没有子弹可装填, 这把枪也没有子弹可取出");
  // The window gets the row number and not the gun, so the row must be understood in the order
  // Guns() returned.
  CommandListWorld().OpenGunLoading(row);
}

void ShowPorterList() {
  TDox_Form& form = SmallMenuList("请选择要存放的方式", {"1.存放钱庄", "2.存放保险箱"});
  // The spar choice's look: the lines in 0x0841 from left 25.
  form.LineColor = 0x0841;
  form.FixedLineLeft = 25;
  form.OnChoose = &PorterChoice;
  form.ShowInMode(1);
  ApplyListPitch(form, 30, 56);
}

void PorterChoice(int32_t row) {
  TCommandListWorld& lists = CommandListWorld();
  // The safe box is checked before the target is stored, so a refusal keeps the earlier
  // porterTarget.
  if (row == 2 && !lists.HasSafeBox()) return MenuNotice("你没有保险箱");
  if (row != 1 && row != 2) return;
  CommandListState.porterTarget = row;
  lists.OpenPorterStorage(row);
}

void ShowInlayList() {
  TDox_Form& form = PrepareRecipe({.x = 280,
                                   .y = 120,
                                   .width = 238,
                                   .height = 130,
                                   .frame = "add005",
                                   .title = GB("镶嵌强化"),
                                   .largeTitle = true,
                                   .titleColour = 2113});
  form.TitleTop = 30;
  AddRows(form, {GB("武防镶嵌"), GB("石头强化")});
  form.OnChoose = &InlayChoice;
  form.ShowInMode(1);
  ApplyListPitch(form, 30, 75);
}

void InlayChoice(int32_t row) {
  // Row 1 opens kind 3 and row 2 opens kind 4; other rows do nothing.
  if (row == 1 || row == 2) CommandListWorld().OpenInlay(row == 1 ? 3 : 4);
}

void ShowFactionList() {
  // Only a faction leader gets the list.
  if (!CommandWorld().LeadsSchool()) return;
  TDox_Form& form = PrepareRecipe({.x = 280,
                                   .y = 140,
                                   .width = 295,
                                   .height = 326,
                                   .frame = "cwugon2",
                                   .title = GB("自创门派名单"),
                                   .titleColour = 2113});
  std::vector<uint32_t> leaders;
  for (const TFactionEntry& faction : CommandListWorld().Factions()) {
    // Factions with ids up to 100 are left out, which is why the leaders are collected beside the
    // lines. With ids 5, 101 and 102, row 1 means faction 101.
    if (faction.id <= 100) continue;
    form.AddLine(faction.name);
    leaders.push_back(faction.leaderId);
  }
  form.OnChoose = [leaders](int32_t row) {
    if (row < 1 || row > static_cast<int32_t>(leaders.size())) return;
    const uint32_t leader = leaders[static_cast<size_t>(row - 1)];
    // The player's own faction is in the list too, but choosing it only brings a notice.
    if (leader == static_cast<uint32_t>(CommandWorld().OwnPersonId())) return MenuNotice("别闹了！");
    if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd58(leader);
  };
  form.ShowInMode(2);
}

void ShowItemRemovalList() {
  TDox_Form& form = PrepareRecipe({.x = 200,
                                   .y = 50,
                                   .width = 500,
                                   .height = 399,
                                   .frame = "clrball3",
                                   .title = GB("物品消除"),
                                   .largeTitle = true,
                                   .titleColour = 0xF800});
  form.TitleTop = 18;
  // Every item adds a line, its name, count and number together; ItemRemovalChoice reads the three
  // data lists with one index.
  for (const TRemovableItem& entry : CommandListWorld().RemovableItems()) {
    const std::string name = CommandWorld().ItemName(entry.item);
    form.AddLine(Format("%-16s", name.c_str()) + std::string(6, ' ') + GB("5点/1个") + std::string(16, ' ') +
                 Format("%d", entry.count));
    form.DataStrings.push_back(name);
    form.DataList1.push_back(entry.count);
    form.DataList2.push_back(entry.item);
  }
  form.OnChoose = &ItemRemovalChoice;
  form.ShowInMode(2);
  ApplyListPitch(form, 21, 0);
}

void ItemRemovalChoice(int32_t row) {
  if (Dox_Form == nullptr) return;
  TDox_Form& form = *Dox_Form;
  // The data lists are checked instead of the lines, since a removal empties them while the lines
  // remain.
  if (row < 1 || row > static_cast<int32_t>(form.DataList1.size()) ||
      row > static_cast<int32_t>(form.DataList2.size()) ||
      row > static_cast<int32_t>(form.DataStrings.size()))
    return;
  const auto index = static_cast<size_t>(row - 1);
  const int32_t count = form.DataList1[index];
  // One piece has to stay, so a single piece cannot be removed at all.
  if (count <= 1) return MenuNotice("身上物品数量不可小于1");
  form.Value1 = row;
  const auto item = static_cast<uint16_t>(form.DataList2[index]);
  TCommandWorld& world = CommandWorld();
  // Three characters are enough room for the amount; ItemRemovalAmount sets the limit back to 16
  // when the question ends.
  world.SetTextInputLimit(3);
  // With 5 held the question offers 1..4. Item and count are copied into the answer, so it does
  // not depend on the form still holding them.
  world.AskNumber(GB("确定选择「") + form.DataStrings[index] + GB("」？    ") + GB("请输入数量 1..") +
                      Format("%d", count - 1),
                  0, [item, count](bool ok, int32_t amount) { ItemRemovalAmount(ok, amount, item, count); });
}
