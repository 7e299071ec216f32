// The assassins on the road (scene games 30 and 61).
#include "features/minigames/kill_assassin.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "common/random_numbers.h"
#include "features/games/board_tables.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"

namespace {

// Paint drives the whole fight: it moves the road, ages the current assassin, flies the dart,
// moves the swordsman, then judges hurt, kills and time in that order. MouseDown only sets flags,
// stamps and the kill count, which the next Paint picks up. PaintAssassin raises Hurt when an
// assassin strikes, and PaintSwordsman clears it when a jump lands, so those two share the outcome
// of a dodge. MakeOver fixes the result, and Paint leaves the scene game once the outcome has been
// shown.
constexpr int32_t kRoadGame = 30;
constexpr int32_t kEventRoadGame = 61;
constexpr int32_t kSwordX = 80;
constexpr TRect kSwordRect{130, 217, 294, 482};
constexpr int32_t kDartHomeX = 292;
constexpr int32_t kDartHomeY = 255;
// The climb takes 15 steps of 200 from 217 and the fall 3 steps of 1000 back. Both ends are tested
// with equality, so the home height, this value and the step sizes must change together.
constexpr int32_t kJumpTop = -2783;
constexpr uint32_t kAssassinPlayMs = 60000;
constexpr uint32_t kOverPauseMs = 3000;
constexpr int32_t kKillsToWin = 10;

const std::array<Tmav_KillAssassin::TAssassinKind, 3> kKinds{{
    {{280, 380, 280, 340, 170}, {80, 110, 140, 160, 160}, TRect{245, 40, 376, 155}, 421, 215, 300, 0},
    {{380, 300, 380, 360, 290}, {80, 110, 140, 170, 225}, TRect{245, 80, 359, 206}, 404, 266, 250, 25},
    {{340, 420, 340, 410, 425}, {80, 110, 140, 170, 175}, TRect{60, 80, 263, 204}, 323, 264, 200, 25},
}};

// The swordsman's slash (kinds 0 and 1) or his face toward the dart thrower (kind 2): picture, frame and
// height against his y.
struct TSlash {
  int32_t picture;  // Killer1..5 at index 0..4
  TRect frame;
  int32_t dy;
};
constexpr std::array<TSlash, 3> kSlashes{{
    {2, TRect{488, 0, 976, 478}, -250},
    {4, TRect{618, 0, 1236, 228}, 45},
    {3, TRect{588, 0, 1176, 350}, -80},
}};

void RoadText(int32_t x, int32_t y, const std::string& text, int32_t wrap, int32_t colour) {
  DrawGameText(x, y, text, 30, wrap, colour, kGameBlack, 0);
}

void MakeKillAssassin(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                      std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<Tmav_KillAssassin>();
}

}  // namespace

const Tmav_KillAssassin::TAssassinKind& Tmav_KillAssassin::Kind(int32_t kind) {
  // The index is not checked, so kind must be 0, 1 or 2.
  return kKinds[static_cast<size_t>(kind)];
}

// Kind 0 has its fifth point at (170, 160), so its rectangle runs from (415, 200) to (546, 315).
TRect Tmav_KillAssassin::HitRect(int32_t kind) {
  const TAssassinKind& k = Kind(kind);
  const int32_t x4 = k.x[kStages - 1];
  const int32_t y4 = k.y[kStages - 1];
  return TRect{x4 + k.hit.Left, y4 + k.hit.Top, x4 + k.hit.Right, y4 + k.hit.Bottom};
}

Tmav_KillAssassin::Tmav_KillAssassin() {
  Randomize();
  background_ = LoadGameBackground(kDoxBackground3Archive, "KABG", 800, 600);
  for (size_t i = 0; i < road_.size(); ++i)
    road_[i] = LoadGameBackground(kDoxBackground3Archive, "BGMove" + std::to_string(i + 1), 800, 600);
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGame4Archive);
  constexpr std::array<const char*, 3> kNames{"Assa", "Assb", "Assc"};
  for (size_t k = 0; k < assassins_.size(); ++k) {
    for (size_t s = 0; s < kStages; ++s)
      assassins_[k][s] = LoadSpriteSheet(archive.get(), kNames[k] + std::to_string(s + 1));
  }
  for (size_t i = 0; i < killer_.size(); ++i)
    killer_[i] = LoadSpriteSheet(archive.get(), "Killer" + std::to_string(i + 1));
  dart_ = LoadSpriteSheet(archive.get(), "HideW");
  blood_ = LoadSpriteSheet(archive.get(), "Blooding");
  CurrentKind = static_cast<int32_t>(Random(3));
  StartStamp = FrameTick;
}

Tmav_KillAssassin::~Tmav_KillAssassin() = default;

