// The status and result overlay: what the battle tells the player as a whole, drawn near the end of
// every battle frame onto the battle work picture.
#include "battle/presentation/status_overlay.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "actors/own/own_role.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "battle/outcome_judge.h"
#include "battle/presentation/battle_pictures.h"
#include "battle/presentation/battle_screen_steps.h"
#include "battle/presentation/battle_text.h"
#include "battle/presentation/combatant_drawing.h"
#include "battle/presentation/my_image.h"
#include "common/format.h"
#include "common/ranges.h"
#include "platform/colours16.h"
#include "services/actor_services.h"

namespace {

constexpr uint8_t kWatching = 6;
// The one-line texts stand here.
constexpr int32_t kLineX = 300, kLineY = 5;
// The result's countdown and the event countdowns of kinds 11, 13 and 15 last 15 seconds, the other
// event countdowns 12.
constexpr int64_t kResultCountdownMs = 15000;
constexpr int64_t kShortEventCountdownMs = 12000;
// The result line shows its leave hint (and the gains) after this long.
constexpr int64_t kResultShownAfterMs = 1000;
// The gains panel's place (188 x 144 from (306, 206)) and its three lines' (x 335, 24, 44 and 64 below
// its top).
constexpr int32_t kGainsLeft = 306, kGainsTop = 206, kGainsWidth = 188, kGainsHeight = 144;
constexpr int32_t kGainsTextX = 335, kGainsFirstLine = 24, kGainsLineStep = 20;
// Below the result line.
constexpr int32_t kGainsHighestTop = 24;
// The own fighter as the combatant overlay draws it round its foot point: from its win or loss mark
// (115 above the feet) down to its shadow, 40 pixels to either side.
constexpr int32_t kFigureAboveFeet = 115, kFigureBelowFeet = 8, kFigureHalfWidth = 40;
// The test account that sees the diagnostic block in kinds 13 to 15.
constexpr int32_t kDiagnosticFighterId = 1020;

// The event battles of kinds 11, 13 and 15: their countdowns last 15 seconds and they show no gains.
bool IsLongCountdownKind(uint8_t kind) {
  return kind == 11 || kind == 13 || kind == 15;
}
bool ShowsDiagnostics(uint8_t kind) {
  return kind == 13 || kind == 14 || kind == 15;
}
bool ShowsGains(uint8_t kind) {
  return !IsLongCountdownKind(kind) && kind != 17;
}

TMyImage* Sheet(std::string_view name) {
  return QM != nullptr && !name.empty() ? QM->Picture(name) : nullptr;
}

// Effect picture 1..16; null for any other number (server values pick it).
TMyImage* EffectPicture(int32_t number) {
  return Sheet(EffectPictureName(number));
}

int32_t FrameOf(const TMyImage* sheet) {
  return sheet != nullptr ? sheet->FrameCounter : 0;
}

// The 240 x 120 frame of an effect picture at its column `frame`.
void DrawEffectFrame(int32_t number, int32_t frame, int32_t x, int32_t y) {
  if (TMyImage* picture = EffectPicture(number)) picture->DrawCell(0, frame, 0, 0, 240, 120, x, y, true, 0);
}

// The leave strip behind the leave hints.
void DrawLeaveStrip() {
  if (TMyImage* strip = Sheet("Table5a")) strip->DrawCell(0, 0, 0, 0, 226, 22, 290, 1, true, 0);
}

class StatusOverlay {
 public:
  StatusOverlay(TQM_Fight& fight, const TMyImage& chip, const TStatusOverlayFacts& facts,
                const TStatusTextWriter& write)
      : fight_(fight), facts_(facts), write_(write), blinkShown_(chip.FrameCounter % 9 <= 5) {}

  void Draw() {
    SpecialArtPictures();
    DiagnosticBlock();
    TimedText();
    if (fight_.ViewMode != kWatching || fight_.ResultCode != 0)
      Result();
    else
      WatcherLine();
  }

 private:
  void Line(const std::string& text, uint16_t colour) { write_(kLineX, kLineY, text, colour); }
  void BlinkingLine(const std::string& text, uint16_t colour) {
    if (blinkShown_) Line(text, colour);
  }
  // The mouse lies strictly inside the result's leave strip.
  bool MouseOnStrip() const {
    return fight_.MouseX > 300 && fight_.MouseX < 500 && fight_.MouseY > 5 && fight_.MouseY < 22;
  }
  int64_t ResultMs() const { return fight_.ResultTimer ? int64_t{fight_.ResultTimer->ElapsedMs()} : 0; }

