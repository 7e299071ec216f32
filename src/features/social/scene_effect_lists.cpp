// The answers of the scene effects' lists and the confession board's lists, registered under the names
// the scene's lists carry.
#include "features/social/scene_effect_lists.h"

#include <algorithm>

#include "actors/directories/org_manager.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "features/commerce/composition_form.h"
#include "features/social/mail_windows.h"
#include "hud/list_form.h"
#include "hud/special_lists.h"
#include "hud/standard_dialogs.h"
#include "hud/valent_note_pop.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "services/sea_services.h"
#include "services/special_services.h"
#include "services/ticker.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/picture_scroll_bar.h"

// Turns the row picked in one of the scene's lists into a message, a window or a ticker line.
// InstallSceneEffectAnswers ties the handlers to their list names, and facts such as money, items
// and rank come from SceneListWorld, which SetSceneListWorld can replace. The confession menu
// leads further: it shows the ranking or the cheer list out of ConfessionBoard, and a row picked
// in the cheer list opens a question whose answer sends the message. Both lists are built in one
// shared list form.
TConfessionBoard ConfessionBoard;

namespace {

TSceneListWorld* sceneWorldOverride = nullptr;

constexpr int32_t kSceneHallPostsMost = 7;
constexpr uint16_t kSceneConfessionItem = 37280;
constexpr uint16_t kSceneConfessionBarred = 64588;
constexpr uint16_t kSceneCheerItem = 64589;
constexpr uint16_t kScenePillBase = 37308;
constexpr size_t kScenePieceBytes = 25;
// Both limits are compared with >, so 100000 is the least that lets a confession be written and
// 10000 the least that covers the fee.
constexpr int64_t kSceneConfessionMoney = 99999;
constexpr int64_t kSceneFee = 9999;

int64_t SceneFact(TOwnFact fact, int32_t arg = 0) {
  return SpecialFunctionServices != nullptr ? SpecialFunctionServices->OwnFact(fact, arg) : 0;
}

void SceneQueue(std::initializer_list<uint8_t> bytes) {
  Tqo_MsgSender::Queue(CodeBytes(bytes));
}

void SceneMailRead(uint8_t choice) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendMailReadCmd(choice);
}

// A name padded with blanks to `width` bytes (longer names stay whole).
std::string ScenePadded(const std::string& text, size_t width) {
  // Widths count bytes. A GB name of three Chinese characters has 6, so at width 12 it gets 6
  // blanks and the next column starts at byte 12.
  std::string padded = text;
  if (padded.size() < width) padded.resize(width, ' ');
  return padded;
}

// The ranking or cheer list's window: made first when missing, then reset with the board's look.
TDox_Form& BoardListForm(int32_t left, const char* title) {
  TDox_Form& form = ListForm();
  form.Reset();
  form.FramePicture = "cwugon2";
  form.SetBounds(left, 140, 295, 280);
  form.Title = Utf8ToGb(title);
  form.TitleColor = 1344;
  form.LargeTitle = true;
  form.TitleTop = 30;
  form.LineColor = 31;
  form.FixedLineLeft = 40;
  form.Heading1 = GB("告白者") + std::string(6, ' ') + GB("对象") + std::string(6, ' ') + GB("人气");
  form.Heading1Color = 2113;
  form.Heading1Left = 40;
  if (form.ScrollBar != nullptr) form.ScrollBar->SetBounds(272, 70, 15, 230);
  return form;
}

void ShowBoardList(TDox_Form& form) {
  form.ShowInMode(2);
  ApplyListPitch(form, 20, 0);
}

void DeleteConfessionAnswer(bool ok, int32_t /*tag*/) {
  if (!ok) return;
  // Money is tested when the player confirms, not when the question opens, as it may have changed
  // in between.
  if (SceneListWorld().Money() > kSceneFee) return SceneMailRead(4);
  PostTicker(GB("身上金钱不足。"));
}

// The tag carries the person id that CheerChoice put in the question. Item and money are tested
// only now, and a yes leaves as 49/170/5 with the id in four bytes.
void CheerAnswer(bool ok, int32_t personId) {
  if (!ok) return;
  TSceneListWorld& world = SceneListWorld();
  if (world.ItemCount(kSceneCheerItem) <= 0) return PostTicker(GB("您今日已经加油过了。"));
  if (world.Money() <= kSceneFee) return PostTicker(GB("身上金钱不足"));
  Tqo_MsgSender::Queue(CodeBytes({49, 170, 5}) +
                       Tqo_MsgSender::DWordToBytes(static_cast<uint32_t>(personId)));
}

