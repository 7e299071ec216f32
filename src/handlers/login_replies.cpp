// The login stage's replies: the login answer with its refusals and markers, the end of a login or the
// departure of another person, the password results, the new character's name check, the character's
// deletion, the world entry with the own character's record, the point-card recharge result, the referrer
// question and the length echo; and the kept texts of a password change that the server may ask for again.
#include <string>

#include "common/format.h"
#include "handlers/body_reader.h"
#include "link/message_packer.h"
#include "link/msg_sender.h"
#include "link/ping.h"
#include "link/server_link.h"
#include "login/recharge_forms.h"
#include "login/stage_hooks.h"
#include "services/ticker.h"
#include "shell/game_set.h"
#include "shell/login_stage_windows.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"
#include "ui/window_manager.h"

namespace {

// The own person's block inside the world entry's record: 50 bytes at byte 48 + 5 x n (counted from 1)
// of the record, n being the record's first 16-bit value.
constexpr size_t kOwnPersonBlockBytes = 50;
constexpr size_t kOwnPersonBlockBase = 47;
// The role settings' automatic-reconnect switch (off by default).
constexpr int32_t kAutoReconnectSwitch = 80;

// The refusals of a login, by code: the text and whether its box ends the game (else the player returns
// to the login window).
struct TRefusal {
  uint8_t code;
  const char* text;
  bool quits;
  bool closesLink;
};

constexpr TRefusal kRefusals[] = {
    {1, "账号登录错误", false, false},
    {2, "用户名不存在", false, false},
    {3, "账号或密码太简单,请重新输入", false, false},
    {8, "密码错误", false, false},
    {11, "帐号密码错误", true, false},
    {15, "帐号已有人使用", false, false},
    {16, "账号封停,不能登录", false, false},
    {17, "同一ip登陆帐号数超过阀值", false, false},
    {20, "客户端版本与服务器版本不匹配！", true, false},
    {25, "连接不到服务器", true, false},
    {30, "连接不到服务器", false, false},
    {52, "很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。", true, true},
    {53, "账号信息错误", true, true},
    {54, "您已有身份证信息", true, true},
};

// The identity-check answers whose box leaves the player at the identity window.
bool IsIdentityNotice(uint8_t code) {
  return code == 51 || code == 55 || code == 56;
}

const std::string& IdentityNoticeText(uint8_t code) {
  return code == 56 ? GB("身份证信息已被注册") : GB("您所提供的认证资讯不规范");
}

// The own login's end, by reason: the box text (the box then ends the game).
std::string LeaveText(uint8_t reason, uint16_t minutes) {
  switch (reason) {
    case 2:
      return GB("游戏版本不对，请更新最新游戏");
    case 3:
      return GB("帐号使用期限已到，请重新储值，游戏即将结束");
    case 4:
      return GB("密码错误，游戏即将结束");
    case 5:
      return GB("帐号被锁，请等待约") + Format("%u", minutes) + GB("分钟再执行游戏");
    case 10:
      return GB("帐号已有人使用，游戏即将结束");
    case 214:
      return GB("在安全区停留过久,请重新进入");
    case 215:
      return GB("离开竞技场");
    default:
      return std::string();
  }
}

// The point-card recharge's answers other than success, by code; codes without a text show no box.
const std::string* RechargeRefusalText(uint8_t code) {
  switch (code) {
    case 1:
      return &GB("卡片资料错误，请重新输入");
    case 2:
      return &GB("卡号或密码错误");
    case 3:
      return &GB("卡已使用过");
    case 4:
      return &GB("卡片资料错误，请重新输入");
    case 5:
      return &GB("充值失败");
    case 6:
      return &GB("非指定卡号");
    case 7:
      return &GB("卡号类别错误");
    case 8:
      return &GB("操作太快");
    default:
      return nullptr;
  }
}

}  // namespace

TKeptPasswordChange::~TKeptPasswordChange() {
  Wipe();
}

