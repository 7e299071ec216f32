// The server's short answers to many services (26): one result code, a ticker notice for almost every
// code, and for a few codes a change of the own character, of a service object or of a window (mail,
// escort agency and post office, shop space, composition, lottery tickets, the wedding hall's fee).
#include <cstdint>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "handlers/battle_time_messages.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "hud/note_form.h"
#include "services/automation_services.h"
#include "services/commerce_services.h"
#include "services/hud_services.h"
#include "services/scene_services.h"
#include "services/talk_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

// Codes whose whole work is one fixed notice.
struct TResultNotice {
  uint8_t code;
  // Kept as UTF-8 and converted with Utf8ToGb when it is posted.
  const char* utf8;
};
// This table is searched first, so a code listed here never reaches the escort table or the switch
// in HandleResultCode. A code that needs more than its notice must not be added here.
constexpr TResultNotice kResultNotices[] = {
    {7, "钱不够,无法发信"},
    {9, "Server空间已满,寄件失败"},
    {10, "已有驿站信件"},
    {23, "没有举荐值"},
    {24, "创立组织失败"},
    {25, "非帮主"},
    {26, "非帮众"},
    {27, "组织位阶已满"},
    {28, "钱不够"},
    {29, "不在线上"},
    {31, "订立组规成功"},
    {32, "订立组规失败"},
    {33, "本身的组织位阶不够高"},
    {34, "组织人数满额"},
    {35, "已经是其他组织的成员"},
    {36, "组织领导人不能对自己下脱离"},
    {37, "已经撤销罢免权"},
    {38, "7日内不能加入任何组织"},
    {40, "对方未开启参战开关"},
    {42, "可以学习的特殊武功已经满了"},
    {43, "无法学习"},
    {44, "此内功无特殊附属能力"},
    {46, "对方无PK值"},
    {47, "没有这个玩家"},
    {48, "条件不合无法修练内力"},
    {49, "参战人数已满"},
    {50, "导师人数满"},
    {51, "推举导师失败"},
    {52, "设定成为导师"},
    {53, "不再当导师"},
    {54, "此人目前未担任导师"},
    {55, "组织名称已经有人用过"},
    {56, "字花张数已达最大值"},
    {57, "此时刻不可买字花"},
    {59, "此期字花尚未开奖"},
    {60, "本字花摊尚在筹备中"},
    {61, "玩家救出成功，该玩家将会传送至岑一苇处"},
    {63, "掷骰中,没有办法删人"},
    {64, "没有这个组织"},
    {65, "宣战的条件不足"},
    {66, "求援的条件不足"},
    {67, "一日游戏时间只能宣战一次"},
    {69, "被宣战的组织或在战争中才能求援"},
    {70, "组织战中的宣战者不能求援"},
    {71, "已经设定求援的对象"},
    {72, "双方非同盟的组织"},
    {73, "组织帮主不在线上"},
    {74, "战争中的组织不能向其他组织要求同盟"},
    {75, "只能预约一场婚礼"},
    {76, "已婚者不能预约婚礼"},
    {77, "没有预约任何婚礼或婚礼已经结束,所以就没有礼品"},
    {78, "要有二枚结婚戒指才能预约时间"},
    {80, "喔喔...我们大辽怕产品被人独占垄断，所以规定每个人能卖的限额只有十件，请等一段时间后再来此做生意"},
    {103, "刊登失败"},
};

// The escort agency's refusals that close its dialogue: code, notice, whether the conversation window
// is hidden (only when visible for code 15).
struct TEscortRefusal {
  uint8_t code;
  const char* utf8;
  bool hideTalk;
};
// Searched after the fixed notices and before the switch. Every row also frees the escort handle,
// whatever its hideTalk value.
constexpr TEscortRefusal kEscortRefusals[] = {
    {12, "无法领取", false},
    {15, "托镖失败,对方镖物满", true},
    {17, "托镖失败,您的钱不够", true},
    {18, "托镖失败,没有这个玩家", true},
    {19, "托镖失败,Server储存槽已满", true},
    {20, "您的身上已经有打工物品", false},
    {21, "您送错镖局了", false},
    {22, "您的押金不够喔", true},
};

// The item id that code 58 clears from the used slots.
constexpr uint16_t kLotteryTicket = 40322;
// Taken off the own money on code 79. The notice there spells out the same 200 in its text, so the
// two must change together.
constexpr uint32_t kWeddingHallFee = 200;

void HideTalkWindow() {
  if (TalkFormServices != nullptr) TalkFormServices->Hide();
}

// Does nothing when the service or the handle is missing, so callers need no check of their own.
void FreeEscortHandle() {
  if (CommerceServices != nullptr && CommerceServices->EscortHandleExists())
    CommerceServices->FreeEscortHandle();
}

// A true result also proves that AutomationServices is not null; callers use the pointer on the
// strength of it.
bool ComposeRecipeSet() {
  return AutomationServices != nullptr && AutomationServices->ComposeRecipe() != 0;
}

// Shared by codes 41, 68, 105 and 106. With no recipe set, nothing is unchecked.
void StopAutoCompose() {
  if (ComposeRecipeSet()) AutomationServices->UncheckAutoCompose();
}

// A counter of the composing page one higher, wrapping as the 32-bit counter does.
int32_t Raised(int32_t count) {
  // Adding as unsigned avoids signed overflow, which is undefined: 2147483647 becomes -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(count) + 1u);
}

// Returns true once the notice is posted, which tells HandleResultCode that the code is finished.
bool FixedNotice(uint8_t code) {
  for (const TResultNotice& entry : kResultNotices) {
    if (entry.code != code) continue;
    PostTicker(Utf8ToGb(entry.utf8));
    return true;
  }
  return false;
}