// Refuses on the first failing test: a full board (999 records), an own record already there, then
// the needed item, the barring item and the money. Passing them only opens the letter; nothing is
// sent from here.
void PostConfession() {
  TSceneListWorld& world = SceneListWorld();
  const std::vector<TCheerRecord>& cheers = ConfessionBoard.cheers;
  if (cheers.size() >= 999) return PostTicker(GB("『告白名额已满，请等待有空的名额，再告白。』"));
  const auto own = static_cast<uint32_t>(world.OwnPersonId());
  if (std::any_of(cheers.begin(), cheers.end(), [own](const TCheerRecord& r) { return r.personId == own; }))
    return PostTicker(GB("您已经告白过了"));
  if (world.ItemCount(kSceneConfessionItem) <= 0 || world.ItemCount(kSceneConfessionBarred) > 0 ||
      world.Money() <= kSceneConfessionMoney)
    return PostTicker(GB("您的条件不符合，请参考月老的刊登告白教学。"));
  world.OpenConfessionMail();
}

}  // namespace

void ClearConfessionBoard() {
  ConfessionBoard = {};
}

// --- The live world.

int32_t TSceneListWorld::OwnPersonId() {
  return static_cast<int32_t>(SceneFact(TOwnFact::PersonId));
}

bool TSceneListWorld::OwnsSeaHall() {
  return SceneFact(TOwnFact::SeaHallOwned) != 0;
}

// Needs both hall ownership and the own id in one of the organisation's first seven posts. A
// missing manager, role or organisation means no.
bool TSceneListWorld::SeaHallOfficer() {
  if (qo_OrgManager == nullptr || qo_Role == nullptr || !OwnsSeaHall()) return false;
  const Tqo_Organization* org = qo_OrgManager->FindOrganization(qo_Role->GetOrgId());
  if (org == nullptr) return false;
  const int32_t own = OwnPersonId();
  for (int32_t post = 0; post < kSceneHallPostsMost; ++post)
    if (org->Posts[static_cast<size_t>(post)].memberId == own) return true;
  return false;
}

int32_t TSceneListWorld::OrgRank() {
  return static_cast<int32_t>(SceneFact(TOwnFact::OrgRank));
}

bool TSceneListWorld::GhostShip() {
  return SeaServices != nullptr && SeaServices->CurrentShipIsKind7();
}

int32_t TSceneListWorld::ItemCount(uint16_t item) {
  return static_cast<int32_t>(SceneFact(TOwnFact::ItemCount, item));
}

// Without an own role this is 0, so the money tests above refuse.
int64_t TSceneListWorld::Money() {
  return qo_Role != nullptr ? int64_t{qo_Role->Money} : 0;
}

void TSceneListWorld::SetCursorKind(int32_t kind) {
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(kind);
}

void TSceneListWorld::OpenComposition(int32_t tool) {
  OpenCompositionForm(tool);
}

void TSceneListWorld::OpenInlay(int32_t kind) {
  if (SpecialFunctionServices != nullptr)
    SpecialFunctionServices->OpenFeatureWindow(TFeatureWindow::Inlay, {kind});
}

void TSceneListWorld::OpenSacredBeastFeeding() {
  if (SeaServices != nullptr) SeaServices->OpenSacredBeastFeeding();
}

void TSceneListWorld::OpenRewardFeeding() {
  if (SeaServices != nullptr) SeaServices->OpenRewardFeeding();
}

void TSceneListWorld::OpenConfessionMail() {
  OpenConfessionWriteMailWindow();
}

TSceneListWorld& SceneListWorld() {
  static TSceneListWorld live;
  return sceneWorldOverride != nullptr ? *sceneWorldOverride : live;
}

// The caller keeps ownership and must leave the object alive until another world or null is set;
// null brings the live one back.
void SetSceneListWorld(TSceneListWorld* world) {
  sceneWorldOverride = world;
}

// --- The answers.