void TKeptPasswordChange::Keep(const std::string& oldPassword, const std::string& newPassword,
                               const std::string& secondCode) {
  Wipe();
  oldPassword_ = oldPassword;
  newPassword_ = newPassword;
  secondCode_ = secondCode;
  held_ = true;
}

void TKeptPasswordChange::Wipe() {
  for (std::string* text : {&oldPassword_, &newPassword_, &secondCode_}) {
    WipeBytes(*text);
    text->clear();
  }
  held_ = false;
}

void Tqo_StageCtrl::SendPasswordChange(const std::string& oldPassword, const std::string& newPassword,
                                       const std::string& secondCode) {
  KeptPasswordChange.Keep(oldPassword, newPassword, secondCode);
  if (qo_MsgSender != nullptr) qo_MsgSender->SendChangePassword(oldPassword, newPassword, secondCode);
}

void Tqo_StageCtrl::ClearLoginTables() {
  for (std::string& name : RoleNames) name.clear();
  ReplyAccount.clear();
  LoginBytes.fill(0);
  AccountLoginBytes.fill(0);
}

void Tqo_StageCtrl::ChooseAccountRole() {
  CreationSlot = 1;
  RoleRequestKind = 1;
  SelectRole(1, std::string());
  NextStage = kWorldStage;
  SkipCreation = true;
}

void Tqo_StageCtrl::HandleLoginReply(std::string& body) {
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(0);
  TBodyReader reader(body);
  if (reader.Byte() == 0) {
    LoginAnswerAwaited = false;
    Connecting = false;
    const uint8_t code = reader.Byte();
    if (LoginWindows) LoginWindows->KeepRefusalCode(code);
    if (code == 7) {
      if (StageHooks.openIdentityWindow) StageHooks.openIdentityWindow();
      return;
    }
    if (code == 50) {
      // The identity check passed: the login answer is awaited again.
      LoginAnswerAwaited = true;
      if (StageHooks.closeIdentityWindow) StageHooks.closeIdentityWindow();
      return;
    }
    if (IsIdentityNotice(code)) {
      ShowMessage(IdentityNoticeText(code), [] {
        if (StageHooks.openIdentityWindow) StageHooks.openIdentityWindow();
      });
      return;
    }
    for (const TRefusal& refusal : kRefusals) {
      if (refusal.code != code) continue;
      const std::string text = Utf8ToGb(refusal.text);
      if (!refusal.quits) {
        ShowMessage(text, [this, code] {
          if (LoginWindows) LoginWindows->ReturnToLogin(code);
        });
        return;
      }
      LoggedOut = true;
      if (refusal.closesLink) CloseLink();
      ShowThenQuit(text);
      return;
    }
    return;
  }
  // A three-byte answer that is no refusal carries nothing.
  if (body.size() == 3) return;

  if (StageHooks.closeIdentityWindow) StageHooks.closeIdentityWindow();
  ClearLoginTables();
  // The link's key routine (RenewLinkKey) takes the four key bytes in the order received.
  const std::string challenge = reader.Bytes(4);
  if (link_) link_->AcceptHandshake(challenge);
  LoginAnswerAwaited = false;
  Connecting = false;
  const std::string marker = reader.ShortText();
  LoginSucceeded = true;
  if (Ping != nullptr) {
    Ping->Armed = true;
    Ping->Restart();
  }

  const bool newAccount = marker == kLoginMarkerNewAccount;
  const bool ready = marker == kLoginMarkerReady;
  if (newAccount || ready) {
    reader.ShortText();  // a text the client does not use
    for (uint8_t& b : LoginBytes) b = reader.Byte();
    LoginId = static_cast<uint32_t>(reader.Long());
    // One byte the client does not use, then the server group when the reply runs on that far.
    if (reader.Remaining() >= 2) {
      reader.Byte();
      const uint8_t group = reader.Byte();
      ServerGroup = group >= 2 && group <= 4 ? group : 1;
    } else {
      ServerGroup = 1;
    }
    if (newAccount) {
      FirstPasswordFlag = true;
      if (LoginWindows) LoginWindows->ShowSecondPassword();
    } else {
      LeaveStage();
    }
    return;
  }

  const bool secondPassword = marker == kLoginMarkerSecondPassword;
  if (!secondPassword) {
    // Any other text is the name of the account's character: it is chosen at once and the character
    // stage is skipped.
    ChooseAccountRole();
    RoleNames[0] = marker;
  }
  ReplyAccount = reader.ShortText();
  for (uint8_t& b : AccountLoginBytes) b = reader.Byte();
  LoginId = static_cast<uint32_t>(reader.Long());
  // The server-group byte follows the login id, when the reply runs on past it.
  if (reader.Remaining() > 1) {
    const uint8_t group = reader.Byte();
    if (group >= 1 && group <= 4) ServerGroup = group;
  }
  if (secondPassword) {
    SecondPasswordFlag = true;
    if (LoginWindows) LoginWindows->ShowSecondPassword();
  }
}

