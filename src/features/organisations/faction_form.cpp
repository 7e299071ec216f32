// The faction command window: its tabs and command buttons, the gate every command passes, the founding
// checks, the command table and the answers of its follow-up questions.
#include "features/organisations/faction_form.h"

#include <algorithm>

#include "actors/directories/faction_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/jail_scenes.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/language.h"
#include "common/message_fields.h"
#include "hud/bird_button.h"
#include "hud/command_menu.h"
#include "hud/dialog_buttons.h"
#include "hud/lookup_input.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "platform/colours16.h"
#include "services/gm_tool_services.h"
#include "services/list_window_services.h"
#include "services/shell_services.h"
#include "services/ticker.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Runs the faction command window, from a click on a caption to the request that goes to the
// server. MouseDown turns a screen point into a tab or a command code (tab × 100 + slot);
// RunCommand gathers a fresh TFactionFacts, RunCommandWith applies the gate, and RunTableCommand
// sends a request or asks a question. Questions are answered later through the global pointer, so
// the window is hidden, not closed, while an answer still needs it. CloseWindow works once per
// window. RememberedFactionTab outlives the window and carries the tab to the next opening and to
// the status reply.
TDox_MyFactionForm* Dox_MyFactionForm = nullptr;
// Written when the window closes, when a command runs and on a click outside the tab captions.
// Choosing a tab alone changes only currentTab.
uint8_t RememberedFactionTab = TDox_MyFactionForm::kLeaderTab;

