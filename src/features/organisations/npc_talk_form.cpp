// The scripted talk window: greetings and answers by kind, the speakers, the answers' effects, the next
// arrow through story pages, the timers and the road fight.
#include "features/organisations/npc_talk_form.h"

#include <algorithm>

#include "actors/directories/org_manager.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/events/choice_pop.h"
#include "common/format.h"
#include "common/main_hall_texts.h"
#include "common/scripted_talk_texts.h"
#include "features/commerce/npc_shop.h"
#include "features/organisations/siege_schedule_forms.h"
#include "link/message_bytes.h"
#include "link/msg_sender.h"
#include "media/figure_drawing.h"
#include "media/role_drawing.h"
#include "platform/clock.h"
#include "platform/colours16.h"
#include "scene/battle_setup.h"
#include "scene/event_pack.h"
#include "scene/npc_data.h"
#include "services/effect_services.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/widget_text.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// The one current talk window. The shop question's callback reaches the window through this
// pointer, and the destructor empties it only when it points to the window being destroyed.
TDox_NpcTalk* Dox_NpcTalk = nullptr;
// Picks the speaker for talks other than the traveller's (kind 5) and the stories. Kind 5 writes
// it too, after resting or after a confirmed purchase.
int32_t NpcTalkCommandNpc = 0;
// Travels as a single byte when a purchase is confirmed, so only its low 8 bits reach the message.
int32_t NpcTalkItemSlot = 0;
// Above 0 the first answer of kind 1 opens the schedule; at 0 the player only gets a notice.
uint8_t OwnSiegeScheduleFlag = 0;

namespace {

constexpr int32_t kScriptLeft = 130;
constexpr int32_t kScriptTop = 70;
constexpr int32_t kScriptWidth = 591;
constexpr int32_t kScriptHeight = 375;
constexpr int32_t kScriptTextX = 203;
constexpr int32_t kScriptGreetingY = 46;
constexpr int32_t kScriptPageY = 248;
constexpr int32_t kScriptTextWrap = 348;
constexpr int32_t kScriptSecondsX = 503;
constexpr int32_t kScriptNameY = 211;
constexpr int32_t kScriptPortraitX = 50;
constexpr int32_t kScriptPortraitY = 58;
constexpr int32_t kScriptFigureX = 110;
constexpr int32_t kScriptFigureY = 158;
constexpr int32_t kScriptFigureRight = 170;
constexpr int32_t kScriptFigureBottom = 178;
// In stories, figures from this value up are drawn by DrawFigureInRect and lower ones as roles by
// DrawRoleInRect.
constexpr int32_t kScriptNpcFigureFloor = 1000;
constexpr int32_t kScriptTravelNpc = 39014;
constexpr int32_t kScriptAttendantItem = 58204;
constexpr int32_t kScriptShop = 36;
constexpr int32_t kScriptStoryFinishedKind = 27;
constexpr uint8_t kScriptStorySubCode = 28;
constexpr uint8_t kScriptStoryPurpose = 2;
// The task question's two answers on the choice pop-up.
constexpr uint8_t kScriptStoryChoices = 2;
constexpr uint8_t kScriptStoryFinishedSeries = 5;
constexpr int32_t kScriptHeldIdFirst = 71;
constexpr int32_t kScriptHeldIdLast = 400;
// Game texts of the pages of kinds 39 and 40.
constexpr int32_t kScriptKind39FirstText = 66796;
constexpr int32_t kScriptKind40FirstText = 66803;

// Pop-up value and time-out series of story kinds 17..40 (series 0: nothing on time-out).
struct TScriptStoryRow {
  uint8_t popupValue;
  uint8_t series;
};
// Indexed by kind - 17: kind 17 takes {3, 1} and kind 27, at index 10, takes {16, 0}. Kind 27
// never reaches its pop-up value, because OnNext ends that story without a question.
constexpr TScriptStoryRow kScriptStoryRows[] = {{3, 1},  {4, 1},  {5, 2},  {6, 2},  {7, 3},   {8, 3},
                                                {9, 4},  {10, 4}, {14, 5}, {15, 5}, {16, 0},  {17, 6},
                                                {18, 6}, {19, 7}, {20, 7}, {21, 7}, {22, 7},  {23, 7},
                                                {24, 8}, {25, 8}, {26, 9}, {27, 9}, {28, 10}, {29, 10}};
// ScriptStoryRow indexes without a check, so the table must hold exactly one row for each story
// kind.
static_assert(std::size(kScriptStoryRows) == kLastStoryKind - kFirstStoryKind + 1);

const bool kNpcTalkRegistered =
    RegisterWindowFactory("TDox_NpcTalk", []() -> Tqo_GrBasic* { return new TDox_NpcTalk(1); });

bool IsRoadKind(int32_t kind) {
  return kind >= kFirstRoadEncounterKind && kind <= kLastRoadEncounterKind;
}

bool IsStoryKind(int32_t kind) {
  return kind >= kFirstStoryKind && kind <= kLastStoryKind;
}

// The kind must be a story kind; callers test that first.
const TScriptStoryRow& ScriptStoryRow(int32_t kind) {
  return kScriptStoryRows[kind - kFirstStoryKind];
}

// Own ids 71..400 can neither join a siege as attacker or defender nor call the trader; watching
// stays open to them. Without an own role the id counts as 0, which is outside the range.
bool ScriptHeldId() {
  const int32_t own = qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
  return own >= kScriptHeldIdFirst && own <= kScriptHeldIdLast;
}

bool ScriptInTeam() {
  return EffectServices != nullptr && EffectServices->OwnInTeam();
}

std::string ScriptOwnName() {
  return qo_Role != nullptr ? qo_Role->GetOwnName() : std::string();
}

int32_t ScriptOwnFigure() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->GetProfession() : 0;
}

