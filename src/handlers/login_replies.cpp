// The login stage's replies: the login answer with its refusals and markers, the end of a login or the
// departure of another person, the password results, the new character's name check, the character's
// deletion, the world entry with the own character's record, the point-card recharge result, the referrer
// question and the length echo; and the kept texts of a password change that the server may ask for again.
#include <string>

#include "common/format.h"
#include "features/organisations/npc_talk_form.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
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

void ClearLoginTables(THandlerContext& ctx) {
  for (std::string& name : ctx.stage.RoleNames) name.clear();
  ctx.stage.ReplyAccount.clear();
  ctx.stage.LoginBytes.fill(0);
  ctx.stage.AccountLoginBytes.fill(0);
}

void ChooseAccountRole(THandlerContext& ctx) {
  ctx.stage.CreationSlot = 1;
  ctx.stage.RoleRequestKind = 1;
  ctx.stage.SelectRole(1, std::string());
  ctx.stage.NextStage = ctx.stage.kWorldStage;
  ctx.stage.SkipCreation = true;
}

void HandleLoginReply(THandlerContext& ctx, std::string& body) {
  if (qo_Cursor != nullptr) qo_Cursor->SetKind(0);
  TBodyReader reader(body);
  if (reader.Byte() == 0) {
    ctx.stage.LoginAnswerAwaited = false;
    ctx.stage.Connecting = false;
    const uint8_t code = reader.Byte();
    if (ctx.stage.LoginWindows) ctx.stage.LoginWindows->KeepRefusalCode(code);
    if (code == 7) {
      if (StageHooks.openIdentityWindow) StageHooks.openIdentityWindow();
      return;
    }
    if (code == 50) {
      // The identity check passed: the login answer is awaited again.
      ctx.stage.LoginAnswerAwaited = true;
      if (StageHooks.closeIdentityWindow) StageHooks.closeIdentityWindow();
      return;
    }
    if (IsIdentityNotice(code)) {
      ctx.stage.ShowMessage(IdentityNoticeText(code), [] {
        if (StageHooks.openIdentityWindow) StageHooks.openIdentityWindow();
      });
      return;
    }
    for (const TRefusal& refusal : kRefusals) {
      if (refusal.code != code) continue;
      const std::string text = Utf8ToGb(refusal.text);
      if (!refusal.quits) {
        ctx.stage.ShowMessage(text, [ctx, code] {
          if (ctx.stage.LoginWindows) ctx.stage.LoginWindows->ReturnToLogin(code);
        });
        return;
      }
      ctx.stage.LoggedOut = true;
      if (refusal.closesLink) ctx.stage.CloseLink();
      ctx.stage.ShowThenQuit(text);
      return;
    }
    return;
  }
  // A three-byte answer that is no refusal carries nothing.
  if (body.size() == 3) return;

  if (StageHooks.closeIdentityWindow) StageHooks.closeIdentityWindow();
  ClearLoginTables(ctx);
  // The link's key routine (RenewLinkKey) takes the four key bytes in the order received.
  const std::string challenge = reader.Bytes(4);
  if (ctx.stage.Link()) ctx.stage.Link()->AcceptHandshake(challenge);
  ctx.stage.LoginAnswerAwaited = false;
  ctx.stage.Connecting = false;
  const std::string marker = reader.Named("marker").ShortText();
  ctx.stage.LoginSucceeded = true;
  if (Ping != nullptr) {
    Ping->Armed = true;
    Ping->Restart();
  }

  const bool newAccount = marker == kLoginMarkerNewAccount;
  const bool ready = marker == kLoginMarkerReady;
  if (newAccount || ready) {
    reader.ShortText();  // a text the client does not use
    for (uint8_t& b : ctx.stage.LoginBytes) b = reader.Byte();
    ctx.stage.LoginId = static_cast<uint32_t>(reader.Long());
    // One byte the client does not use, then the server group when the reply runs on that far.
    if (reader.Remaining() >= 2) {
      reader.Byte();
      const uint8_t group = reader.Byte();
      ctx.stage.ServerGroup = group >= 2 && group <= 4 ? group : 1;
    } else {
      ctx.stage.ServerGroup = 1;
    }
    if (newAccount) {
      ctx.stage.FirstPasswordFlag = true;
      if (ctx.stage.LoginWindows) ctx.stage.LoginWindows->ShowSecondPassword();
    } else {
      ctx.stage.LeaveStage();
    }
    return;
  }

  const bool secondPassword = marker == kLoginMarkerSecondPassword;
  if (!secondPassword) {
    // Any other text is the name of the account's character: it is chosen at once and the character
    // stage is skipped.
    ChooseAccountRole(ctx);
    ctx.stage.RoleNames[0] = marker;
  }
  ctx.stage.ReplyAccount = reader.Named("account").ShortText();
  for (uint8_t& b : ctx.stage.AccountLoginBytes) b = reader.Byte();
  ctx.stage.LoginId = static_cast<uint32_t>(reader.Long());
  // The server-group byte follows the login id, when the reply runs on past it.
  if (reader.Remaining() > 1) {
    const uint8_t group = reader.Byte();
    if (group >= 1 && group <= 4) ctx.stage.ServerGroup = group;
  }
  if (secondPassword) {
    ctx.stage.SecondPasswordFlag = true;
    if (ctx.stage.LoginWindows) ctx.stage.LoginWindows->ShowSecondPassword();
  }
}