namespace {

// The constant is there for its initialiser, which enters the class name in the window factory at
// start-up. A window made this way is not stored in Dox_MyFactionForm; only
// OpenFactionCommandWindow does that.
const bool kFactionFormRegistered =
    RegisterWindowFactory("TDox_MyFactionForm", []() -> Tqo_GrBasic* { return new TDox_MyFactionForm; });

// The lowest faction id that counts as founded by a player: the gate turns away 98 and lets 99
// pass.
constexpr uint16_t kFirstFoundedFaction = 99;
// Left edges of the two button columns, relative to the window. The caption box starts 12 further
// right, so captions begin at x 58 and 169.
constexpr int32_t kFactionCaptionColumns[2] = {46, 157};
constexpr int32_t kFactionButtonTop = 95;
// Distance from one button row to the next. The longest tab has 13 commands and so seven rows; the
// last starts at 95 + 6 × 35 = 305 and ends at 329, inside the window's 400.
constexpr int32_t kFactionRowPitch = 35;
constexpr int32_t kFactionCaptionLeft = 12;  // the caption box from the button's corner
constexpr int32_t kFactionCaptionTop = 5;
constexpr int32_t kFactionCaptionWidth = 64;
constexpr int32_t kFactionCaptionHeight = 16;
constexpr int32_t kFactionTabTop = 65;
constexpr int32_t kFactionTabHeight = 16;
// Caption areas relative to the window, used both for hit testing and for the drawing position and
// width. The drawn top and height come from kFactionTabTop and kFactionTabHeight, so a change here
// must be made there too.
constexpr TRect kFactionTabAreas[3] = {{45, 65, 77, 81}, {115, 65, 163, 81}, {192, 65, 256, 81}};
constexpr const char* kFactionTabCaptions[3] = {"掌门", "师兄姊", "门派人员"};
constexpr TRect kFactionButtonFrame = {0, 0, 88, 24};
// The lit look lies to the right of the plain one in the same picture, with the same size of 88 ×
// 24.
constexpr TRect kFactionButtonLitFrame = {89, 0, 177, 24};

// Basic skill positions of the founding checks.
constexpr size_t kFactionInnerSkill = 5;
constexpr size_t kFactionDodgeSkill = 12;
constexpr size_t kFactionParrySkill = 13;

// Sub-codes of message 161.
enum : uint8_t {
  kFactionSubRules = 8,
  kFactionSubStatus = 9,
  kFactionSubMembers = 10,
  kFactionSubDonate = 16,
  kFactionSubDepose = 21,
  kFactionSubPoints = 22,
  kFactionSubPardon = 23,
  kFactionSubJournal = 24,
  kFactionSubNominate = 27,
  kFactionSubNominationVotes = 28,
  kFactionSubFormalJoin = 29,
  kFactionSubFound = 31,
  kFactionSubFoundingEnded = 33,
  kFactionSubWarnings = 34,
  kFactionSubMemberList = 36,
  kFactionSubClearOut = 37,
};
constexpr char kFactionListCartCode = 41;  // message 153's member list of commands 111 and 112

struct TFactionCommand {
  int32_t code;
  const char* caption;
};
// Captions by code. The hundreds digit is the tab and the rest the slot, counted from 1 without
// gaps, because CommandAt and DrawCommand compute codes from slots. A command added here also
// needs the count in FactionTabCommands raised and a branch in RunTableCommand.
constexpr TFactionCommand kFactionCommands[] = {
    {101, "开山立派"}, {102, "门派规范"}, {103, "清理门户"}, {104, "掌门让位"}, {105, "权责分配"},
    {106, "门派点数"}, {107, "门派成员"}, {108, "寄警告函"}, {109, "取消警告"}, {110, "门派记事"},
    {111, "门人师承"}, {112, "开除见习"}, {113, "确定并派"}, {201, "位阶封号"}, {202, "门派发信"},
    {203, "门派特赦"}, {204, "物品管理"}, {301, "门派状况"}, {302, "门派规范"}, {303, "门派捐款"},
    {304, "门派物品"}, {305, "掌门罢免"}, {306, "掌门推举"}, {307, "门派记事"}, {308, "查推举票"},
    {309, "正式入派"}, {310, "警告名单"}, {311, "并派投票"},
};

// The founding checks in their order: the first that fails gives its notice.
struct TFactionFoundingCheck {
  // A plain function pointer: the lambdas below capture nothing, which lets them convert to it and
  // keeps the table constexpr.
  bool (*passes)(const TFactionFacts& facts);
  // Held as UTF-8 and converted to GB only when it is posted.
  const char* notice;
};
// The online time is counted in units of 75 seconds and must reach 500 whole hours: 24000 units ×
// 75 / 3600 = 500 passes, while 23999 units divide down to 499 and fail. The product is taken in
// 64 bits because a large counter times 75 would overflow an int32_t.
constexpr TFactionFoundingCheck kFactionFoundingChecks[] = {
    {[](const TFactionFacts& f) { return f.founded == 0; }, "你已经开创过门派了喔"},
    {[](const TFactionFacts& f) { return static_cast<int64_t>(f.onlineUnits) * 75 / 3600 >= 500; },
     "你在线时间还不够喔！"},
    {[](const TFactionFacts& f) { return f.factionId == 0; }, "你已经有门派或师承了！"},
    {[](const TFactionFacts& f) { return f.fame >= 3000; }, "名声不足"},
    {[](const TFactionFacts& f) { return f.worldExperience >= 3000; }, "江湖历练不足"},
    {[](const TFactionFacts& f) { return f.combatExperience >= 8000000; }, "实战经验不足"},
    {[](const TFactionFacts& f) { return f.innerLevel >= 80; }, "基本内功等级不足"},
    {[](const TFactionFacts& f) { return f.dodgeLevel >= 80; }, "闪躲踪跃等级不足"},
    {[](const TFactionFacts& f) { return f.parryLevel >= 80; }, "拆招卸力等级不足"},
    {[](const TFactionFacts& f) { return f.selfMadeArt; }, "创立门派至少需自创一套武功"},
    {[](const TFactionFacts& f) { return f.money >= TDox_MyFactionForm::kFoundingCost; },
     "门派设立金需500万"},
    {[](const TFactionFacts& f) { return f.apprentices >= 10; }, "徒弟人数不足"},
    {[](const TFactionFacts& f) { return f.apprenticeSupport >= 150; }, "徒弟支持度不足"},
};

// Without a message sender the request is dropped silently, so callers need no check of their own.
void SendFactionRequest(uint8_t subCode, const std::string& fields = std::string()) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(subCode, fields);
}