// The pages of a story kind: the built-in table, or the game texts for kinds 39 and 40.
std::vector<std::string> ScriptStoryPages(int32_t kind) {
  // Holds one entry per page even when a game text can't be looked up, so page numbers keep
  // matching StoryPageSpeaker. Page 2 of kind 40, counted from 0, is text 66803 + 2 = 66805.
  std::vector<std::string> pages;
  const int32_t count = StoryPageCount(kind);
  for (int32_t page = 0; page < count; ++page) {
    if (kind <= kLastBuiltInStoryKind) {
      pages.push_back(StoryPageText(kind, page));
    } else {
      std::string text;
      const int32_t first = kind == kLastStoryKind ? kScriptKind40FirstText : kScriptKind39FirstText;
      if (Lir_Event != nullptr) Lir_Event->LookupText(first + page, text);
      pages.push_back(text);
    }
  }
  return pages;
}

void ScriptText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, int32_t lineHeight,
                const std::string& text) {
  DrawSmallWidgetText(x, y, 1, colour, 0, wrap, lineHeight, text);
}

void SendStoryTimeOut(uint8_t series) {
  if (qo_MsgSender != nullptr)
    qo_MsgSender->SendContestCmd(kScriptStorySubCode, CodeBytes({kScriptStoryPurpose, series}));
}

}  // namespace

// The first side comes from entry 16 of the limits and the second is always a different one: 1 is
// paired with 3, and any other value, such as 3 or 0, with 1.
void RoadFightSides(const TBattleLimits& limits, uint8_t& firstSide, uint8_t& secondSide) {
  firstSide = limits[16];
  secondSide = firstSide == 1 ? 3 : 1;
}