bool EscortRefusal(uint8_t code) {
  for (const TEscortRefusal& entry : kEscortRefusals) {
    if (entry.code != code) continue;
    PostTicker(Utf8ToGb(entry.utf8));
    // Code 15 asks Visible first, the other hideTalk rows hide at once. Code 12 skips this and
    // leaves the window as it is.
    if (entry.hideTalk && (code != 15 || (TalkFormServices != nullptr && TalkFormServices->Visible())))
      HideTalkWindow();
    FreeEscortHandle();
    return true;
  }
  return false;
}

}  // namespace

void HandleResultCode(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  // An empty body has no code to read and is dropped without a notice.
  if (reader.AtEnd()) return;
  const uint8_t code = reader.Byte();
  // The order matters through short-circuiting: the escort table is searched only if no fixed
  // notice matched, and the switch sees only codes found in neither table.
  if (FixedNotice(code) || EscortRefusal(code)) return;
  switch (code) {
    case 3:
      // The rest of the body is the player's name, appended as it arrived, without conversion.
      PostTicker(GB("信件已成功寄给：") + reader.Rest());
      break;
    case 4:
      PostTicker(GB("对方信箱已满,无法寄信给：") + reader.Rest());
      break;
    case 5:
      PostTicker(GB("没有新信件"));
      if (HudServices != nullptr) HudServices->SetHasMail(false, false);
      break;
    case 8:
      PostTicker(GB("寄件失败,查无以下玩家：") + reader.Rest());
      break;
    case 11:
      PostTicker(GB("您送错地方了"));
      HideTalkWindow();
      if (CommerceServices == nullptr) break;
      // At most one handle is freed per message. The post office is looked at only when no escort
      // handle exists.
      if (CommerceServices->EscortHandleExists()) {
        CommerceServices->FreeEscortHandle();
      } else if (CommerceServices->PostOfficeHandleExists()) {
        CommerceServices->FreePostOfficeHandle();
      }
      break;
    case 14: {
      // The fields must be read in the order they arrive: count (1 byte), item (2), second value
      // (2), grade (1). The count comes first in the body but last in RemoveItems.
      const uint8_t count = reader.Named("count").Byte();
      const uint16_t item = reader.Word();
      const uint16_t secondValue = reader.Word();
      const uint8_t grade = reader.Byte();
      // Without an own role nothing is removed, yet the success notice still appears.
      if (qo_Role != nullptr) qo_Role->RemoveItems(item, secondValue, grade, kSlotNormal, count);
      PostTicker(GB("托镖成功"));
      break;
    }
    case 16:
      PostTicker(GB("您没有任何物品"));
      // The job state is set while the handle still exists; after FreeEscortHandle below, this
      // check would fail and the state would never be set.
      if (CommerceServices != nullptr && CommerceServices->EscortHandleExists())
        CommerceServices->SetEscortJobState(2);
      HideTalkWindow();
      FreeEscortHandle();
      break;
    case 39:
      PostTicker(GB("空间或负重不足"));
      if (CommerceServices != nullptr && CommerceServices->ShopGoodsListExists())
        CommerceServices->SetShopSellRequestReady();
      // Automatic work goes on only in mode 1; in other modes the notice and the sell request are
      // all that happens.
      if (qo_Role != nullptr && qo_Role->AutoWorkMode == 1) qo_Role->ContinueAutoWork(true);
      break;
    case 41:
      PostTicker(GB("等级或原料不够,无法合成"));
      // The composition window and the automatic composing are stopped separately, as either may
      // be present without the other.
      if (CommerceServices != nullptr && CommerceServices->CompositionWindowPresent())
        CommerceServices->ClearCompositionAuto();
      StopAutoCompose();
      break;
    case 58:
      PostTicker(GB("字花已过期"));
      if (qo_Role != nullptr) qo_Role->ClearItemFromUsedSlots(3, kLotteryTicket);
      break;
    case 62:
      PostTicker(GB("离商人太远"));
      if (SceneServices != nullptr) SceneServices->FinishCurrentEffect();
      break;
    case 68:
      PostTicker(GB("组织钱不够"));
      StopAutoCompose();
      break;
    case 79:
      // Money is unsigned, so a plain subtraction could wrap to a huge sum. The test stops at zero
      // instead: 500 becomes 300, while 200 and 150 both become 0.
      if (qo_Role != nullptr)
        qo_Role->Money = qo_Role->Money > kWeddingHallFee ? qo_Role->Money - kWeddingHallFee : 0;
      PostTicker(GB("进入结婚礼堂缴交礼金200元"));
      break;
    case 100:
      // The whole text comes from the server; nothing is added to it.
      PostTicker(reader.Rest());
      break;
    case 101:
      // The one handled code that posts no text from here.
      MarkEscortRobbery();
      break;
    case 102:
      if (qo_NoteForm != nullptr) qo_NoteForm->AddChatLine(reader.Rest(), 10, -1, true);
      break;
    case 104:
      PostTicker(reader.Rest());
      // The server's text is posted either way, but successes are counted only while a recipe is
      // set.
      if (ComposeRecipeSet()) {
        // One raised value serves as both the stored count and the number in the label, so the two
        // cannot differ. A count of 4 is stored as 5 and shown as 5.
        const int32_t count = Raised(AutomationServices->ComposeSuccesses());
        AutomationServices->SetComposeSuccesses(
            count, GbToDisplayText(GB("成功：")) + GbToDisplayText(Format("%d", count)));
      }
      break;
    // Both codes post the server's own text and then end automatic composing.
    case 105:
    case 106:
      PostTicker(reader.Rest());
      StopAutoCompose();
      break;
    default:
      // 1, 2, 6, 13, 30, 45, 81..99 and everything above 106 are not answered.
      break;
  }
}