// Notes which command the next member list is for. Several commands send the same list request, so
// this number is what tells them apart; it is set before the request goes out.
void SetPendingFactionList(uint8_t command) {
  if (qo_CommandForm != nullptr) qo_CommandForm->schoolMode = command;
}

void ShowFactionItemList() {
  if (ListWindowServices != nullptr) ListWindowServices->ShowServerChoiceList(255, 106, std::string());
}

// The own faction's record, null when the directory lacks it.
const Tqo_Faction* OwnFactionRecord(uint16_t factionId) {
  // Callers must expect null: a missing directory and an unknown faction look the same to them.
  return qo_FactionManager != nullptr ? qo_FactionManager->FindFaction(factionId) : nullptr;
}

// The founding countdown's answer, whatever it is: the founding has ended; the box goes and its buttons
// are shown again for the next caller.
void FactionFoundingCountdownEnded(bool /*ok*/, int32_t /*tag*/) {
  // Sent before the box is looked at, so the server is told even when the box no longer exists.
  SendFactionRequest(kFactionSubFoundingEnded);
  if (Dox_OKCancelForm == nullptr) return;
  Dox_OKCancelForm->SetVisible(false);
  // StartFounding hid both buttons, and this is where that is undone.
  Dox_OKCancelForm->okButton->SetVisible(true);
  Dox_OKCancelForm->cancelButton->SetVisible(true);
}

// The sect-wide letter's question answered: OK opens the write-mail window for every faction member.
void FactionSectMailAnswered(bool ok, int32_t /*tag*/) {
  // Cancel needs no clean-up, as command 202 closed the faction window before asking.
  if (!ok) return;
  if (GmToolServices != nullptr) GmToolServices->OpenSectMailWindow();
  if (qo_BirdButton != nullptr) qo_BirdButton->mailWindowState = Tqo_BirdButton::kMailBeingWritten;
}

}  // namespace

// Collects everything the gate and the founding checks read, so that they work on one snapshot.
// Each source may be missing and then leaves its fields at zero or false. The own person comes
// first, because the leader, officer and record lookups need the faction id and own id found
// there.
TFactionFacts CurrentFactionFacts() {
  TFactionFacts facts;
  if (const Tqo_Man* own = OwnPersonOrNull()) {
    facts.ownId = own->Id();
    facts.scene = own->SceneId;
    if (const Tqo_Player* player = own->Player()) facts.factionId = player->FactionId;
  }
  if (qo_FactionManager != nullptr) {
    facts.leader = qo_FactionManager->IsLeader(facts.factionId, facts.ownId);
    // Ranks count from 1 and the array from 0. Rank 1 lands in officer[0], which the gate reads
    // for command 201, and rank 4 in officer[3] for command 204.
    for (int32_t rank = 1; rank <= 4; ++rank) {
      facts.officer[static_cast<size_t>(rank - 1)] =
          qo_FactionManager->IsOfficer(facts.factionId, facts.ownId, rank);
    }
    facts.probationer = qo_FactionManager->OwnSchoolState[0];
    facts.founded = qo_FactionManager->OwnSchoolState[1];
  }
  // factionListed separates a missing record from a record whose leader place is empty; leaderId
  // is 0 in both cases. Commands 306 and 308 depend on the difference.
  if (const Tqo_Faction* record = OwnFactionRecord(facts.factionId)) {
    facts.factionListed = true;
    facts.leaderId = record->LeaderId;
  }
  if (ShellServices != nullptr) facts.onlineUnits = ShellServices->OnlineTimeUnits();
  if (const Tqo_Role* role = qo_Role) {
    facts.fame = role->Fame;
    facts.worldExperience = role->WorldExperience;
    facts.combatExperience = role->TotalCombatExperience();
    facts.innerLevel = role->BasicSkills[kFactionInnerSkill].level;
    facts.dodgeLevel = role->BasicSkills[kFactionDodgeSkill].level;
    facts.parryLevel = role->BasicSkills[kFactionParrySkill].level;
    facts.selfMadeArt = role->HasSelfMadeArt();
    facts.apprentices = role->CountApprentices();
    facts.apprenticeSupport = role->OwnFactionByte;
    facts.money = role->Money;
    // Any nonzero value counts as an open vote.
    facts.mergeVoteOpen = role->SectMergePending != 0;
  }
  return facts;
}