TDox_NpcTalk::TDox_NpcTalk(int32_t talkKind) : kind(talkKind) {
  SetBounds(kScriptLeft, kScriptTop, kScriptWidth, kScriptHeight);
  pictureId = FindInterfacePictureId("tlk002");
  visible = false;
  // Other kinds have no arrow and nextArrow stays null, which is why later uses test it.
  if (kind == 4 || (kind >= kFirstRoadEncounterKind && kind <= kLastNpcTalkKind)) {
    nextArrow = new Tqo_Button(this);
    nextArrow->SetBounds(490, 190, 36, 20);
    nextArrow->pictureId = FindInterfacePictureId("arr202");
    nextArrow->enabled = true;
    nextArrow->visible = true;
    nextArrow->onPress = [this](TObject*, TShiftState, int32_t) { OnNext(); };
  }
}

TDox_NpcTalk::~TDox_NpcTalk() {
  if (Dox_NpcTalk == this) Dox_NpcTalk = nullptr;
}

// Can run again on an open window through ShowRoadEncounter, so answers and greeting are emptied
// before being filled. The value means different things by kind: the outcome of a road encounter,
// or the page number of a story.
void TDox_NpcTalk::ShowTalk(const std::string& text, uint8_t talkValue) {
  talkText = text;
  value = talkValue;
  answers.clear();
  greeting.clear();
  switch (kind) {
    case 1:
      greeting = GB("您好，想查询什么？");
      answers = {GB("1.查询攻坛时间"), GB("2.取消")};
      break;
    case 2: {
      // The low byte of entry 0 names the hall under siege; the entry at that hall's own number,
      // read in MouseDown, is the organisation holding it.
      const int32_t hall = qo_OrgManager != nullptr ? qo_OrgManager->HeadquartersEntry(0) & 0xFF : 0;
      greeting = MainHallName(hall) + GB("总坛攻防战时间已到，欲加入何方？");
      answers = {GB("1.加入攻方"), GB("2.加入守方"), GB("3.观战"), GB("4.取消")};
      break;
    }
    case 3:
      greeting = GB("华山之巅的论剑大战正在进行，是否要加入？");
      answers = {GB("1.加入论剑大战"), GB("2.观战"), GB("3.取消")};
      break;
    case 4:
      greeting = GB("前方是旗阵战场，守旗军在四处布下了机关陷阱，千万小心！");
      break;
    case 5:
      greeting = GB("旅途还好吗？有什么需要我帮忙的？");
      answers = {GB("1.我想休息一下"), GB("2.我想买些必需的物品"), GB("3.我没有什么需要，谢谢你了")};
      break;
    default:
      if (IsRoadKind(kind)) {
        // Encounters count from 1 in the text tables, so the first road kind becomes encounter 1.
        const int32_t encounter = kind - kFirstRoadEncounterKind + 1;
        greeting = RoadEncounterSituation(encounter);
        for (int32_t i = 1; i <= kRoadEncounterAnswers; ++i)
          answers.push_back(Format("%d.", i) + RoadEncounterChoice(encounter, i));
      } else if (IsStoryKind(kind)) {
        // For stories the answer list holds the pages; Paint shows just the one that value points
        // to, and OnNext moves value on.
        answers = ScriptStoryPages(kind);
      }
      break;
  }
  if (kind == 5) {
    SetSpeaker(kScriptTravelNpc);
  } else if (IsStoryKind(kind)) {
    SetSpeaker(StoryPageSpeaker(kind, 0));
  } else {
    SetSpeaker(NpcTalkCommandNpc);
  }
  ShowOpenedWindow(this);
  // The arrow also records whether the encounter has been answered: MouseDown accepts an answer
  // only while it is hidden.
  if (IsRoadKind(kind) && nextArrow != nullptr) nextArrow->SetVisible(false);
  // Road and story talks run against the clock, and showing the talk again starts the full time
  // anew.
  if (kind >= kFirstRoadEncounterKind) {
    timerOn = true;
    startTick = GetTickCount();
  }
}