void SeaHallMenuChoice(int32_t row) {
  TSceneListWorld& world = SceneListWorld();
  switch (row) {
    case 1:
      if (!world.SeaHallOfficer()) return PostTicker(GB("组织位阶不够"));
      if (qo_MsgSender != nullptr) qo_MsgSender->SendHallCmd(2, {});
      return;
    case 2:
      return world.OpenComposition(99);
    case 3:
      world.OpenSacredBeastFeeding();
      if (qo_MsgSender != nullptr) qo_MsgSender->SendHallCmd(4, {});
      return;
    case 4:
      if (world.OrgRank() != 1) return PostTicker(GB("您不是帮主,无法使用此指令"));
      return world.OpenRewardFeeding();
    default:
      return;
  }
}

void HallWarSideChoice(int32_t row) {
  TSceneListWorld& world = SceneListWorld();
  // Row 1 joins the attackers, which the hall's own organisation and a ghost ship may not do. The
  // row is not the value sent: row 1 sends 2 and row 2 sends 1.
  if (row == 1) {
    if (world.OwnsSeaHall()) return PostTicker(GB("总坛组织人员 无法加入攻方"));
    if (world.GhostShip()) return PostTicker(GB("幽灵快艇不能参战"));
    if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd70_71(71, 2);
  } else if (row == 2) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd70_71(71, 1);
  }
}

void HeavenWeaponChoice(int32_t row) {
  TSceneListWorld& world = SceneListWorld();
  if (row == 1) {
    world.SetCursorKind(0);
    world.OpenComposition(201);
  } else if (row == 2) {
    world.OpenInlay(2);
  }
}

void ElixirChoice(int32_t row) {
  if (row >= 1 && row <= 5) SceneQueue({49, 175, 1, static_cast<uint8_t>(row)});
}

void ElixirConvertChoice(int32_t row) {
  const int32_t carried = Dox_Form != nullptr ? Dox_Form->Value1 : 0;
  // Rows from the carried pill's place on stand one pill further; with none carried (0) no row shifts.
  const int32_t pill = carried >= 1 && row >= carried ? row + 1 : row;
  // With pill 3 carried, rows 1 and 2 stay pills 1 and 2, rows 3 and 4 become 4 and 5, and row 5
  // becomes 6 and is ignored. With none carried, row 5 is pill 5.
  if (row < 1 || pill > 5) return;
  // Pills 1 to 5 are items 37309 to 37313; one already held ends the choice without a message.
  if (SceneListWorld().ItemCount(static_cast<uint16_t>(kScenePillBase + pill)) > 0) return;
  SceneQueue({49, 175, 7, static_cast<uint8_t>(pill)});
}

void TokenQueryChoice(int32_t row) {
  if (row >= 1 && row <= 2) SceneQueue({49, 189, static_cast<uint8_t>(row)});
}

void ConfessionMenuChoice(int32_t row) {
  // The menu closes first because the ranking and the cheer list are built in the same form.
  if (Dox_Form != nullptr && Dox_Form->Showing) Dox_Form->CloseList();
  switch (row) {
    case 1:
      SceneMailRead(1);
      if (!ConfessionBoard.rankingPresent) return PostTicker(GB("目前没有任何告白"));
      return ShowConfessionRanking();
    case 2:
      return PostConfession();
    case 3:
      SceneMailRead(3);
      if (ConfessionBoard.cheers.empty()) return PostTicker(GB("目前没有任何告白"));
      return ShowCheerList();
    case 4:
      if (Dox_OKCancelForm != nullptr)
        Dox_OKCancelForm->AskWithCountdown(0, GB("确定要删除告白？ 需要手续费1万两。"),
                                           &DeleteConfessionAnswer, 0);
      return;
    default:
      return;
  }
}

void ShowConfessionRanking() {
  TDox_Form& form = BoardListForm(170, "告白排行榜");
  const auto& ranking = ConfessionBoard.ranking;
  for (size_t i = 0; i < ranking.size() && i < TConfessionBoard::kRankingMost; ++i) {
    const TConfessionRecord& r = ranking[i];
    // Id 0 marks the end, not a hole: later records are not shown. Stopping rather than skipping
    // also keeps line and record numbers equal, which ConfessionRankingHover relies on.
    if (r.personId == 0) break;
    form.AddLine(ScenePadded(r.confessor, 12) + ScenePadded(r.target, 11) +
                 Format("%u", unsigned{r.popularity}));
  }
  form.OnHover = &ConfessionRankingHover;
  ShowBoardList(form);
}