std::string FactionCommandCaption(int32_t code) {
  for (const TFactionCommand& command : kFactionCommands) {
    if (command.code == code) return Utf8ToGb(command.caption);
  }
  return std::string();
}

// These counts limit both drawing and hit testing. They must agree with the codes in
// kFactionCommands: a count too high would show a button without a caption, one too low would
// leave the last command out of reach.
int32_t FactionTabCommands(int32_t tab) {
  switch (tab) {
    case TDox_MyFactionForm::kLeaderTab:
      return 13;
    case TDox_MyFactionForm::kOfficerTab:
      return 4;
    case TDox_MyFactionForm::kMemberTab:
      return 11;
    default:
      return 0;
  }
}

// Sets up a window without border or title bar and looks up its pictures once. It neither
// registers nor shows the window; OpenFactionCommandWindow does that afterwards.
TDox_MyFactionForm::TDox_MyFactionForm() {
  SetBorder(0);
  titleHeight = 0;
  SetBounds(275, 65, 300, 400);
  backgroundPicture = FindInterfacePictureId("ash004");
  buttonPicture = FindInterfacePictureId("myteam06");
  tabPicture = FindInterfacePictureId("Life01");
  closeBox = new Tqo_CloseButton(this);
  closeBox->ownerClosesItself = true;
  closeBox->SetBounds(270, 10, 16, 16);
  closeBox->pictureId = FindInterfacePictureId("cls002");
  // Closing runs through CloseWindow so that the tab is remembered. The handler may hold this,
  // since the button is a child of the window and does not outlive it.
  closeBox->onPress = [this](TObject*, TShiftState, int32_t) { CloseWindow(); };
}

TDox_MyFactionForm::~TDox_MyFactionForm() {
  // The comparison matters because the window factory can make a further instance; destroying that
  // one must not clear the pointer to the open window.
  if (Dox_MyFactionForm == this) Dox_MyFactionForm = nullptr;
}

// The tab is restored before the window appears, so the first picture already shows the remembered
// one.
void TDox_MyFactionForm::ShowWindow() {
  currentTab = RememberedFactionTab;
  ShowOpenedWindow(this);
}

void TDox_MyFactionForm::CloseWindow() {
  // Several paths may close the same window, for instance a command and then an answer. The flag
  // is set before the closing call, so a second or nested call returns here and the window is not
  // handed over for freeing twice.
  if (closed_) return;
  closed_ = true;
  RememberedFactionTab = currentTab;
  CloseOpenedWindow(this, Dox_MyFactionForm);
}

// Takes the window off the screen while a question is open, but keeps the object and the global
// pointer so that the answer finds them. Whoever calls this must make sure that an answer follows,
// since OpenFactionCommandWindow makes no new window while the old one exists.
void TDox_MyFactionForm::Hide() {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetWindowVisible(this, false);
  } else {
    SetVisible(false);
  }
}

// Converts the screen point to window coordinates first. With the window at (275, 65), the point
// (330, 135) becomes (55, 70), which lies in the first area and gives tab 1.
int32_t TDox_MyFactionForm::TabAt(int32_t x, int32_t y) const {
  for (int32_t tab = 1; tab <= 3; ++tab) {
    if (kFactionTabAreas[tab - 1].Contains(x - left, y - top)) return tab;
  }
  return 0;
}