void TDox_NpcTalk::SetSpeaker(int32_t npcId) {
  if (IsStoryKind(kind) && npcId == kStoryNarrator) {
    portrait = kNoPicture;
    figure = kNoPicture;
    speakerName.clear();
  } else {
    // An id that doesn't fit 16 bits falls back to record 0 instead of being cut down to some
    // other NPC's id.
    const uint16_t index = npcId >= 0 && npcId <= 0xFFFF ? FindNpcRecord(static_cast<uint16_t>(npcId)) : 0;
    const NpcRecord& record = NpcMainTable.Records[index];
    // A record without a portrait gets none here, and Paint then draws the figure instead.
    portrait = record.portrait != 0 ? FindInterfacePictureId(Format("s%d", record.portrait)) : kNoPicture;
    figure = record.figure;
    if (kind == 1 || kind == 2) {
      speakerName = GB("总坛看守员");
    } else if (kind == 5) {
      // In a story a speaker whose figure is 0 is the player: own name and figure, no portrait.
      // Road encounters also use the own name and figure but keep the record's portrait if there
      // is one.
      speakerName = GB("商人");
    } else if (IsRoadKind(kind) || (IsStoryKind(kind) && record.figure == 0)) {
      speakerName = ScriptOwnName();
      figure = ScriptOwnFigure();
      if (IsStoryKind(kind)) portrait = kNoPicture;
    } else {
      speakerName = record.name.str();
    }
  }
  // Centres the name around left + 102 by moving it back 3.4 pixels a byte: 6 bytes give 6 * 34 /
  // 10 = 20, so it starts at left + 82. Multiplying first keeps the fraction from being lost.
  nameX = left + 102 - static_cast<int32_t>(speakerName.size()) * 34 / 10;
  nameY = top + kScriptNameY;
}

// Takes screen coordinates and returns the row from 0, or -1 for none. Both edges count, so a row
// is 17 pixels high.
int32_t TDox_NpcTalk::AnswerPressedAt(int32_t x, int32_t y) const {
  if (x < left + kAnswerLeft || x > left + kAnswerPressRight) return -1;
  for (int32_t i = 0; i < static_cast<int32_t>(answers.size()); ++i) {
    const int32_t rowTop = top + kAnswerTop + kAnswerPitch * i;
    if (y >= rowTop && y <= rowTop + 16) return i;
  }
  return -1;
}

int32_t TDox_NpcTalk::AnswerHoveredAt(int32_t x, int32_t y) const {
  if (x < left + kAnswerLeft || x > left + kAnswerHoverRight) return -1;
  for (int32_t i = 0; i < static_cast<int32_t>(answers.size()); ++i) {
    // The lower edge grows by 16 a row while the upper one grows by 18: from the third row on a row is
    // shorter, and the hover stops before the lower part of the row the press takes.
    if (y >= top + kAnswerTop + kAnswerPitch * i && y <= top + 246 + 16 * i) return i;
  }
  return -1;
}