void Tqo_StageCtrl::IgnoreMessage3(std::string& /*body*/) {}

void Tqo_StageCtrl::HandleLeave(std::string& body) {
  TBodyReader reader(body);
  const auto id = static_cast<uint32_t>(reader.Long());
  const uint8_t reason = reader.Byte();
  if (id == 0) return;
  if (id != LoginId) {
    if (StageHooks.removePerson) StageHooks.removePerson(static_cast<int32_t>(id));
    return;
  }
  // The server ends the own login: the close that follows is announced and no link failure.
  DisconnectAnnounced = true;
  LoggedOut = true;
  if (reason != 3) CloseLink();
  if (StageHooks.closePokerTable) StageHooks.closePokerTable();
  if (reason == 3 && CurrentStage == kLoginStage) {
    if (qo_Cursor != nullptr) qo_Cursor->SetKind(0);
    LoginAnswerAwaited = false;
    Connecting = false;
    if (LoginWindows) LoginWindows->HideLogin();
    if (StageHooks.openMonthCardWindow) StageHooks.openMonthCardWindow();
    return;
  }
  const uint16_t minutes = reason == 5 ? reader.Word() : 0;
  const std::string text = LeaveText(reason, minutes);
  if (!text.empty()) {
    ShowThenQuit(text);
    return;
  }
  // Any other reason: the automatic reconnect, once, when switched on and the current action can be
  // resumed (the pending-action record is filled here).
  if (qo_GameSet != nullptr && qo_GameSet->On(kAutoReconnectSwitch) && !AutoQuitTaken &&
      RecordPendingAction()) {
    AutoQuitTaken = true;
    QuitGame();
    return;
  }
  ShowThenQuit(Format("server connected broken. type: %u", reason));
}

void Tqo_StageCtrl::HandlePasswordReply(std::string& body) {
  TBodyReader reader(body);
  const uint8_t result = reader.Byte();
  // Every answer but "send it again" (and codes the client does not know) ends the change: its texts are
  // wiped now, not when the controller goes.
  if (result <= 5 && result != 2) KeptPasswordChange.Wipe();
  switch (result) {
    case 0:
      if (FirstPasswordFlag || SecondPasswordFlag) {
        ShowThenQuit(GB("第一次设定密码失败，游戏即将结束"));
      } else {
        PostTicker(GB("更改密码失败"));
      }
      break;
    case 1:
      // The flag is spent here, so that a later password change in the world only posts its notice.
      if (FirstPasswordFlag) {
        FirstPasswordFlag = false;
        LeaveStage();
      } else if (SecondPasswordFlag) {
        SecondPasswordFlag = false;
        ChooseAccountRole();
      } else {
        PostTicker(GB("更改密码成功"));
      }
      break;
    case 3:
      ShowThenQuit(GB("设定暗码失败，游戏即将结束"));
      break;
    case 4:
      ShowThenQuit(GB("设定暗密码与原先暗密码相同,请重新设定"));
      break;
    case 5:
      ShowThenQuit(GB("设定密码与原先密码相同,请重新设定"));
      break;
    case 2:
      // The server asks for the change once more: sent again with the kept texts, which are then wiped.
      if (KeptPasswordChange.Held() && qo_MsgSender != nullptr) {
        qo_MsgSender->SendChangePassword(KeptPasswordChange.OldPassword(), KeptPasswordChange.NewPassword(),
                                         KeptPasswordChange.SecondCode());
      }
      KeptPasswordChange.Wipe();
      break;
    default:
      break;
  }
}