// Rebuilds the caption box of each slot from the layout DrawCommand uses, left to right and then
// down. Slot 4 is column 1, row 1: its box starts at x 157 + 12 = 169 and y 95 + 5 + 35 = 135, and
// on tab 3 it gives 304. Only the 64 × 16 caption reacts, not the picture around it.
int32_t TDox_MyFactionForm::CommandAt(int32_t x, int32_t y) const {
  const int32_t rx = x - left;
  const int32_t ry = y - top;
  for (int32_t slot = 1; slot <= FactionTabCommands(currentTab); ++slot) {
    const int32_t column = (slot - 1) % 2;
    const int32_t row = (slot - 1) / 2;
    const int32_t boxLeft = kFactionCaptionColumns[column] + kFactionCaptionLeft;
    const int32_t boxTop = kFactionButtonTop + kFactionCaptionTop + kFactionRowPitch * row;
    const TRect box{boxLeft, boxTop, boxLeft + kFactionCaptionWidth, boxTop + kFactionCaptionHeight};
    if (box.Contains(rx, ry)) return currentTab * 100 + slot;
  }
  return 0;
}

// A click on a tab caption ends here, so one click never both changes the tab and runs a command.
void TDox_MyFactionForm::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  if (const int32_t tab = TabAt(x, y); tab != 0) {
    currentTab = static_cast<uint8_t>(tab);
    return;
  }
  RememberedFactionTab = currentTab;
  if (const int32_t code = CommandAt(x, y); code != 0) RunCommand(code);
}

// The facts are read anew for each command, because leadership, money or faction may have changed
// while the window stood open.
void TDox_MyFactionForm::RunCommand(int32_t code) {
  RunCommandWith(code, CurrentFactionFacts());
}

// The gate: the first rule that refuses posts its notice, and the window stays open. Taking the
// facts as a parameter keeps the rules independent of the running client.
void TDox_MyFactionForm::RunCommandWith(int32_t code, const TFactionFacts& facts) {
  // Stored before anything is sent, because commands 105 and 301 leave the window open and the
  // status reply reads the remembered tab to choose its mode.
  RememberedFactionTab = currentTab;
  // In jail only a leader's command 104 gets through, and it still has to pass the rules below.
  if (IsJailScene(facts.scene) && !(facts.leader && code == 104)) {
    PostTicker(GB("在狱中无法执行指令"));
    return;
  }
  // Command 101 is exempt because its user has no faction yet; the founding checks even demand a
  // faction id of 0.
  if (code != 101 && facts.factionId < kFirstFoundedFaction) {
    PostTicker(GB("你不是任何自创门派的弟子"));
    return;
  }
  if (code >= 102 && code <= 113 && !facts.leader) {
    PostTicker(GB("你不是掌门人"));
    return;
  }
  // The range test comes first, since code - 201 is an index into four officer posts. The leader
  // may use all four commands; an officer needs the matching post, such as the rank 3 post for
  // 203.
  if (code >= 201 && code <= 204 && !facts.leader && !facts.officer[static_cast<size_t>(code - 201)]) {
    PostTicker(GB("无权使用此指令"));
    return;
  }
  // Other member commands stay open to probationers, among them 309, which is meant for them.
  if (facts.probationer == 1 && (code == 305 || code == 306 || code == 308)) {
    PostTicker(GB("见习生无法使用此指令"));
    return;
  }
  RunTableCommand(code, facts);
}

// Stops at the first failure, so the player sees one notice at a time, in table order.
bool TDox_MyFactionForm::FoundingChecksPass(const TFactionFacts& facts) const {
  for (const TFactionFoundingCheck& check : kFactionFoundingChecks) {
    if (!check.passes(facts)) {
      PostTicker(Utf8ToGb(check.notice));
      return false;
    }
  }
  return true;
}