void IgnoreMessage3(THandlerContext& /*ctx*/, std::string& /*body*/) {}

void HandleLeave(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const auto id = static_cast<uint32_t>(reader.Long());
  const uint8_t reason = reader.Byte();
  if (id != ctx.stage.LoginId) {
    if (id != 0 && StageHooks.removePerson) StageHooks.removePerson(static_cast<int32_t>(id));
    return;
  }
  // The server ends the own login: the close that follows is announced and no link failure.
  ctx.stage.DisconnectAnnounced = true;
  ctx.stage.LoggedOut = true;
  if (reason != 3) ctx.stage.CloseLink();
  if (StageHooks.closePokerTable) StageHooks.closePokerTable();
  // An id of 0 (while the login id is 0 too) ends the login without a reason's reaction.
  if (id == 0) return;
  if (reason == 3 && ctx.stage.CurrentStage == ctx.stage.kLoginStage) {
    if (qo_Cursor != nullptr) qo_Cursor->SetKind(0);
    ctx.stage.LoginAnswerAwaited = false;
    ctx.stage.Connecting = false;
    if (ctx.stage.LoginWindows) ctx.stage.LoginWindows->HideLogin();
    if (StageHooks.openMonthCardWindow) StageHooks.openMonthCardWindow();
    return;
  }
  const uint16_t minutes = reason == 5 ? reader.Word() : 0;
  const std::string text = LeaveText(reason, minutes);
  if (!text.empty()) {
    ctx.stage.ShowThenQuit(text);
    return;
  }
  // Any other reason: the automatic reconnect, once, when switched on, the quit hands over to the
  // re-login and the current action can be resumed (the pending-action record is filled here). Where no
  // re-login follows, the box says why the game ends.
  if (qo_GameSet != nullptr && qo_GameSet->On(kAutoReconnectSwitch) && !ctx.stage.AutoQuitTaken &&
      ctx.stage.ReloginFollowsQuit() && ctx.stage.RecordPendingAction()) {
    ctx.stage.AutoQuitTaken = true;
    ctx.stage.QuitGame();
    return;
  }
  ctx.stage.ShowThenQuit(Format("server connected broken. type: %u", reason));
}

void HandlePasswordReply(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t result = reader.Byte();
  // Every answer but "send it again" (and codes the client does not know) ends the change: its texts are
  // wiped now, not when the controller goes.
  if (result <= 5 && result != 2) ctx.stage.KeptPasswordChange.Wipe();
  switch (result) {
    case 0:
      if (ctx.stage.FirstPasswordFlag || ctx.stage.SecondPasswordFlag) {
        ctx.stage.ShowThenQuit(GB("第一次设定密码失败，游戏即将结束"));
      } else {
        PostTicker(GB("更改密码失败"));
      }
      break;
    case 1:
      // The flag is spent here, so that a later password change in the world only posts its notice.
      if (ctx.stage.FirstPasswordFlag) {
        ctx.stage.FirstPasswordFlag = false;
        ctx.stage.LeaveStage();
      } else if (ctx.stage.SecondPasswordFlag) {
        ctx.stage.SecondPasswordFlag = false;
        ChooseAccountRole(ctx);
      } else {
        PostTicker(GB("更改密码成功"));
      }
      break;
    case 3:
      ctx.stage.ShowThenQuit(GB("设定暗码失败，游戏即将结束"));
      break;
    case 4:
      ctx.stage.ShowThenQuit(GB("设定暗密码与原先暗密码相同,请重新设定"));
      break;
    case 5:
      ctx.stage.ShowThenQuit(GB("设定密码与原先密码相同,请重新设定"));
      break;
    case 2:
      // The server asks for the change once more: sent again with the kept texts, which are then wiped.
      if (ctx.stage.KeptPasswordChange.Held() && qo_MsgSender != nullptr) {
        qo_MsgSender->SendChangePassword(ctx.stage.KeptPasswordChange.OldPassword(),
                                         ctx.stage.KeptPasswordChange.NewPassword(),
                                         ctx.stage.KeptPasswordChange.SecondCode());
      }
      ctx.stage.KeptPasswordChange.Wipe();
      break;
    default:
      break;
  }
}