void TDox_NpcTalk::MouseDown(TShiftState /*shift*/, int32_t x, int32_t y) {
  // These talks are moved on by the arrow alone.
  if (IsStoryKind(kind) || kind == 4) return;
  const int32_t hit = AnswerPressedAt(x, y);
  // Counted from 1 to match the numbers in the answer texts. A press beside the answers leaves the
  // earlier value in place.
  if (hit >= 0) selected = hit + 1;
  const int32_t hall = qo_OrgManager != nullptr ? qo_OrgManager->HeadquartersEntry(0) & 0xFF : 0;
  // Also stands in for a null check: without the manager hall is 0 and this is false, so the siege
  // branch below can use qo_OrgManager directly.
  const bool hallKnown = hall >= 1 && hall <= kMainHallCount;
  switch (kind) {
    case 1:
      if (selected == 1) {
        if (OwnSiegeScheduleFlag > 0) {
          OpenSiegeScheduleView(talkText);
        } else {
          PostTicker(GB("尚未开放"));
        }
      } else if (selected != 2) {
        return;  // no answer chosen yet: the window stays
      }
      break;
    case 2:
      // Like kinds 3 and 5, a press beside the answers closes the window without a choice.
      if (ScriptHeldId() && (selected == 1 || selected == 2)) break;
      // Every join needs a hall 1..8 (the siege map is hall + 9605); without one the window only closes.
      if ((selected == 1 || selected == 2) && ScriptInTeam()) {
        PostTicker(GB("组队不能进入"));
      } else if (selected >= 1 && selected <= 3 && hallKnown) {
        // The holder of the besieged hall may not attack it. An own organisation of 0 is never
        // compared, so a player without one is not taken for the holder of a hall whose entry is
        // 0.
        const uint16_t holder = qo_OrgManager->HeadquartersEntry(hall);
        const uint16_t ownOrg = qo_Role != nullptr ? qo_Role->GetOrgId() : 0;
        if (selected == 1 && ownOrg != 0 && holder == ownOrg) {
          PostTicker(GB("守方不能加入攻方"));
        } else if (BattleServices != nullptr) {
          // Watching arrives here without the team test or the holder test; those apply to joining
          // only.
          const TSiegeSide side =
              selected == 1 ? TSiegeSide::Attack : (selected == 2 ? TSiegeSide::Defend : TSiegeSide::Watch);
          BattleServices->JoinSiegeBattle(hall + kSiegeMapBase, side);
        }
      }
      break;
    case 3:
      if (selected == 1) {
        if (ScriptInTeam()) {
          PostTicker(GB("组队不能进入"));
        } else if (BattleServices != nullptr) {
          BattleServices->JoinSummitBattle();
        }
      } else if (selected == 2 && BattleServices != nullptr) {
        BattleServices->WatchSummitBattle();
      }
      break;
    case 5:
      if (selected == 1) {
        if (qo_MsgSender != nullptr) qo_MsgSender->SendCheckedCmd87_3();
        NpcTalkCommandNpc = kScriptAttendantItem;
      } else if (selected == 2 && !ScriptHeldId()) {
        if (HudServices != nullptr) {
          // Hidden rather than closed while the question is open, and the return skips the Close
          // below. The callback finds the window through the global, so if the window is gone by
          // then the answer is dropped. Without the HUD service the talk simply closes.
          SetVisible(false);
          HudServices->AskWithTag(0, GB("确定现在要呼叫商人购买物品？"), [](bool ok, int32_t) {
            if (Dox_NpcTalk != nullptr) Dox_NpcTalk->OnBuyConfirmed(ok);
          });
          return;
        }
      }
      break;
    default:
      if (IsRoadKind(kind)) {
        // One answer per encounter: a press that has chosen nothing, or one after the arrow has
        // appeared, changes nothing.
        if (selected < 1 || (nextArrow != nullptr && nextArrow->visible)) return;
        if (qo_MsgSender != nullptr) qo_MsgSender->SendServiceCmd54(static_cast<uint8_t>(selected));
        // The outcome text follows the value the encounter was opened with, not the answer
        // pressed.
        answers = {RoadEncounterOutcome(kind - kFirstRoadEncounterKind + 1, value)};
        if (nextArrow != nullptr) nextArrow->SetVisible(true);
        // Stopped so that the outcome stays readable until the arrow is pressed.
        timerOn = false;
        return;
      }
      return;
  }
  Close();
}

// Yes or no, the hidden window is closed at the end. On yes the message with the item slot goes
// out before the shop opens.
void TDox_NpcTalk::OnBuyConfirmed(bool ok) {
  if (ok) {
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendUtilityCmd(15, CodeBytes({1, static_cast<uint8_t>(NpcTalkItemSlot)}));
    OpenNpcShop(kScriptShop);
    NpcTalkCommandNpc = kScriptAttendantItem;
  }
  Close();
}

