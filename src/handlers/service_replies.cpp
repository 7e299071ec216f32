// Message 181, the answers of many small services: joint training, resting in inns and outdoors, the
// organisation fight-day windows and leaders' NPC talks, the quiz and the lantern riddle, the auction
// item query and lists, renaming after a name clash and the organisation rankings.
#include <string>

#include "actors/directories/org_manager.h"
#include "actors/directories/player_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/format.h"
#include "common/game_texts.h"
#include "common/main_hall_texts.h"
#include "features/growth/martial/practice_rules.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "handlers/message_table.h"
#include "hud/command_menu.h"
#include "hud/standard_dialogs.h"
#include "media/item_table_view.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/amusement_services.h"
#include "services/commerce_services.h"
#include "services/growth_services.h"
#include "services/hud_services.h"
#include "services/organisation_services.h"
#include "services/ticker.h"
#include "shell/rank_union.h"
#include "shell/stage_ctrl.h"
#include "ui/cursor.h"

namespace {

constexpr uint16_t kNoPoison = 20000;
constexpr uint16_t kLastPoisonCode = 52767;
constexpr int16_t kFestiveShowCounter = 70;
constexpr int32_t kAuctionNameChars = 22;
constexpr int32_t kAuctionLists = 4;

constinit const TextTable<1, 10> kChannelNumerals{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

// The martial art that the joint-training question and its refusal name: the partner practice art.
const std::string& JointTrainingArt() {
  return PartnerPracticeArtName();
}

// The player's name; `known` tells whether the directory holds the player.
// Arms the pointer for the next targeted action (the scene's armed-action time and flag with it).
void ArmServiceCursor(int32_t slot, const char* file) {
  if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(2, slot, file);
}

void AskJointTraining(TBodyReader& reader) {
  const int32_t partner = reader.Long();
  bool known = false;
  const std::string name = PlayerNameOf(partner, &known);
  if (!known) return;
  if (HudServices != nullptr) HudServices->SetCommandPendingTarget(partner);
  if (qo_OKCancelForm == nullptr) return;
  qo_OKCancelForm->AskWithTag(partner, name + GB("问你现在要一起修练") + JointTrainingArt() + GB("吗？"),
                              [](bool ok, int32_t tag) {
                                if (qo_CommandForm != nullptr) qo_CommandForm->JointPracticeAnswered(ok, tag);
                              });
}

// Sub-code 6: the rest is over; the values it restored, and a poisoning or coma caught meanwhile.
void EndRest(TBodyReader& reader) {
  const uint16_t vitality = reader.Word();
  const int32_t qi = reader.Long();
  const uint16_t spirit = reader.Word();
  const uint16_t poison = reader.Word();
  const uint16_t coma = reader.Word();
  if (qo_Role == nullptr) return;
  qo_Role->SetAttribute(22, vitality);
  qo_Role->SetAttribute(24, qi);
  qo_Role->SetAttribute(26, spirit);
  if (poison != kNoPoison) {
    if (poison > kLastPoisonCode) throw ERangeError("poison code " + std::to_string(poison));
    qo_Role->Status[5] = static_cast<int16_t>(poison - kNoPoison);
  }
  if (coma != 0) {
    if (coma > 0x7FFF) throw ERangeError("coma level " + std::to_string(coma));
    qo_Role->Status[9] = static_cast<int16_t>(coma);
  }
  qo_Role->RefreshStatusLook();
  PostTicker(GB("休息结束，目前的精：") + std::to_string(vitality) + GB("  气：") + std::to_string(qi) +
             GB("  神：") + std::to_string(spirit));
  if (poison == kNoPoison && coma != 0) {
    PostTicker(GB("刚刚睡觉时受到风寒现在昏迷中"));
  } else if (poison != kNoPoison && coma == 0) {
    PostTicker(GB("因为被小毒虫咬到以致中毒"));
  } else if (poison != kNoPoison) {
    PostTicker(std::string());
  }
}

// Sub-code 8: the overnight rest ended well: every pool full, hunger and thirst satisfied.
void EndOvernightRest(uint8_t result) {
  if (result == 2) {
    PostTicker(GB("休息失败"));
    return;
  }
  if (result != 1) return;
  if (qo_Role != nullptr) {
    qo_Role->Energy = qo_Role->MaxEnergy;
    qo_Role->Health = qo_Role->MaxHealth;
    qo_Role->Spirit = qo_Role->MaxSpirit;
    qo_Role->InnerForce = qo_Role->MaxInnerForce;
    qo_Role->SetAttribute(52, 100);
    qo_Role->SetAttribute(54, 100);
  }
  PostTicker(GB("结束休息,你感到精神饱满."));
}

void TellReservation(TBodyReader& reader) {
  const uint8_t booking = reader.Byte();
  const uint8_t result = reader.Byte();
  // The siege slot table's text of the booking number (1..10; number - 5 above 5).
  const std::string slot = BookingSlotText(booking);
  if (slot.empty()) throw ERangeError("reservation period " + std::to_string(booking));
  PostTicker(slot + "  " + (result == 1 ? GB("预定成功") : GB("不能预定")));
}

// Sub-code 16: the quiz of a mini-game answered; the game ends either way.
void EndQuizGame(uint8_t result) {
  if (result == 1) {
    MiniGameResult = 1;
    PostTicker(GB("成功"));
  } else {
    MiniGameResult = 0;
  }
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
}

// Sub-codes 19 to 23 and 25 act on the lantern riddle, which exists from sub-code 17 on.
bool LanternRiddle() {
  return AmusementServices != nullptr && AmusementServices->LanternRiddleExists();
}

void OfferLanternQuiz(TBodyReader& reader) {
  const uint8_t lantern = reader.Byte();
  const std::string text = reader.Rest();
  if (!LanternRiddle() || AmusementServices->QuizExists()) return;
  if (lantern == AmusementServices->CurrentLantern()) AmusementServices->StartQuiz(2, text);
}

void TellAuctionChannel(TBodyReader& reader) {
  const uint8_t channel = reader.Byte();
  if (channel < 1 || channel > 10) throw ERangeError("auction channel " + std::to_string(channel));
  const std::string line = GB("拍卖讯息：你所查询的「") + reader.Rest() + GB("」物品，目前在第") +
                           kChannelNumerals[channel] + GB("频道拍卖");
  if (HudServices != nullptr) HudServices->AddChatLine(line, 14, -1, true);
}

void RenamePlayer(TBodyReader& reader) {
  const int32_t id = reader.Long();
  const std::string name = reader.Rest();
  if (qo_PlayerManager != nullptr) {
    if (Tqo_Player* player = qo_PlayerManager->FindPlayer(id)) player->SetName(name);
  }
  if (qo_ManManager != nullptr) {
    if (Tqo_Man* person = qo_ManManager->FindMan(id)) person->SetName(name);
  }
}

// Sub-code 32: the auction window's four lists: each line the item name and the count in columns.
void FillAuctionLists(TBodyReader& reader) {
  if (CommerceServices == nullptr || !CommerceServices->AuctionWindowExists()) return;
  CommerceServices->ClearAuctionLists();
  ReadRecordsUntilEmpty(reader, [](TBodyReader& record) {
    const uint8_t list = record.Byte();
    const uint16_t item = record.Word();
    const uint8_t count = record.Byte();
    if (list < 1 || list > kAuctionLists) return;
    // An item without a record takes the name of record 0, and the lists are still shown.
    CommerceServices->AddAuctionLine(
        list, Format("%-*s%3u", kAuctionNameChars, ItemNameOfRecord(ItemRecordOfNumber(item)).c_str(),
                     unsigned{count}));
  });
  CommerceServices->RefreshAuctionLists();
}

// 2: the pointer of the joint training.
void ArmJointTrainingCursor(TBodyReader& /*reader*/) {
  ArmServiceCursor(78, "cursor\\cur31_02.ani");
}

// 3: i32 player id; a known player refused the joint training.
void JointTrainingRefused(TBodyReader& reader) {
  bool known = false;
  const std::string name = PlayerNameOf(reader.Long(), &known);
  if (known) PostTicker(name + GB("拒绝与你修练") + JointTrainingArt());
}

// 4: the practice window closes.
void ClosePractice(TBodyReader& /*reader*/) {
  if (GrowthServices != nullptr) GrowthServices->ClosePractice();
}

// 5 (rest) and 7 (overnight rest): byte result, 1 started, 2 refused.
void RestStarted(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t subCode = reader.Byte();
  const uint8_t result = reader.Byte();
  if (result == 1) {
    ArmServiceCursor(subCode == 5 ? 66 : 60, "cursor\\cur40_02.ani");
    PostTicker(subCode == 5 ? GB("休息中...") : GB("过夜休息..."));
  } else if (result == 2) {
    PostTicker(subCode == 5 ? GB("要隔30分钟") : GB("休息失败"));
  }
}

// 8: byte result of the overnight rest.
void OvernightRestEnded(TBodyReader& reader) {
  EndOvernightRest(reader.Byte());
}

// 9: the organisation NPC's talk for a leader, the fight-day view for the others.
void FightDayTalk(TBodyReader& reader) {
  if (OrganisationServices == nullptr) return;
  if (qo_OrgManager != nullptr && qo_OrgManager->GetOwnRank() == 1) {
    OrganisationServices->OpenNpcTalk(1, reader.Rest());
  } else {
    OrganisationServices->OpenFightDayView(reader.Rest());
  }
}

// 10: the organisation NPC's second talk.
void OrgNpcTalk(TBodyReader& reader) {
  if (OrganisationServices != nullptr) OrganisationServices->OpenNpcTalk(2, reader.Rest());
}

// 11: the fight-day setting.
void FightDaySetting(TBodyReader& reader) {
  if (OrganisationServices != nullptr) OrganisationServices->OpenFightDaySetting(reader.Rest());
}

// 15: the quiz starts unless one is open.
void StartQuiz(TBodyReader& reader) {
  if (AmusementServices != nullptr && !AmusementServices->QuizExists()) {
    AmusementServices->StartQuiz(1, reader.Rest());
  }
}

// 16: byte result of the quiz game.
void QuizGameEnded(TBodyReader& reader) {
  EndQuizGame(reader.Byte());
}

// 17: the lantern riddle is made unless one is open.
void MakeLanternRiddle(TBodyReader& /*reader*/) {
  if (AmusementServices != nullptr && !AmusementServices->LanternRiddleExists()) {
    AmusementServices->MakeLanternRiddle();
  }
}

// 18: the quiz and the lantern riddle close.
void CloseQuizAndRiddle(TBodyReader& /*reader*/) {
  if (AmusementServices == nullptr) return;
  if (AmusementServices->QuizExists()) AmusementServices->CloseQuiz();
  if (AmusementServices->LanternRiddleExists()) AmusementServices->FreeLanternRiddle();
}

// 19, 25: the lanterns placed.
void PlaceLanterns(TBodyReader& reader) {
  if (LanternRiddle()) AmusementServices->PlaceLanterns(reader.Rest());
}

// 20: lantern numbers, one byte each, until the body ends.
void RemoveLanterns(TBodyReader& reader) {
  while (LanternRiddle() && !reader.AtEnd()) AmusementServices->RemoveLantern(reader.Byte());
}

// 21: byte lantern, u16 value.
void SetLanternValue(TBodyReader& reader) {
  const uint8_t lantern = reader.Byte();
  const uint16_t value = reader.Word();
  if (LanternRiddle()) AmusementServices->SetLanternValue(lantern, value);
}

// 23: the lantern answers.
void ShowLanternAnswers(TBodyReader& reader) {
  if (LanternRiddle()) AmusementServices->ShowLanternAnswers(reader.Rest());
}

// 24: byte result of a guess; a right one starts the festive fire show.
void LanternGuessResult(TBodyReader& reader) {
  if (reader.Byte() == 1) {
    if (qo_MapCtrl != nullptr) {
      qo_MapCtrl->FireShowCounter = kFestiveShowCounter;
      qo_MapCtrl->FireShowRunning = 1;
    }
  } else {
    PostTicker(GB("你猜错了！"));
  }
}

// 27: byte result, then (1) i32 money of the auction query.
void AuctionQuerySet(TBodyReader& reader) {
  if (reader.Byte() == 1) {
    const int32_t money = reader.Long();
    if (qo_Role != nullptr) qo_Role->SetAttribute(60, money);
    PostTicker(GB("设定查询拍卖物品成功，等候系统佳音"));
  } else {
    PostTicker(GB("设定查询拍卖物品失败"));
  }
}

// 28: the rename went through.
void RenameDone(TBodyReader& /*reader*/) {
  PostTicker(GB("更名成功"));
}

// 29 (the name is taken) and 31: the name clashes with another player's; a new one is asked for.
void NameClash(THandlerContext& ctx, std::string& body) {
  if (static_cast<uint8_t>(body[0]) == 29) PostTicker(GB("此名字已有人使用"));
  if (HudServices != nullptr) {
    HudServices->AskText(GB("您的姓名跟其他的玩家重复，必须更名"),
                         [ctx](int32_t, bool ok, const std::string& typed) mutable {
                           ctx.stage.AskRenameAfterClash(ok, typed);
                         });
    HudServices->ShowTextInputCancel(false);
  }
}

// 34: the organisations' ranking.
void OrgRanking(TBodyReader& reader) {
  if (OrganisationServices != nullptr) OrganisationServices->OpenOrgRanking(reader.Rest());
}

// 35: the ranking leader (Tqo_RankUnion.Load).
void RankUnion(TBodyReader& reader) {
  if (qo_RankUnion != nullptr) qo_RankUnion->Load(reader.RestView());
}

constexpr TSubCodeRow kServiceRows[] = {
    {1, "AskJointTraining", 0, AfterSubCode<AskJointTraining>},
    {2, "ArmJointTrainingCursor", 0, AfterSubCode<ArmJointTrainingCursor>},
    {3, "JointTrainingRefused", 0, AfterSubCode<JointTrainingRefused>},
    {4, "ClosePractice", 0, AfterSubCode<ClosePractice>},
    {5, "RestStarted", 0, RestStarted},
    {6, "EndRest", 0, AfterSubCode<EndRest>},
    {7, "RestStarted", 0, RestStarted},
    {8, "OvernightRestEnded", 0, AfterSubCode<OvernightRestEnded>},
    {9, "FightDayTalk", 0, AfterSubCode<FightDayTalk>},
    {10, "OrgNpcTalk", 0, AfterSubCode<OrgNpcTalk>},
    {11, "FightDaySetting", 0, AfterSubCode<FightDaySetting>},
    {12, "TellReservation", 0, AfterSubCode<TellReservation>},
    {15, "StartQuiz", 0, AfterSubCode<StartQuiz>},
    {16, "QuizGameEnded", 0, AfterSubCode<QuizGameEnded>},
    {17, "MakeLanternRiddle", 0, AfterSubCode<MakeLanternRiddle>},
    {18, "CloseQuizAndRiddle", 0, AfterSubCode<CloseQuizAndRiddle>},
    {19, "PlaceLanterns", 0, AfterSubCode<PlaceLanterns>},
    {20, "RemoveLanterns", 0, AfterSubCode<RemoveLanterns>},
    {21, "SetLanternValue", 0, AfterSubCode<SetLanternValue>},
    {22, "OfferLanternQuiz", 0, AfterSubCode<OfferLanternQuiz>},
    {23, "ShowLanternAnswers", 0, AfterSubCode<ShowLanternAnswers>},
    {24, "LanternGuessResult", 0, AfterSubCode<LanternGuessResult>},
    {25, "PlaceLanterns", 0, AfterSubCode<PlaceLanterns>},
    {26, "TellAuctionChannel", 0, AfterSubCode<TellAuctionChannel>},
    {27, "AuctionQuerySet", 0, AfterSubCode<AuctionQuerySet>},
    {28, "RenameDone", 0, AfterSubCode<RenameDone>},
    {29, "NameClash", 0, NameClash},
    {30, "RenamePlayer", 0, AfterSubCode<RenamePlayer>},
    {31, "NameClash", 0, NameClash},
    {32, "FillAuctionLists", 0, AfterSubCode<FillAuctionLists>},
    {34, "OrgRanking", 0, AfterSubCode<OrgRanking>},
    {35, "RankUnion", 0, AfterSubCode<RankUnion>},
};

}  // namespace

// Message 181, the service replies, routed by their first byte.
void HandleServiceMessage(THandlerContext& ctx, std::string& body) {
  TBodyReader reader(body);
  DispatchSubCode(ctx, 181, reader.Byte(), kServiceRows, body);
}