void HandleNameCheckReply(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t taken = reader.Byte();
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetModal(false, nullptr);
  if (taken != 0) {
    ctx.stage.ShowMessage(GB("此名字已有人使用"), nullptr);
    if (ctx.stage.LoginWindows) ctx.stage.LoginWindows->NameTaken();
    return;
  }
  const std::string name = ctx.stage.RoleRequestKind == 1 || ctx.stage.RoleRequestKind == 2
                               ? ctx.stage.RoleNames[ctx.stage.RoleRequestKind - 1]
                               : "";
  if (ctx.stage.LoginWindows) ctx.stage.LoginWindows->NameAccepted(name);
  // A character being created goes out as the new-character window's creation record; without that
  // window the name alone is sent.
  std::string role = name;
  if (ctx.stage.LoginWindows) ctx.stage.LoginWindows->CreationRecord(role);
  ctx.stage.SelectRole(ctx.stage.RoleRequestKind, role);
}

void HandleRoleDeleteReply(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  const uint8_t result = reader.Byte();
  if (result == 1) {
    ctx.stage.ShowThenQuit(GB("删除角色成功，游戏即将结束"));
  } else if (result == 2) {
    PostTicker(GB("删除角色失败"));
  }
}

void HandleEnterWorld(THandlerContext& ctx, std::string& body) {
  ctx.stage.LeaveStage();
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
  ctx.stage.LoginBlockValue = EnterWorldValues.loginValue;
  ctx.stage.GameServerNumber = EnterWorldValues.gameServerNumber;
  ctx.stage.EnterWorldByte = EnterWorldValues.stageByte;
  // The feature switch of the message opens the siege schedule of the main-hall guard.
  OwnSiegeScheduleFlag = EnterWorldValues.featureSwitch;
  if (StageHooks.enterScene) StageHooks.enterScene(StageHooks.ownSceneId ? StageHooks.ownSceneId() : 0);
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetHover(nullptr);
}

void HandleCardRechargeReply(THandlerContext& ctx, std::string& body) {
  if (ctx.stage.CurrentStage == ctx.stage.kLoginStage) return;
  TBodyMessageReader reader(body);
  const uint8_t code = reader.Byte();
  const int32_t points = reader.Long();
  const std::string cardNumber = reader.LongText();
  if (RechargeServices != nullptr && RechargeServices->BatchRechargeAwaitingResult()) {
    RechargeServices->TakeBatchRechargeResult(cardNumber, code);
    return;
  }
  ShowCardRechargeResult(ctx, code, points, cardNumber);
}

void ShowCardRechargeResult(THandlerContext& ctx, uint8_t code, int32_t points,
                            const std::string& cardNumber) {
  if (code == 0) {
    // "卡片<%s>充值完成！共充值了%d点", filled without using the server's text as a format.
    ctx.stage.ShowMessage(
        GB("卡片<") + cardNumber + GB(">充值完成！共充值了") + Format("%d", points) + GB("点"), nullptr);
  } else if (const std::string* text = RechargeRefusalText(code)) {
    ctx.stage.ShowMessage(*text, nullptr);
  }
}

void HandleReferrerPrompt(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  ctx.stage.ReferrerValue = reader.Long();
  if (reader.Byte() != 0) ctx.stage.AskReferrerId();
}

void HandleDebugLength(THandlerContext& ctx, std::string& body) {
  ctx.stage.ShowMessage(Format("%zu", body.size()), nullptr);
}