  void SpecialArtPictures() {
    const Human& own = fight_.CampOne[0];
    if (own.SpecialArtValue != 0 && own.SpecialArtMode == 0) {
      if (TMyImage* name = Sheet("Twelve12")) name->DrawCell(0, 0, 0, 0, 96, 30, 670, 140, true, 0);
      if (TMyImage* digit = EffectPicture(16 - int32_t{own.SpecialArtDigit}))
        digit->DrawCell(0, 0, 0, 0, 20, 30, 770, 140, true, 0);
    } else if (own.SpecialArtValue != 0 && own.SpecialArtMode == 1) {
      DrawEffectFrame(own.SpecialArtValue / 100 - 4124, FrameOf(EffectPicture(3)), 560, 100);
    }
    if (own.SecondSpecialPicture != 0)
      DrawEffectFrame(int32_t{own.SecondSpecialPicture} + 6, FrameOf(EffectPicture(4)), 610, 100);
  }

  void DiagnosticBlock() {
    if (!ShowsDiagnostics(fight_.WarKind) || !facts_.gameMaster ||
        fight_.CampOne[0].Id != kDiagnosticFighterId)
      return;
    const auto pair = [](int64_t a, int64_t b) { return std::to_string(a) + "," + std::to_string(b); };
    write_(20, 30, GB("总人数:") + std::to_string(fight_.FighterCount), kColourWhite);
    write_(20, 50, "(mx,my):" + pair(fight_.MouseX, fight_.MouseY), kColourRed);
    write_(20, 70, "(j,i):" + pair(fight_.CursorCellX, fight_.CursorCellY), kColourYellow);
    write_(20, 90, GB("思考人:") + BoolText(fight_.NpcHost != 0), kColourWhite);
    write_(20, 110, GB("玩家数:") + std::to_string(fight_.CampOneCount), kColourWhite);
    write_(20, 130, GB("Npc 计:") + std::to_string(fight_.NpcCount), kColourWhite);
    write_(20, 150, GB("阵营数:") + std::to_string(fight_.MaxSide), kColourWhite);
    write_(20, 170, "(gx,gy):" + pair(fight_.ViewX, fight_.ViewY), kColourWhite);
  }

  void TimedText() {
    TJumpTimeText* timed = fight_.CountdownText.get();
    if (timed == nullptr || !timed->Running() || timed->Mode != 1) return;
    std::string text;
    timed->Caption(text);
    if (MouseOnStrip()) DrawLeaveStrip();
    BlinkingLine(text, kColourWhite);
  }

  void Result() {
    const int32_t code = fight_.ResultCode;
    if (Within(code, 1, 5) || Within(code, 7, 32) || Within(code, 34, 999))
      ResultLine(code);
    else if (fight_.CountdownRunning != 0)
      EventCountdown();
  }

  void ResultLine(int32_t code) {
    if (fight_.WarKind == 14) return;
    const int64_t t = ResultMs();
    std::string prefix = "   ", suffix;
    if (code % 100 == 11 || code % 100 == 22) {
      int64_t seconds = (kResultCountdownMs - t) / 1000;
      if (seconds < 0) {
        // The count has run out: the battle's result check runs now, on every frame from here on.
        fight_.JudgeNow = 1;
        JudgeOutcome(fight_);
        seconds = 0;
      }
      suffix = std::to_string(seconds) + GB(" 秒");
      prefix.clear();
    }
    if (code % 100 == 22 && t > kResultShownAfterMs && ShowsGains(fight_.WarKind)) GainsPanel();
    if (t <= kResultShownAfterMs) return;
    if (MouseOnStrip()) {
      DrawLeaveStrip();
      BlinkingLine(prefix + GB("点选滑鼠左键离开战场 ") + suffix, kColourBlue);
    } else {
      BlinkingLine(prefix + GB("按键盘任何键离开战场 ") + suffix, kColourWhite);
    }
  }

  // The gains panel stands in the middle of the screen, where the battle's view keeps the own fighter: there
  // it would hide the fighter at the moment the battle is won. Then it stands above the fighter (below the
  // result line), or below its feet when there is no room above.
  int32_t GainsTop() const {
    const std::optional<TCombatantPoint> feet =
        CombatantPointOf(fight_.CampOne[0], fight_.ViewX, fight_.ViewY);
    if (!feet) return kGainsTop;
    const int32_t top = feet->y - kFigureAboveFeet, bottom = feet->y + kFigureBelowFeet;
    const bool hidden = feet->x + kFigureHalfWidth > kGainsLeft &&
                        feet->x - kFigureHalfWidth < kGainsLeft + kGainsWidth && bottom > kGainsTop &&
                        top < kGainsTop + kGainsHeight;
    if (!hidden) return kGainsTop;
    if (top - kGainsHeight >= kGainsHighestTop) return top - kGainsHeight;
    if (bottom + kGainsHeight <= 600) return bottom;
    return kGainsTop;
  }

