// The short state messages: NPC speech (94), the overnight rest (95), points on the map (149), the SMS
// result (151/1-10), guard smoke and light-foot speed (153), the month fee and its small results (157);
// and the answers of the love and child questions and of the safe-box rent.
#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/timers.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "link/msg_sender.h"
#include "platform/clock.h"
#include "scene/scene_ctrl.h"
#include "services/hud_services.h"
#include "services/list_window_services.h"
#include "services/organisation_services.h"
#include "services/talk_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"
#include "ui/element.h"

namespace {

// The world map keeps at most this many points of 6 bytes.
constexpr size_t kMapPointLimit = 10;
constexpr size_t kMapPointBytes = 6;

// The rest pointer: shape 15 from its cursor file.
constexpr int32_t kRestCursorSlot = 15;
constexpr char kRestCursorFile[] = "cursor\\cur40_02.ani";

// The light-foot level of a person at rest; above it the own character feels light.
constexpr uint8_t kPlainSpeedLevel = 20;

// Month fees are offered from this local date on; before it the general list window answers.
constexpr uint16_t kMonthFeeYear = 2003;
constexpr uint16_t kMonthFeeMonth = 6;
constexpr uint16_t kMonthFeeDay = 1;

bool MonthFeeDateReached(const TSystemTime& now) {
  if (now.year != kMonthFeeYear) return now.year > kMonthFeeYear;
  if (now.month != kMonthFeeMonth) return now.month > kMonthFeeMonth;
  return now.day >= kMonthFeeDay;
}

void FinishSceneEffect() {
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FinishCurrentEffect();
}

void TargetingOff() {
  if (qo_Cursor != nullptr) qo_Cursor->SetTargeting(false);
}

void RefreshOwnStateFlags() {
  if (qo_Role != nullptr && qo_ManManager != nullptr && qo_ManManager->OwnPerson() != nullptr) {
    qo_Role->RefreshStatusLook();
  }
}

void SetPersonSpeed(int32_t personId, uint8_t level) {
  Tqo_Man* person = qo_ManManager != nullptr ? qo_ManManager->FindMan(personId) : nullptr;
  if (person == nullptr) return;
  person->UpdateStepClock();
  person->SetSpeedLevel(level);
}

}  // namespace

void HandleSmsResult(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t result = reader.Byte();
  const int32_t points = reader.Long();
  if (result == 1) PostTicker(GB("简讯发送成功  剩余点数:") + Format("%d", points) + GB("点"));
  if (result == 2) PostTicker(GB("简讯发送失败  剩余点数:") + Format("%d", points) + GB("点"));
}

void HandleGuardSmoke(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t code = reader.Byte();
  switch (code) {
    case 1:
      if (qo_Role != nullptr) qo_Role->DisplayEffectFlag = 1;
      PostTicker(GB("使用守护者之烟"));
      break;
    case 2:
      if (qo_Role != nullptr) qo_Role->DisplayEffectFlag = 0;
      PostTicker(GB("守护者之烟失效了"));
      break;
    case 3:
      if (qo_Role != nullptr) qo_Role->ContestFlag = 1;
      break;
    case 4:
      return;
    case 5:
    case 6: {
      const int32_t personId = reader.Long();
      const uint8_t level = reader.Byte();
      if (code == 5 && qo_Role != nullptr && personId == static_cast<int32_t>(qo_Role->OwnId)) {
        if (level > kPlainSpeedLevel) PostTicker(GB("你感到身轻如燕..."), 1);
        if (level == kPlainSpeedLevel) PostTicker(GB("轻功效果已结束"), 1);
      }
      SetPersonSpeed(personId, level);
      return;
    }
    default:
      break;
  }
  RefreshOwnStateFlags();
}

