// Message 174, the answers to the marriage commands: booking a wedding and its gifts, the invitation
// cards, the proposal and the wedding itself, divorce, the pledge question, the spouse and partner names
// and the referral bonus with its two referrer questions.
#include <algorithm>
#include <string>

#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/text_utils.h"
#include "features/growth/bonus_form.h"
#include "features/social/wedding_booking.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "hud/command_menu.h"
#include "services/companion_services.h"
#include "services/gm_tool_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "shell/stage_ctrl.h"

namespace {

constexpr uint32_t kWeddingGiftFee = 2000;
constexpr size_t kMarriageNameBytes = 16;
constexpr int16_t kShortFestiveShow = 65;
// The companion kind that brings the wedding pictures to the sky.
constexpr int32_t kWeddingCompanionKind = 52016;
constexpr uint8_t kReferralChatChannel = 11;

// The player's name in the directory; `known` tells whether the player is there.
bool Known(int32_t id) {
  bool known = false;
  PlayerNameOf(id, &known);
  return known;
}

// An id field that must not be negative: a negative one ends the handling.
int32_t ReadMarriageId(TBodyReader& reader) {
  const int32_t id = reader.Long();
  if (id < 0) throw ERangeError("negative player id");
  return id;
}

bool WindowExists(TWeddingWindow window) {
  return GmToolServices != nullptr && GmToolServices->WeddingWindowExists(window);
}

// The map's fire-show stream: started from the counter given; the wedding's opening show first.
void RequestFestiveShow(int16_t counter, bool openingShow) {
  if (qo_MapCtrl == nullptr) return;
  qo_MapCtrl->FireShowCounter = counter;
  qo_MapCtrl->FireShowRunning = 1;
  if (openingShow) qo_MapCtrl->FirstFireShow = 1;
}

std::string FirstBytes(const std::string& text) {
  return text.substr(0, std::min(text.size(), kMarriageNameBytes));
}

// Sub-code 2: the booking is made; the gifts for the guests are asked for unless already given.
void WeddingBooked(TBodyReader& reader) {
  if (reader.Word() == 0) {
    PostTicker(GB("预约失败"));
    return;
  }
  PostTicker(GB("预约成功"));
  const bool booked = WeddingBookedFlag == 1;
  if (WindowExists(TWeddingWindow::Gifts) || booked) return;
  // Taken as the server already did; never below nothing.
  if (qo_Role != nullptr)
    qo_Role->Money = qo_Role->Money > kWeddingGiftFee ? qo_Role->Money - kWeddingGiftFee : 0;
  PostTicker(GB("请提供三样礼品给婚礼当天的来宾抽奖(身上有喜帖才能抽奖)"));
  if (GmToolServices != nullptr) GmToolServices->OpenWeddingGifts(1, {});
}

void ReceiveInvitations(TBodyReader& reader) {
  const uint8_t mode = reader.Byte();
  const std::string text = reader.Rest();
  if (GmToolServices == nullptr) return;
  if (mode == 1) {
    GmToolServices->FillInvitationCards(text);
  } else if (WindowExists(TWeddingWindow::InvitationCards)) {
    GmToolServices->AddInvitationCards(text);
  } else {
    PostTicker(GB("发送喜帖失败"));
  }
}

void Proposal(TBodyReader& reader) {
  const int32_t proposer = reader.Long();
  bool known = false;
  const std::string name = PlayerNameOf(proposer, &known);
  std::string question;
  if (known) {
    const Tqo_Man* own = OwnPersonOrNull();
    const std::string ownName =
        own != nullptr && own->Player() != nullptr ? own->Player()->GetName() : std::string();
    question = ownName + GB("，你愿意和") + name + GB("白头偕老，不离不弃，携手共渡一辈子吗？");
  }
  if (!WindowExists(TWeddingWindow::Proposal) && GmToolServices != nullptr)
    GmToolServices->AskMarriage(proposer, question);
}

bool HasWeddingCompanion(int32_t id) {
  const int32_t slot = qo_ManManager != nullptr ? qo_ManManager->IndexOfId(id) : -1;
  if (slot < 0 || CompanionServices == nullptr) return false;
  return CompanionServices->PetKind(*qo_ManManager->GetMan(slot)) == kWeddingCompanionKind;
}

void Wedding(TBodyReader& reader) {
  const int32_t a = reader.Long();
  const int32_t b = reader.Long();
  bool knownA = false;
  bool knownB = false;
  const std::string nameA = PlayerNameOf(a, &knownA);
  const std::string nameB = PlayerNameOf(b, &knownB);
  if (!knownA || !knownB) return;
  RequestFestiveShow(0, true);
  PostTicker(GB("恭喜") + nameA + GB("与") + nameB + GB("结婚"));
  if ((HasWeddingCompanion(a) || HasWeddingCompanion(b)) && qo_MapCtrl != nullptr)
    qo_MapCtrl->WeddingFlag = 1;
}

void MarriageRefused(TBodyReader& reader) {
  const int32_t a = reader.Long();
  const int32_t b = reader.Long();
  const std::string reason = reader.Rest();
  if (Known(a) && Known(b)) {
    PostTicker(PlayerNameOf(a) + GB("与") + PlayerNameOf(b) + GB("拒绝结成连理，") + reason);
  }
}

void AskDivorce(TBodyReader& reader) {
  const int32_t spouse = reader.Long();
  bool known = false;
  const std::string name = PlayerNameOf(spouse, &known);
  if (!known || HudServices == nullptr) return;
  HudServices->AskWithTag(spouse, name + GB("提出离婚的要求，你答应吗？"), [](bool ok, int32_t tag) {
    if (qo_CommandForm != nullptr) qo_CommandForm->DivorceRequestAnswered(ok, tag);
  });
}

void DivorceResult(TBodyReader& reader) {
  const int32_t a = ReadMarriageId(reader);
  const int32_t b = ReadMarriageId(reader);
  const uint8_t result = reader.Byte();
  if (result == 1 && qo_Role != nullptr) qo_Role->SpouseName.clear();
  if (!Known(a) || !Known(b)) return;
  PostTicker(PlayerNameOf(a) + GB("与") + PlayerNameOf(b) +
             (result == 1 ? GB("同意离婚") : GB("不同意离婚")));
}

// Sub-codes 14 and 15: a name of at most 16 bytes; a blank one also drops the id.
void SetNamedPartner(const std::string& text, std::string& name, int32_t& id) {
  name = FirstBytes(text);
  if (TrimBlanks(text).empty()) id = 0;
}

void AskPledge(TBodyReader& reader) {
  const int32_t id = reader.Long();
  if (!Known(id) || HudServices == nullptr) return;
  HudServices->AskWithTag(0, GB("你是否肯为了爱你眼前的人而死？"), [](bool ok, int32_t tag) {
    if (qo_CommandForm != nullptr) qo_CommandForm->SacrificeAnswered(ok, tag);
  });
}

void ReferralResult(TBodyReader& reader) {
  const uint8_t mode = reader.Byte();
  const int32_t newPlayer = ReadMarriageId(reader);
  const int32_t referrer = ReadMarriageId(reader);
  bool newKnown = false;
  bool referrerKnown = false;
  const std::string newName = PlayerNameOf(newPlayer, &newKnown);
  const std::string referrerName = PlayerNameOf(referrer, &referrerKnown);
  std::string text = newKnown ? newName + GB("推荐优质玩家") : std::string();
  if (!referrerKnown) {
    text = GB("推荐介绍人成功，对方获得回馈红利 1 点");
  } else {
    text += referrerName + GB("，获得回馈红利 1 点");
  }
  if (mode == 1) {
    if (HudServices != nullptr) HudServices->AddChatLine(text, kReferralChatChannel, -1, true);
  } else if (qo_Role != nullptr && newPlayer == static_cast<int32_t>(qo_Role->OwnId)) {
    PostTicker(GB("你不是新玩家或尚未储值或已推荐过"));
  }
}

void BonusExchanged(TBodyReader& reader) {
  const uint8_t result = reader.Byte();
  const std::string points = std::to_string(reader.Word());
  if (result == 1) {
    PostTicker(GB("兑换成功，剩余红利点数：") + points);
    PostTicker(GB("玩家可至灯笼中的装备，点选”其它”查看及核对物品"));
  } else {
    PostTicker(GB("红利点数不足，剩余红利点数：") + points);
  }
}

// 1: the wedding booking opens unless it is open.
void OpenWeddingBooking(TBodyReader& reader) {
  if (!WindowExists(TWeddingWindow::Booking) && GmToolServices != nullptr)
    GmToolServices->OpenWeddingBooking(1, reader.Rest());
}

// 3: byte result of setting the lottery gifts.
void LotteryGiftResult(TBodyReader& reader) {
  switch (reader.Byte()) {
    case 1:
      PostTicker(GB("设定抽奖礼品成功"));
      break;
    case 2:
      PostTicker(GB("设定抽奖礼品失败"));
      break;
    case 3:
      PostTicker(GB("没预约"));
      break;
    case 4:
      PostTicker(GB("婚礼已经结束"));
      break;
    default:
      break;
  }
}

// 8: i32 sender of a wedding invitation.
void InvitationSent(TBodyReader& reader) {
  const int32_t sender = reader.Long();
  if (Known(sender)) PostTicker(PlayerNameOf(sender) + GB("寄喜帖给你"));
}

// 9: the wedding gifts open unless they are open.
void OpenWeddingGifts(TBodyReader& reader) {
  if (!WindowExists(TWeddingWindow::Gifts) && GmToolServices != nullptr)
    GmToolServices->OpenWeddingGifts(2, reader.Rest());
}

// 10: the invitation card opens unless it is open.
void OpenInvitationCard(TBodyReader& reader) {
  if (!WindowExists(TWeddingWindow::CardReading) && GmToolServices != nullptr)
    GmToolServices->OpenInvitationCard(reader.Rest());
}

// 13: the short festive show.
void ShortFestiveShow(TBodyReader& /*reader*/) {
  RequestFestiveShow(kShortFestiveShow, false);
}

// 14: the spouse's name and id.
void SpouseName(TBodyReader& reader) {
  if (qo_Role != nullptr) SetNamedPartner(reader.Rest(), qo_Role->SpouseName, qo_Role->Spouse);
}

// 15: the partner's name and id.
void PartnerName(TBodyReader& reader) {
  if (qo_Role != nullptr) SetNamedPartner(reader.Rest(), qo_Role->PartnerName, qo_Role->PartnerId);
}

// 16: the wedding booking opens again (mode 2) unless it is open.
void OpenWeddingRebooking(TBodyReader& reader) {
  if (!WindowExists(TWeddingWindow::Booking) && GmToolServices != nullptr)
    GmToolServices->OpenWeddingBooking(2, reader.Rest());
}

// 20: the referral code is asked for.
void AskReferral(TBodyReader& /*reader*/) {
  AskReferralCode();
}

// 21: the introducer's name is asked for.
void AskIntroducerName(TBodyReader& /*reader*/) {
  AskIntroducerNameFromServer();
}

constexpr TSubCodeRow kMarriageRows[] = {
    {1, "OpenWeddingBooking", 0, AfterSubCode<OpenWeddingBooking>},
    {2, "WeddingBooked", 0, AfterSubCode<WeddingBooked>},
    {3, "LotteryGiftResult", 0, AfterSubCode<LotteryGiftResult>},
    {4, "ReceiveInvitations", 0, AfterSubCode<ReceiveInvitations>},
    {5, "Proposal", 0, AfterSubCode<Proposal>},
    {6, "Wedding", 0, AfterSubCode<Wedding>},
    {7, "MarriageRefused", 0, AfterSubCode<MarriageRefused>},
    {8, "InvitationSent", 0, AfterSubCode<InvitationSent>},
    {9, "OpenWeddingGifts", 0, AfterSubCode<OpenWeddingGifts>},
    {10, "OpenInvitationCard", 0, AfterSubCode<OpenInvitationCard>},
    {11, "AskDivorce", 0, AfterSubCode<AskDivorce>},
    {12, "DivorceResult", 0, AfterSubCode<DivorceResult>},
    {13, "ShortFestiveShow", 0, AfterSubCode<ShortFestiveShow>},
    {14, "SpouseName", 0, AfterSubCode<SpouseName>},
    {15, "PartnerName", 0, AfterSubCode<PartnerName>},
    {16, "OpenWeddingRebooking", 0, AfterSubCode<OpenWeddingRebooking>},
    {17, "AskPledge", 0, AfterSubCode<AskPledge>},
    {18, "ReferralResult", 0, AfterSubCode<ReferralResult>},
    {19, "BonusExchanged", 0, AfterSubCode<BonusExchanged>},
    {20, "AskReferral", 0, AfterSubCode<AskReferral>},
    {21, "AskIntroducerName", 0, AfterSubCode<AskIntroducerName>},
};

}  // namespace

void HandleMarriageMessage(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  DispatchSubCode(ctx, 174, reader.Byte(), kMarriageRows, body);
}