void ShowCheerList() {
  TDox_Form& form = BoardListForm(230, "告白名单");
  const auto& cheers = ConfessionBoard.cheers;
  for (size_t i = 0; i < cheers.size() && i < TConfessionBoard::kCheerMost; ++i) {
    const TCheerRecord& r = cheers[i];
    if (r.personId == 0) break;
    form.AddLine(ScenePadded(r.confessor, 12) + ScenePadded(r.target, 11) +
                 Format("%u", unsigned{r.popularity}));
  }
  form.OnChoose = &CheerChoice;
  ShowBoardList(form);
}

// Cuts GB text into pieces of about 25 bytes without splitting a character: a byte of 0x80 or more
// takes the next one along. A piece can thus reach 26 bytes; 30 Chinese characters (60 bytes) give
// 26, 26 and 8.
std::vector<std::string> ConfessionPieces(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && end - start < kScenePieceBytes)
      end += static_cast<uint8_t>(text[end]) >= 0x80 ? 2 : 1;
    // A lead byte at the very end of the text steps one past it; this brings the end back.
    end = std::min(end, text.size());
    pieces.push_back(text.substr(start, end - start));
    start = end;
  }
  return pieces;
}

void ConfessionRankingHover(int32_t index) {
  if (Dox_Form == nullptr || Dox_Form->NotePop == nullptr) return;
  TValentNotePop& pop = *Dox_Form->NotePop;
  const auto& ranking = ConfessionBoard.ranking;
  // The index counts from 0, unlike the row in CheerChoice. The board can change while the list is
  // open, so its present size is tested too.
  if (index < 0 || index >= static_cast<int32_t>(TConfessionBoard::kRankingMost) ||
      index >= static_cast<int32_t>(ranking.size())) {
    pop.SetVisible(false);
    return;
  }
  const TConfessionRecord& r = ranking[static_cast<size_t>(index)];
  pop.Lines.clear();
  if (r.personId != 0) {
    pop.Lines.push_back({});
    pop.Lines.push_back(GB("告白者：") + r.confessor);
    pop.Lines.push_back(GB("对象 ： ") + r.target);
    pop.Lines.push_back(GB("标题：") + r.title);
    const std::vector<std::string> content = ConfessionPieces(r.content);
    // Only the first piece carries the label; empty content gives no piece and so no line.
    for (size_t i = 0; i < content.size(); ++i)
      pop.Lines.push_back(i == 0 ? GB("内容：") + content[i] : content[i]);
    pop.Lines.push_back({});
    if (!r.reply.empty()) {
      pop.Lines.push_back(r.target + GB(" 的回覆："));
      for (const std::string& piece : ConfessionPieces(r.reply)) pop.Lines.push_back(piece);
    }
  }
  pop.SetItemCount(static_cast<int32_t>(pop.Lines.size()));
  pop.PopUpAt(460, 150);
}

void CheerChoice(int32_t row) {
  const auto& cheers = ConfessionBoard.cheers;
  if (row < 1 || row > static_cast<int32_t>(cheers.size())) return;
  const TCheerRecord& r = cheers[static_cast<size_t>(row - 1)];
  if (r.personId == 0 || r.confessor.empty()) return;
  // The id passes through the dialog's signed tag and CheerAnswer turns it back to unsigned, so
  // large ids survive. The list closes below even when there is no dialog to ask.
  if (Dox_OKCancelForm != nullptr)
    Dox_OKCancelForm->AskWithCountdown(static_cast<int32_t>(r.personId),
                                       GB("确定要为") + r.confessor + GB("加油？") + GB("需要手续费1万两"),
                                       &CheerAnswer, 0);
  if (Dox_Form != nullptr && Dox_Form->Showing) Dox_Form->CloseList();
}

// The strings are the keys by which the lists find their answers, so a spelling may change only
// together with the list that carries it.
void InstallSceneEffectAnswers() {
  SetSpecialListAnswer("OnSeaHallMenuChoice", &SeaHallMenuChoice);
  SetSpecialListAnswer("OnHallWarSideChoice", &HallWarSideChoice);
  SetSpecialListAnswer("OnHeavenWeaponChoice", &HeavenWeaponChoice);
  SetSpecialListAnswer("OnElixirChoice", &ElixirChoice);
  SetSpecialListAnswer("OnElixirConvertChoice", &ElixirConvertChoice);
  SetSpecialListAnswer("OnTokenQueryChoice", &TokenQueryChoice);
  SetSpecialListAnswer("OnConfessionMenuChoice", &ConfessionMenuChoice);
}