// The click that starts the game is not counted in Clicks but still goes on to slash or jump, so
// the first assassin keeps his own click.
void Tmav_KillAssassin::MouseDown(int32_t /*button*/, int32_t x, int32_t y) {
  if (Started) {
    ++Clicks;
    if (Clicks > 1) return;  // one action per assassin
  }
  Started = true;
  if (Over) return;
  // A click while Hurt starts neither slash nor jump, so a dodge has to begin before the strike.
  if (!Hurt) {
    Attacking = true;
    AttackStamp = FrameTick;
    if (kSwordRect.Contains(x, y)) {
      JumpTimer.StartPeriod();
      Jumping = true;
    }
  }
  // A kill needs the fifth stage before the strike, which is the first 500 ms of the held pose.
  // Kind 2 cannot be killed, only dodged.
  if (Stage == kStages && !Struck && CurrentKind != 2 && HitRect(CurrentKind).Contains(x, y)) {
    ++Kills;
    Done = true;
    DoneStamp = FrameTick;
    Blood = true;
    BloodTimer.StartPeriod();
  }
}

void Tmav_KillAssassin::PaintAssassin() {
  if (!StageHeld) {
    // The stamp is renewed on each paint until the fifth stage is held, so the held time counts
    // from the paint that reaches that stage.
    Stage5Stamp = FrameTick;
    StageTimer.StartPeriod();
    if (StageTimer.PeriodElapsed(300)) ++Stage;
  }
  const TAssassinKind& kind = Kind(CurrentKind);
  const auto& pictures = assassins_[static_cast<size_t>(CurrentKind)];
  if (Stage >= kStages) {
    StageHeld = true;
    const uint32_t held = FrameTick - Stage5Stamp;
    // An assassin who was not killed leaves after 1500 ms. Done keeps PaintAssassin from running
    // again, so DoneStamp stays put while Paint waits to bring the next one.
    if (held > 1500) {
      Done = true;
      DoneStamp = FrameTick;
      return;
    }
    const int32_t x4 = kind.x[kStages - 1];
    const int32_t y4 = kind.y[kStages - 1];
    const int32_t w = kind.poseWidth;
    if (held <= 500) {
      PasteGameSprite(pictures[kStages - 1].get(), x4, y4, TRect{0, 0, w, kind.poseHeight});
      return;
    }
    Struck = true;
    // Hurt is set again on each paint of the striking pose, from 500 to 1500 ms. A jump that lands
    // within that time clears it, but the next paint raises it anew.
    Hurt = true;
    HurtTimer.StartPeriod();
    PasteGameSprite(pictures[kStages - 1].get(), x4, y4, TRect{w, 0, 2 * w, kind.poseHeight});
    if (CurrentKind == 2) {
      DartTimer.StartPeriod();
      Dart = true;
    }
    return;
  }
  // Stage 0 becomes 1 before the index is formed, since 0 - 1 would turn into a huge size_t.
  if (Stage == 0) Stage = 1;
  const size_t s = static_cast<size_t>(Stage - 1);
  PasteGamePicture(pictures[s].get(), kind.x[s], kind.y[s]);
}

void Tmav_KillAssassin::NextAssassin() {
  Clicks = 0;
  Done = false;
  StageHeld = false;
  Stage = 0;
  CurrentKind = static_cast<int32_t>(Random(3));
  // Zero switches off the one-second wait in Paint, which would otherwise call this again on each
  // paint. Hurt, Dart and the jump are left alone, as they belong to the swordsman and may still
  // be running.
  DoneStamp = 0;
  Struck = false;
}

void Tmav_KillAssassin::PaintSwordsman() {
  if (Jumping) {
    PasteGamePicture(killer_[1].get(), kSwordX, SwordY);
    if (!Falling) {
      JumpTimer.StartPeriod();
      if (JumpTimer.PeriodElapsed(20)) {
        SwordY -= 200;
        if (SwordY == kJumpTop) Falling = true;
      }
    } else {
      JumpTimer.StartPeriod();
      if (JumpTimer.PeriodElapsed(260)) {
        SwordY += 1000;
        if (SwordY == kHomeY) {
          Jumping = false;
          Falling = false;
          // Landing forgives a strike that fell during the jump. Paint ignores Hurt while Jumping
          // is set, so clearing both here completes the dodge.
          Hurt = false;
        }
      }
    }
    return;
  }
  if (Attacking) {
    const TSlash& slash = kSlashes[static_cast<size_t>(CurrentKind)];
    PasteGameSprite(killer_[static_cast<size_t>(slash.picture)].get(), kSwordX, SwordY + slash.dy,
                    slash.frame);
    if (FrameTick - AttackStamp > 500) Attacking = false;
    return;
  }
  StandTimer.StartPeriod();
  const TRect frame = StandTimer.PeriodElapsed(130) ? TRect{0, 0, 264, 265} : TRect{264, 0, 528, 265};
  PasteGameSprite(killer_[0].get(), kSwordX, SwordY, frame);
}