void Tqo_StageCtrl::HandleNameCheckReply(std::string& body) {
  TBodyReader reader(body);
  const uint8_t taken = reader.Byte();
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, nullptr);
  if (taken != 0) {
    ShowMessage(GB("此名字已有人使用"), nullptr);
    if (LoginWindows) LoginWindows->NameTaken();
    return;
  }
  const std::string name = RoleRequestKind == 1 || RoleRequestKind == 2 ? RoleNames[RoleRequestKind - 1] : "";
  if (LoginWindows) LoginWindows->NameAccepted(name);
  // A character being created goes out as the new-character window's creation record; without that
  // window the name alone is sent.
  std::string role = name;
  if (LoginWindows) LoginWindows->CreationRecord(role);
  SelectRole(RoleRequestKind, role);
}

void Tqo_StageCtrl::HandleRoleDeleteReply(std::string& body) {
  TBodyReader reader(body);
  const uint8_t result = reader.Byte();
  if (result == 1) {
    ShowThenQuit(GB("删除角色成功，游戏即将结束"));
  } else if (result == 2) {
    PostTicker(GB("删除角色失败"));
  }
}

void Tqo_StageCtrl::HandleEnterWorld(std::string& body) {
  LeaveStage();
  TBodyReader reader(body);
  const int32_t clock = reader.Long();
  if (StageHooks.syncGameClock) StageHooks.syncGameClock(clock);
  std::string record = reader.Rest();
  TBodyReader counter(record);
  const size_t at = kOwnPersonBlockBase + 5 * static_cast<size_t>(counter.Word());
  if (record.size() < at + kOwnPersonBlockBytes) throw EReadError();
  const std::string personBlock = record.substr(at, kOwnPersonBlockBytes);
  record.erase(at, kOwnPersonBlockBytes);
  if (StageHooks.loadOwnRecord) StageHooks.loadOwnRecord(personBlock, record);
  LoginBlockValue = EnterWorldValues.loginValue;
  GameServerNumber = EnterWorldValues.gameServerNumber;
  EnterWorldByte = EnterWorldValues.stageByte;
  if (StageHooks.enterScene) StageHooks.enterScene(StageHooks.ownSceneId ? StageHooks.ownSceneId() : 0);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetHover(nullptr);
}

void Tqo_StageCtrl::HandleCardRechargeReply(std::string& body) {
  if (CurrentStage == kLoginStage) return;
  TBodyMessageReader reader(body);
  const uint8_t code = reader.Byte();
  const int32_t points = reader.Long();
  const std::string cardNumber = reader.LongText();
  if (RechargeServices != nullptr && RechargeServices->BatchRechargeAwaitingResult()) {
    RechargeServices->TakeBatchRechargeResult(cardNumber, code);
    return;
  }
  if (code == 0) {
    // "卡片<%s>充值完成！共充值了%d点", filled without using the server's text as a format.
    ShowMessage(GB("卡片<") + cardNumber + GB(">充值完成！共充值了") + Format("%d", points) + GB("点"),
                nullptr);
  } else if (const std::string* text = RechargeRefusalText(code)) {
    ShowMessage(*text, nullptr);
  }
}

void Tqo_StageCtrl::HandleReferrerPrompt(std::string& body) {
  TBodyReader reader(body);
  ReferrerValue = reader.Long();
  if (reader.Byte() != 0) AskReferrerId();
}

void Tqo_StageCtrl::HandleDebugLength(std::string& body) {
  ShowMessage(Format("%zu", body.size()), nullptr);
}