// Reached only after the founding checks have passed. The window closes first; what follows uses
// no member of it, only the shared box and a free function as its answer.
void TDox_MyFactionForm::StartFounding() {
  CloseWindow();
  SendFactionRequest(kFactionSubFound);
  TDox_OKCancelForm* box = Dox_OKCancelForm;
  // Without the box the request has still gone out; there is just no countdown to watch.
  if (box == nullptr) return;
  box->countdownShown = true;
  box->AskWithCountdown(0, GB("系统已经通知你的徒弟群们，请耐心等候它们的同意权"),
                        FactionFoundingCountdownEnded, kCountdownSeconds);
  // With both buttons hidden the player has nothing to press while the apprentices decide.
  // FactionFoundingCountdownEnded shows them again, as the box also serves other questions.
  box->okButton->SetVisible(false);
  box->cancelButton->SetVisible(false);
}

// Expects a command that has passed the gate. Commands that only close the window and send one
// request are handled by the table; those with a question, a condition or a different message go
// on to the switch. An unknown code does nothing.
void TDox_MyFactionForm::RunTableCommand(int32_t code, const TFactionFacts& facts) {
  // Commands that close the window and send one faction request.
  struct TClosingRequest {
    int32_t code;
    uint8_t subCode;
    uint8_t pendingList;  // the member list command the server's next list serves, 0 none
  };
  // Commands 108, 109, 201 and 104 share the member list request and differ only in the pending
  // number, 1 to 4. Commands 102 and 302 send the same request from two tabs, as do 110 and 307.
  static constexpr TClosingRequest kClosingRequests[] = {
      {102, kFactionSubRules, 0},      {103, kFactionSubClearOut, 0}, {104, kFactionSubMemberList, 4},
      {106, kFactionSubPoints, 0},     {107, kFactionSubMembers, 0},  {108, kFactionSubMemberList, 1},
      {109, kFactionSubMemberList, 2}, {110, kFactionSubJournal, 0},  {201, kFactionSubMemberList, 3},
      {203, kFactionSubPardon, 0},     {302, kFactionSubRules, 0},    {305, kFactionSubDepose, 0},
      {307, kFactionSubJournal, 0},    {310, kFactionSubWarnings, 0},
  };
  for (const TClosingRequest& request : kClosingRequests) {
    if (request.code != code) continue;
    CloseWindow();
    // Rows with 0 leave an earlier pending number untouched.
    if (request.pendingList != 0) SetPendingFactionList(request.pendingList);
    SendFactionRequest(request.subCode);
    return;
  }
  switch (code) {
    case 101:
      if (FoundingChecksPass(facts)) StartFounding();
      return;
    case 113:
      // The flag lives in this window, so the window must stay open until the status reply has
      // read it. The request itself is the same as for 105 and 301.
      mergeCheckPending = true;
      SendFactionRequest(kFactionSubStatus);
      return;
    case 105:
    case 301:
      // Both commands ask for the same status; the remembered tab, 1 for 105 and 3 for 301, tells
      // the reply how to show it.
      SendFactionRequest(kFactionSubStatus);
      return;
    case 111:
    case 112:
      CloseWindow();
      // Here the pending number is the command code itself, which fits in a byte and cannot be
      // mistaken for the numbers 1 to 4 of the table.
      SetPendingFactionList(static_cast<uint8_t>(code));
      if (qo_MsgSender != nullptr) qo_MsgSender->SendCartCmd(std::string(1, kFactionListCartCode));
      return;
    case 202:
      // Can close at once, because the answer is handled by a free function that needs no window.
      CloseWindow();
      if (qo_OKCancelForm != nullptr) {
        qo_OKCancelForm->AskWithTag(
            0, GB("寄信给全门派人员，每人每封信需花费门派的钱一百两，确定要寄给全门派人员吗？"),
            FactionSectMailAnswered);
      }
      return;
    case 204:
    case 304:
      CloseWindow();
      ShowFactionItemList();
      return;
    case 303:
      // Checked before hiding: without the input form no answer would come to close a hidden
      // window.
      if (qo_TextInputForm == nullptr) return;
      Hide();
      // The answer looks the window up through the global and captures no pointer, because the
      // window may have been closed by the time the player replies.
      qo_TextInputForm->AskNumber(GB("请输入要捐钱的数目"), 0, [](bool ok, int32_t amount) {
        if (Dox_MyFactionForm != nullptr) Dox_MyFactionForm->AnswerDonation(ok, amount);
      });
      return;
    case 306:
    case 308:
      // Without a record it is unknown whether the faction has a leader, so the command ends
      // silently.
      if (!facts.factionListed) return;
      // Nominating and viewing the votes are possible only while the leader place is empty.
      if (facts.leaderId != 0) {
        PostTicker(GB("掌门尚在，勿轻举妄动"));
        CloseWindow();
      } else if (code == 308) {
        CloseWindow();
        SendFactionRequest(kFactionSubNominationVotes);
      } else if (LookupInputForm() == nullptr) {
        // Hidden only when the name input can be asked, so that its answer is sure to close the window.
        Hide();
        AskLookupText(kLookupFriends, GB("请输入门派弟子的姓名"),
                      [](int32_t, bool ok, const std::string& name) {
                        if (Dox_MyFactionForm != nullptr) Dox_MyFactionForm->AnswerNomination(ok, name);
                      });
      }
      return;
    case 309:
      if (facts.probationer == 0) {
        PostTicker(GB("你已经是正式门派人员了"));
        return;
      }
      if (qo_OKCancelForm == nullptr) return;
      Hide();
      qo_OKCancelForm->AskWithTag(0, GB("正式入门派乃大事一件，请考虑清楚，你确定现在要正式入门派吗？"),
                                  [](bool ok, int32_t) {
                                    if (Dox_MyFactionForm != nullptr) Dox_MyFactionForm->AnswerFormalJoin(ok);
                                  });
      return;
    case 311:
      if (!facts.mergeVoteOpen) {
        PostTicker(GB("无并派状态 无法投票"));
        return;
      }
      // The window is not hidden for this question; AnswerMergeVote closes it on either answer.
      if (qo_OKCancelForm != nullptr) {
        qo_OKCancelForm->AskWithTag(0, GB("确定要并派吗?"), [](bool ok, int32_t) {
          if (Dox_MyFactionForm != nullptr) Dox_MyFactionForm->AnswerMergeVote(ok);
        });
      }
      return;
    default:
      return;
  }
}