  void GainsPanel() {
    const int32_t top = GainsTop();
    if (TMyImage* panel = Sheet("Table6a")) {
      panel->DrawCell(0, 0, 0, 0, kGainsWidth, 74, kGainsLeft, top, true, 0);
      panel->DrawCell(0, 0, 0, 38, kGainsWidth, 70, kGainsLeft, top + 74, true, 0);
    }
    const int64_t points = facts_.learningPoints;
    const int32_t first = top + kGainsFirstLine;
    write_(kGainsTextX, first, GB("得到学点: ") + std::to_string(points - fight_.LearnPointsAtStart),
           kColourYellow);
    write_(kGainsTextX, first + kGainsLineStep, GB("累积学点: ") + std::to_string(points), kColourYellow);
    write_(kGainsTextX, first + 2 * kGainsLineStep,
           GB("得到实战经验: ") + std::to_string(facts_.combatExperience - fight_.ExperienceAtStart),
           kColourYellow);
  }

  void EventCountdown() {
    const int64_t length = IsLongCountdownKind(fight_.WarKind) ? kResultCountdownMs : kShortEventCountdownMs;
    const std::string seconds = std::to_string(std::max<int64_t>((length - ResultMs()) / 1000, 0));
    if (fight_.OutcomeFixed != 0) {
      BlinkingLine(GB("圣兽毁灭,总坛攻防战结束 ") + seconds + GB(" 秒"), kColourWhite);
      return;
    }
    // The lead-in by the event countdown kind; other kinds show nothing. Kind 0 is the battle of this
    // world's own headquarters, Jichuan.
    static const std::array<const std::string*, 6> leadIns = {
        &GB("霁川总坛战再过 "), &GB("总坛攻防战再过 "),     &GB("武林大会擂台战再过 "),
        &GB(" 门派竞技再过 "),  &GB("霁川玩家大对决再过 "), &GB("跨伺服器擂台战再过 ")};
    if (fight_.CountdownKind >= leadIns.size()) return;
    const std::string& leadIn = *leadIns[fight_.CountdownKind];
    BlinkingLine(leadIn + seconds + GB(" 秒即将结束"), kColourWhite);
  }

  void WatcherLine() {
    if (Within(facts_.sceneNumber, 17011, 17090)) {
      Line(GB("观战"), kColourWhite);
    } else if (Within(fight_.MouseX, 316, 452) && Within(fight_.MouseY, 6, 21)) {
      DrawLeaveStrip();
      Line(GB(" 点选滑鼠左键离开战场"), kColourBlue);
    } else {
      Line(GB("  按<F11> 键结束观战 "), kColourWhite);
    }
  }

  TQM_Fight& fight_;
  const TStatusOverlayFacts& facts_;
  const TStatusTextWriter& write_;
  const bool blinkShown_;
};

}  // namespace

TStatusOverlayFacts OwnStatusOverlayFacts() {
  TStatusOverlayFacts facts;
  facts.gameMaster = ActorServices != nullptr && ActorServices->GmFlag();
  facts.sceneNumber = ActorServices != nullptr ? ActorServices->OwnMapNumber() : 0;
  if (qo_Role != nullptr) {
    facts.learningPoints = qo_Role->LearningPoints;
    // The same measure the battle start saved.
    facts.combatExperience = qo_Role->CombatExperience;
  }
  return facts;
}

void DrawStatusOverlay(TQM_Fight& fight, const TMyImage& chip, const TStatusOverlayFacts& facts,
                       const TStatusTextWriter& write) {
  StatusOverlay(fight, chip, facts, write).Draw();
}

void TMyImage::DrawStatusOverlay(TQM_Fight& fight) {
  ::DrawStatusOverlay(fight, *this, OwnStatusOverlayFacts(),
                      [](int32_t x, int32_t y, const std::string& text, uint16_t colour) {
                        TQM::DrawText(1, x, y, text, 15, colour);
                      });
}

void InstallStatusOverlay() {
  BattleScreenSteps.StatusOverlay = [](TQM_Fight& fight) {
    if (TMyImage* chip = Sheet("Chip2")) chip->DrawStatusOverlay(fight);
  };
}