void TDox_NpcTalk::OnNext() {
  if (kind == 4 || IsRoadKind(kind)) {
    // Only the first road encounter, and only with outcome 2, leads to a fight; the others just
    // close.
    if (kind == kFirstRoadEncounterKind && value == 2) StartRoadFight();
    Close();
    return;
  }
  if (!IsStoryKind(kind)) return;
  ++value;
  if (value < answers.size()) {
    SetSpeaker(StoryPageSpeaker(kind, value));
    return;
  }
  // Steps back to the last page, so Paint's index stays valid and another press reaches this point
  // again. With three pages value goes from 2 to 3 and back to 2.
  value = static_cast<uint8_t>(answers.empty() ? 0 : answers.size() - 1);
  // The question is already on screen, so the story stays open behind it and no second one is
  // raised.
  if (zeb_Pop_5 != nullptr && zeb_Pop_5->visible) return;
  // This story has no question at its end: it reports series 5 straight away and closes.
  if (kind == kScriptStoryFinishedKind) {
    SendStoryTimeOut(kScriptStoryFinishedSeries);
    Close();
    return;
  }
  Tzeb_Pop_5& pop = ContestHistoryPop();
  // The pop-up takes over the same clock, so reading slowly leaves less time to answer. Close then
  // stops this window's timer, and the story's time-out is no longer sent from here.
  pop.StartTick = startTick;
  pop.RemainingSeconds = SecondsLeft(GetTickCount());
  pop.OpenAs(kScriptStoryChoices, ScriptStoryRow(kind).popupValue);
  Close();
}

int32_t TDox_NpcTalk::SecondsLeft(uint32_t now) const {
  const uint32_t limit = IsRoadKind(kind) ? kRoadEncounterMs : kStoryMs;
  // Whole seconds only: 1999 ms count as 1. The unsigned difference is taken first, so a tick
  // counter that wraps does no harm.
  const auto elapsed = static_cast<int32_t>((now - startTick) / 1000);
  return std::max(0, static_cast<int32_t>(limit / 1000) - elapsed);
}

bool TDox_NpcTalk::CheckTimer(uint32_t now) {
  if (!timerOn || closed) return false;
  const uint32_t limit = IsRoadKind(kind) ? kRoadEncounterMs : kStoryMs;
  // The limit itself still counts as in time, so the display has reached 0 before the window
  // closes.
  if (now - startTick <= limit) return false;
  timerOn = false;
  // A story reports its series when time runs out, unless that is 0, as for kind 27. A road
  // encounter closes without sending an answer.
  if (IsStoryKind(kind) && ScriptStoryRow(kind).series != 0) SendStoryTimeOut(ScriptStoryRow(kind).series);
  Close();
  return true;
}

void TDox_NpcTalk::StartRoadFight() {
  // Zeroed first, so if loading writes nothing the sides come out as 0 and 1.
  TBattleLimits limits{};
  LoadBattleLimits(Format("\\rol\\%d.xxx", kRoadFightGroup), limits);
  uint8_t firstSide = 0, secondSide = 1;
  RoadFightSides(limits, firstSide, secondSide);
  if (BattleServices != nullptr) {
    // The limits are handed over before the fight that is to use them starts.
    BattleServices->SetBattleLimits(limits);
    BattleServices->StartRoadFight(kRoadFightGroup, firstSide, secondSide);
  }
}

void TDox_NpcTalk::Close() {
  // The timer, the arrow and the answers all end here; only the first call has any effect.
  if (closed) return;
  closed = true;
  timerOn = false;
  CloseOpenedWindow(this, Dox_NpcTalk);
}

