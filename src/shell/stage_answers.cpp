// The stage controller's answer routines: the player's answer to a handler's question (boat and
// combined-art invitations, school founding support, the names asked for after a name clash, for a new
// school and for a child) turned into client messages, and the items cleared when the own character
// resets its arts.
#include <functional>
#include <string>
#include <utility>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/message_fields.h"
#include "common/random_numbers.h"
#include "common/text_utils.h"
#include "link/msg_sender.h"
#include "login/text_checks.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// The schools of the game world; a new school may not take one of their names.
constinit const TextTable<0, 32> kReservedSchoolNames{
    "少林寺", "武当派",   "峨嵋派", "华山派", "崆峒派", "昆仑派",   "丐帮",     "明教",
    "天山派", "全真教",   "古墓派", "逍遥派", "星宿派", "大理段氏", "慕容世家", "唐门",
    "五毒教", "日月神教", "青城派", "衡山派", "泰山派", "嵩山派",   "恒山派",   "桃花岛",
    "血刀门", "铁掌帮",   "神龙教", "天地会", "红花会", "雪山派",   "点苍派",   "白驼山"};

constexpr size_t kRenameBytes = 16;
constexpr size_t kSchoolNameBytes = 8;

void ShowCancel(bool shown) {
  if (HudServices != nullptr) HudServices->ShowTextInputCancel(shown);
}

bool IsReservedSchoolName(const std::string& name) {
  for (int i = kReservedSchoolNames.Low(); i <= kReservedSchoolNames.High(); ++i) {
    if (kReservedSchoolNames[i] == name) return true;
  }
  return false;
}

// The text input asks the prompt again; its answer goes to the same routine.
void AskAgain(const std::string& prompt, std::function<void(bool, const std::string&)> routine) {
  if (HudServices == nullptr) return;
  HudServices->AskText(prompt, [routine](int32_t, bool ok, const std::string& typed) { routine(ok, typed); });
}

// A name refused with the notice: the question comes again and cannot be cancelled.
void RefuseName(const std::string& notice, const std::string& prompt,
                std::function<void(bool, const std::string&)> routine) {
  PostTicker(notice);
  AskAgain(prompt, std::move(routine));
  ShowCancel(false);
}

std::string IdAndByte(int32_t id, uint8_t value) {
  return Int32ToLeBytes(id) + std::string(1, static_cast<char>(value));
}

}  // namespace

void Tqo_StageCtrl::AnswerBoatInvitation(bool ok, int32_t tag) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendShipCmd(14, IdAndByte(tag, ok ? 1 : 2));
}

void Tqo_StageCtrl::AnswerComboArtInvitation(bool ok, int32_t tag) {
  if (qo_MsgSender == nullptr) return;
  if (ok) {
    qo_MsgSender->SendStartBattle(0, 1, 1, 0, 9, 1, 3, 11002, Random(99999), 0, 0);
    // The scene waits for the test fight as for any battle it asked for.
    if (SceneServices != nullptr) SceneServices->SetWaitingFlag();
    qo_MsgSender->SendComboSkillRequest(6, IdAndByte(tag, 1));
    return;
  }
  qo_MsgSender->SendComboSkillRequest(6, IdAndByte(tag, 2));
  qo_MsgSender->SendComboSkillRequest(10, std::string());
  if (HudServices != nullptr) HudServices->SetCommandPendingTarget(0);
}

void Tqo_StageCtrl::AnswerFoundingSupport(bool ok, int32_t tag) {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(32, IdAndByte(tag, ok ? 1 : 0));
}

void Tqo_StageCtrl::AskRenameAfterClash(bool ok, const std::string& text) {
  if (!ok) {
    ShowCancel(true);
    return;
  }
  const std::string name = text.substr(0, kRenameBytes);
  const bool accepted = IsValidNameText(name, ServerGroup) && TrimBlanks(name) != GB("系统") &&
                        IsDrawableText(name) && !IsForbiddenText(name, ServerGroup);
  if (accepted) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendActionCmd(18, 0, 0, name);
    ShowCancel(true);
    return;
  }
  RefuseName(GB("请输入正确玩家姓名"), GB("您的姓名跟其他的玩家重复，必须更名"),
             [this](bool answer, const std::string& typed) { AskRenameAfterClash(answer, typed); });
}

void Tqo_StageCtrl::FoundSchoolNameEntered(bool ok, const std::string& text) {
  if (HudServices != nullptr) HudServices->SetTextInputLimit(16);
  if (!ok) return;
  // Every test and the message take the first 8 bytes.
  const std::string name = text.substr(0, kSchoolNameBytes);
  const auto askAgain = [this] {
    AskAgain(GB("请输入要创立门派的名字"),
             [this](bool answer, const std::string& typed) { FoundSchoolNameEntered(answer, typed); });
  };
  if (name.empty()) {
    PostTicker(GB("门派名称不能空白"));
    askAgain();
    return;
  }
  if (IsForbiddenText(name, ServerGroup)) {
    PostTicker(GB("请输入正确名称"));
    askAgain();
    return;
  }
  if (IsReservedSchoolName(TrimBlanks(name)) || !IsValidNameText(name, ServerGroup)) {
    PostTicker(GB("请输入适用名称"));
    return;
  }
  if (qo_MsgSender != nullptr) qo_MsgSender->SendSectCmd(1, name);
}

void Tqo_StageCtrl::ChildNameEntered(bool ok, const std::string& text) {
  if (!ok) {
    ShowCancel(true);
    return;
  }
  if (!text.empty() && IsValidNameText(text, ServerGroup)) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendChildCmd(23, Int16ToLeBytes(ChildNamePromptNo) + text);
    ShowCancel(true);
    return;
  }
  RefuseName(GB("请输入适当的名字"), GB("请为小孩取名"),
             [this](bool answer, const std::string& typed) { ChildNameEntered(answer, typed); });
}

void Tqo_StageCtrl::ResetOwnArts() {
  if (qo_Role == nullptr) return;
  qo_Role->CompactArtRecords();
  struct Range {
    uint16_t first, last;
  };
  constexpr Range kRanges[] = {
      {58184, 58194}, {57901, 57950}, {33550, 33552}, {33620, 33622}, {33727, 33728}};
  for (const Range& range : kRanges) {
    for (uint16_t item = range.first; item <= range.last; ++item) {
      qo_Role->ChangeItemCount(item, -qo_Role->CountItemSlots(item), 0);
    }
  }
  qo_Role->RemoveItemsOfGroup(3, 211, 1);
}