// The amount must be positive before it is cast to unsigned; a negative one would turn into a huge
// number. It travels as four little-endian bytes, so 1000 goes out as E8 03 00 00. Zero, a
// negative amount or Cancel just closes the window.
void TDox_MyFactionForm::AnswerDonation(bool ok, int32_t amount) {
  if (ok && amount > 0) {
    // Read when the answer comes, not when the question was put. Without a role the money counts
    // as 0 and the donation is refused.
    const uint32_t money = qo_Role != nullptr ? qo_Role->Money : 0;
    if (money >= static_cast<uint32_t>(amount)) {
      SendFactionRequest(kFactionSubDonate, Int32ToLeBytes(amount));
    } else {
      PostTicker(GB("金钱不足"));
    }
  }
  CloseWindow();
}

void TDox_MyFactionForm::AnswerNomination(bool ok, const std::string& name) {
  if (ok && !name.empty()) {
    const int32_t slot = qo_PlayerManager != nullptr ? qo_PlayerManager->IndexOfName(name) : -1;
    // The slot is -1 when there is no player manager, so the pointer is used only after a
    // successful lookup.
    const Tqo_Player* player = slot >= 0 ? qo_PlayerManager->GetPlayer(slot) : nullptr;
    if (player == nullptr) {
      PostTicker(GB("此人不在线上"));
    } else if (player->FactionId != CurrentFactionFacts().factionId) {
      PostTicker(GB("此人非本门派"));
    } else {
      SendFactionRequest(kFactionSubNominate, Int32ToLeBytes(player->Id));
    }
  }
  // Runs after failures too: the window has been hidden since the question, and left so it would
  // block a new one.
  CloseWindow();
}

void TDox_MyFactionForm::AnswerFormalJoin(bool ok) {
  if (ok) SendFactionRequest(kFactionSubFormalJoin);
  CloseWindow();
}