void HandleMonthFee(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  switch (reader.Byte()) {
    case 1:
      if (MonthFeeDateReached(GetLocalTime())) {
        if (HudServices != nullptr) {
          HudServices->AskWithTag(0, GB("点数确定要转成月费吗？"), [ctx](bool ok, int32_t /*tag*/) mutable {
            ctx.stage.AnswerFeeConversion(ok);
          });
        }
      } else if (ListWindowServices != nullptr) {
        ListWindowServices->ShowServerChoiceList(255, 114, std::string());
      }
      break;
    case 2:
      ctx.stage.ShowMessage(GB("剩余点数不足以转成月费"), nullptr);
      break;
    case 3:
      if (qo_Role != nullptr) qo_Role->MonthFeeFlag = 1;
      break;
    case 4:
      if (qo_Role != nullptr) qo_Role->MonthFeeFlag = 0;
      break;
    case 5:
      PostTicker(GB("你已服用过千年灵蛇胆"));
      break;
    case 6:
      // The organisations holding main halls 1..n (the ninth the sea headquarters); a count past nine or
      // past the body stops there.
      if (qo_OrgManager != nullptr) qo_OrgManager->ReadHeadquartersHolders(body);
      break;
    default:
      break;
  }
}

void HandleMapPoints(THandlerContext& /*ctx*/, std::string& body) {
  const size_t count = std::min(body.size() / kMapPointBytes, kMapPointLimit);
  TBodyReader reader(body);
  std::vector<TWorldMapPoint> points;
  points.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    TWorldMapPoint point;
    point.piece = reader.Word();
    point.x = reader.Word();
    point.y = reader.Word();
    points.push_back(point);
  }
  if (OrganisationServices == nullptr) return;
  OrganisationServices->SetWorldMapPoints(points);
  if (OrganisationServices->SmallMapForm() != nullptr) OrganisationServices->PlaceSmallMapPoints();
}

void HandleNpcSpeech(THandlerContext& /*ctx*/, std::string& body) {
  if (TalkFormServices != nullptr) TalkFormServices->SetSpeech(body);
}

void HandleRest(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t phase = reader.Byte();
  const uint8_t result = reader.Byte();
  if (phase == 1) {
    if (result == 2) {
      PostTicker(GB("休息失败"));
      FinishSceneEffect();
      return;
    }
    PostTicker(GB("过夜休息..."));
    if (qo_SceneCtrl != nullptr) {
      qo_SceneCtrl->RestStartedAt = FrameTick;
      qo_SceneCtrl->RestFirstFlag = 1;
      qo_SceneCtrl->RestSecondFlag = 1;
    }
    if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(0, kRestCursorSlot, kRestCursorFile);
    if (HudServices != nullptr) {
      const Tqo_GrBasic* panel = HudServices->ControlForm();
      if (panel != nullptr && panel->visible) HudServices->FocusChatEditor();
    }
    return;
  }
  if (phase != 2) return;
  // A body that ends before the money gives 0.
  const int32_t money = reader.Remaining() >= 4 ? reader.Long() : 0;
  if (qo_Role != nullptr) qo_Role->SetAttribute(60, static_cast<uint32_t>(money));
  if (result == 2) {
    PostTicker(GB("休息失败"));
    TargetingOff();
    FinishSceneEffect();
    return;
  }
  if (qo_Role != nullptr) {
    Tqo_Role& role = *qo_Role;
    role.SetAttribute(52, 100);
    role.SetAttribute(54, 100);
    role.SetAttribute(22, role.MaxEnergy);
    role.SetAttribute(24, role.MaxHealth);
    role.SetAttribute(26, role.MaxSpirit);
    role.SetAttribute(27, role.MaxInnerForce);
  }
  TargetingOff();
  PostTicker(GB("结束休息,你感到精神饱满."));
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->RestFirstFlag = qo_SceneCtrl->RestFirstFlag != 0 ? 0 : 1;
  FinishSceneEffect();
}

void AnswerSafeBoxRent(THandlerContext& /*ctx*/, bool ok, int32_t amount) {
  if (!ok || qo_Role == nullptr) return;
  // A negative amount (as the server's signed value) is paid without a money check.
  if (amount < 0 || qo_Role->Money >= static_cast<uint32_t>(amount)) {
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendCartCmd(std::string{static_cast<char>(40), static_cast<char>(1)});
  } else {
    PostTicker(GB("你的金钱不足 缴月租费失败"));
  }
}