void TDox_NpcTalk::Paint() {
  DrawInterfacePicture(pictureId, left, top, true);
  const TRect clip{left + kScriptPortraitX, top + kScriptPortraitY, left + kScriptFigureRight,
                   top + kScriptFigureBottom};
  // A portrait takes precedence; the figure is drawn only without one, and a narrator page has
  // neither.
  if (portrait >= 0) {
    DrawInterfacePicture(portrait, left + kScriptPortraitX, top + kScriptPortraitY, false);
  } else if (figure > 0 && mainrole != nullptr && DXDraw != nullptr) {
    // Road encounters show the player's own figure, so they take the role drawing, with empty
    // equipment codes.
    const bool npcFigure = (kind >= 1 && kind <= 5) || (IsStoryKind(kind) && figure >= kScriptNpcFigureFloor);
    if (npcFigure) {
      DrawFigureInRect(*mainrole, left + kScriptFigureX, top + kScriptFigureY, this, figure, 2, 2, 0, *DXDraw,
                       clip, 0);
    } else {
      DrawRoleInRect(*mainrole, left + kScriptFigureX, top + kScriptFigureY, this, figure, 2, 2, 0,
                     EquipmentCodes{}, *DXDraw, clip, 0, 0);
    }
  }
  ScriptText(nameX, nameY, kColourWhite, 200, 20, speakerName);
  ScriptText(left + kScriptTextX, top + kScriptGreetingY, kColourWhite, kScriptTextWrap, 18, greeting);
  if (!IsStoryKind(kind)) {
    for (size_t i = 0; i < answers.size(); ++i)
      ScriptText(left + kAnswerLeft, top + kAnswerTop + kAnswerPitch * static_cast<int32_t>(i), kColourWhite,
                 kScriptTextWrap, 18, answers[i]);
  } else if (value < answers.size()) {
    ScriptText(left + kScriptTextX, top + kScriptPageY, kColourWhite, kScriptTextWrap, 18, answers[value]);
  }
  if (timerOn && kind >= kFirstRoadEncounterKind)
    ScriptText(left + kScriptSecondsX, top + kScriptGreetingY, kColourWhite, 80, 18,
               Format("%d", SecondsLeft(GetTickCount())) + GB("秒"));
}

void TDox_NpcTalk::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  // Comes before any painting: when the time has run out the window has just been closed and
  // nothing more of it may be drawn.
  if (CheckTimer(GetTickCount())) return;
  Tqo_Form::PaintAndHitTest(manager);
  if (IsStoryKind(kind)) return;
  const int32_t hovered = AnswerHoveredAt(manager.MouseX(), manager.MouseY());
  // Paints the hovered answer again in red over the white one. The index is within the list,
  // because AnswerHoveredAt walks the same answers.
  if (hovered >= 0)
    DrawSmallWidgetText(left + kAnswerLeft, top + kAnswerTop + kAnswerPitch * hovered, 1, kColourRed, 0,
                        kScriptTextWrap, 16, answers[static_cast<size_t>(hovered)]);
}

void OpenScriptedTalk(int32_t talkKind, const std::string& text) {
  // One talk at a time: a request made while a window exists is dropped, not queued.
  if (Dox_NpcTalk != nullptr || talkKind < 1 || talkKind > kLastNpcTalkKind) return;
  if (qo_MenuHandler == nullptr) return;
  Dox_NpcTalk = new TDox_NpcTalk(talkKind);
  qo_MenuHandler->AddWindow(Dox_NpcTalk);
  Dox_NpcTalk->ShowTalk(text, 0);
}

void ShowRoadEncounter(int32_t talkKind, uint8_t outcome) {
  if (!IsRoadKind(talkKind) || qo_MenuHandler == nullptr) return;
  // Unlike OpenScriptedTalk, an existing window is filled again with the new outcome instead of
  // the request being dropped.
  if (Dox_NpcTalk == nullptr) {
    Dox_NpcTalk = new TDox_NpcTalk(talkKind);
    qo_MenuHandler->AddWindow(Dox_NpcTalk);
  }
  Dox_NpcTalk->ShowTalk({}, outcome);
}

void FreeNpcTalkForm() {
  // The destructor empties the global, so a second call deletes null, which does nothing.
  delete Dox_NpcTalk;
}