void TDox_MyFactionForm::AnswerMergeVote(bool ok) {
  // Both answers are sent, 1 for yes and 2 for no; Cancel counts as a vote against and not as an
  // abstention.
  if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd60(ok ? 1 : 2);
  CloseWindow();
}

// Expects a tab of 1 to 3, which is used unchecked as an index. A background of 0 means the text
// is drawn without one.
void TDox_MyFactionForm::DrawTabCaption(int32_t tab, uint16_t colour, uint16_t back) const {
  const TRect& area = kFactionTabAreas[tab - 1];
  DrawSmallWidgetText(left + area.Left, top + kFactionTabTop, back != 0 ? 0 : 1, colour, back, area.Width(),
                      kFactionTabHeight, Utf8ToGb(kFactionTabCaptions[tab - 1]));
}

// Takes the place from the slot alone, so it must follow the same arithmetic as CommandAt. Code
// 113 is slot 13: column 0, row 6, 305 below the window's top.
void TDox_MyFactionForm::DrawCommand(int32_t code, bool lit) const {
  const int32_t slot = code % 100;
  const int32_t x = left + kFactionCaptionColumns[(slot - 1) % 2];
  const int32_t y = top + kFactionButtonTop + kFactionRowPitch * ((slot - 1) / 2);
  DrawInterfacePicturePart(buttonPicture, x, y, lit ? kFactionButtonLitFrame : kFactionButtonFrame, true);
  DrawSmallWidgetText(x + kFactionCaptionLeft, y + kFactionCaptionTop, lit ? 0 : 1,
                      lit ? kColourWhite : kColourNearBlack, lit ? kColourNearBlack : 0, kFactionCaptionWidth,
                      kFactionCaptionHeight, FactionCommandCaption(code));
}

void TDox_MyFactionForm::Paint() {
  DrawInterfacePicture(backgroundPicture, left, top, true);
  DrawWidgetText(2, left + 118, top + 24, 1, kColourRed, 0, 100, 24, GB("门派"));
  // The tab strip is put together from two parts of one picture: 265 pixels from its left, then
  // the 23 pixels from 300 on. The stretch between them is left out to fit the window.
  DrawInterfacePicturePart(tabPicture, left + 5, top + 55, TRect{0, 0, 265, 34}, true);
  DrawInterfacePicturePart(tabPicture, left + 270, top + 55, TRect{300, 0, 323, 34}, true);
  for (int32_t tab = 1; tab <= 3; ++tab) DrawTabCaption(tab, kColourNearBlack, 0);
  // Outside 1 to 3 there are no commands, and DrawTabCaption would read past its tables.
  if (currentTab < 1 || currentTab > 3) return;
  for (int32_t slot = 1; slot <= FactionTabCommands(currentTab); ++slot)
    DrawCommand(currentTab * 100 + slot, false);
  // Drawn last, over the plain caption from the loop above.
  DrawTabCaption(currentTab, kColourWhite, kColourRed);
}

// Hover looks are painted over the finished window using the same hit tests as MouseDown, so what
// lights up is what a click would take. The children come last, which keeps the close box on top.
void TDox_MyFactionForm::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Paint();
  const int32_t mx = manager.MouseX();
  const int32_t my = manager.MouseY();
  const int32_t tab = TabAt(mx, my);
  if (tab != 0 && tab != currentTab) DrawTabCaption(tab, kColourNearBlack, kColourRed);
  if (const int32_t code = CommandAt(mx, my); code != 0) DrawCommand(code, true);
  ClaimWindowArea(manager);
  PaintChildren(manager);
}

void OpenFactionCommandWindow() {
  // Only the window manager can free a closed window: without one nothing is made.
  if (Dox_MyFactionForm != nullptr || qo_MenuHandler == nullptr) return;
  // The global is set before the window is shown, as answers and closing work through it.
  Dox_MyFactionForm = new TDox_MyFactionForm;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(Dox_MyFactionForm);
  Dox_MyFactionForm->ShowWindow();
}