void Tmav_KillAssassin::MakeOver(bool lost) {
  // Every way of ending stamps the moment, so that the outcome shows for its three seconds.
  Over = true;
  Lost = lost;
  OverStamp = FrameTick;
  MiniGameResult = lost ? 0 : 1;
}

void Tmav_KillAssassin::Paint() {
  PasteGamePicture(background_.get(), 80, 0);
  if (!Started) {
    RoadText(240, 200,
             GB("奔跑的路上会有数量众多的刺客过来袭击，要看准时机挥剑攻击才可以打倒刺客，遇到射暗器的刺客，"
                "点选自己则可以跳跃闪开"),
             330, kGameYellow);
    RoadText(280, 330, GB("请点选滑鼠开始游戏……"), 200, 0xF81F);
    // The start is stamped anew while the instructions show, so reading them costs no playing
    // time.
    StartStamp = FrameTick;
    Clicks = 0;
    return;
  }
  RoadTimer.StartPeriod();
  if (RoadTimer.PeriodElapsed(60)) RoadFrame = RoadFrame >= 2 ? 0 : RoadFrame + 1;
  PasteGamePicture(road_[static_cast<size_t>(RoadFrame)].get(), 80, 259);
  if (BloodTimer.PeriodElapsed(200)) Blood = false;
  const TAssassinKind& kind = Kind(CurrentKind);
  if (Blood) {
    PasteGameSprite(blood_.get(), kind.x[kStages - 1] + kind.bloodX, kind.y[kStages - 1] + kind.bloodY,
                    TRect{0, 0, 144, 94});
  }
  if (!Over && !Done) PaintAssassin();
  // The next assassin comes one second after a kill or a departure.
  if (DoneStamp != 0 && FrameTick - DoneStamp > 1000) NextAssassin();
  if (Dart) {
    if (DartTimer.PeriodElapsed(100)) {
      DartX -= 52;
      DartY += 20;
    }
    PasteGameSprite(dart_.get(), DartX, DartY,
                    (FrameTick & 1U) != 0 ? TRect{66, 0, 132, 32} : TRect{0, 0, 66, 32});
    if (DartTimer.PeriodElapsed(500)) {
      // Each step takes the dart 52 left and 20 down, so four steps lead from (292, 255) to (84,
      // 335). Putting it back here lets the next throw start from the same place.
      DartX = kDartHomeX;
      DartY = kDartHomeY;
      Dart = false;
    }
  }
  // This must come before the hurt check: on the landing paint it clears Jumping and Hurt
  // together, and the check then sees neither.
  PaintSwordsman();
  if (Hurt && !Jumping) {
    const TRect frame = HurtTimer.PeriodElapsed(20) ? TRect{0, 0, 144, 94} : TRect{144, 0, 288, 94};
    PasteGameSprite(blood_.get(), 280, SwordY + 25, frame);
    if (HurtTimer.PeriodElapsed(300)) {
      Hurt = false;
      MakeOver(true);
    }
  }
  if (!Over && Kills >= kKillsToWin) MakeOver(false);
  DrawGameText(100, 15, GB("砍杀人数: ") + std::to_string(Kills), 30, 300, kGameYellow, kGameBlack, 0);
  const uint32_t elapsed = FrameTick - StartStamp;
  if (!Over && elapsed > kAssassinPlayMs && Kills < kKillsToWin) MakeOver(true);
  // The cap at 60 keeps the unsigned subtraction from wrapping, since elapsed goes on growing
  // while the outcome shows. At 12500 ms the display reads 48.
  DrawLargeGameText(380, 10, std::to_string(60 - std::min<uint32_t>(elapsed / 1000, 60)), 60, 300,
                    kGameYellow, kGameBlack, 0);
  if (!Over) return;
  DrawLargeGameText(325, 250, Lost ? GB("闯关失败") : GB("闯关成功"), 60, 300, kGameYellow, kGameBlack, 0);
  if (FrameTick - OverStamp <= kOverPauseMs) return;
  // The event game reports in the event counter mode; otherwise the table-number end.
  if (!SendEventGameResultIfDue(kEventRoadGame, !Lost)) SendBoardLeaveMessages();
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->EndMiniGame();
}

TSceneGameMaker KillAssassinMaker(int32_t kind) {
  return kind == kRoadGame || kind == kEventRoadGame ? MakeKillAssassin : nullptr;
}
