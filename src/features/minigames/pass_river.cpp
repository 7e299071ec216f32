// River crossing (scene game 31).
#include "features/minigames/pass_river.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "common/language.h"
#include "features/games/board_tables.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "scene/mini_games.h"
#include "ui/interface_pictures.h"

namespace {

// Plays the crossing puzzle on the Persons array, with each person marked by bank, raft and seat.
// MouseDown boards people, lands them or starts a sailing; Paint then moves the raft through
// SailStep, draws the scene, tests the rules and the clock, and leaves the game after the closing
// pause. SailStep moves passengers to the far bank's flags, so CheckRules and AllCrossed count
// people aboard like those ashore. Direction names the bank the raft is at, or is heading for
// while Sailing is set.
constexpr int32_t kRiverGame = 31;
constexpr uint32_t kRiverPlayMs = 120000;
constexpr uint32_t kLossPauseMs = 3000;
constexpr uint32_t kWinPauseMs = 6000;
constexpr uint32_t kRaftStepMs = 30;
constexpr int32_t kRaftStep = 8;
constexpr int32_t kRightBound = 385;
constexpr int32_t kLeftBound = 135;
constexpr int32_t kHero = 0;
constexpr int32_t kBandit = 1;
constexpr int32_t kTeacher2 = 2;
constexpr int32_t kTeacher5 = 5;
constexpr TRect kSailButton{436, 435, 478, 477};

struct THome {
  int32_t leftX, leftY, rightX, rightY;
};
// One row per person index, as screen corners for the left and then the right bank. A row must
// stay in step with the LRole and RRole picture of the same index.
constexpr std::array<THome, Tmav_PassRiver::kPersons> kHomes{{{93, 323, 580, 0},
                                                              {163, 363, 650, 30},
                                                              {90, 220, 375, -5},
                                                              {145, 255, 430, 10},
                                                              {200, 290, 500, 65},
                                                              {255, 325, 565, 85},
                                                              {310, 360, 610, 120},
                                                              {365, 390, 655, 150}}};

void RiverText(int32_t x, int32_t y, const std::string& text, int32_t colour) {
  DrawGameText(x, y, text, 30, 520, colour, kGameBlack, 0);
}

void MakePassRiver(int32_t /*kind*/, int32_t /*first*/, int32_t /*second*/,
                   std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<Tmav_PassRiver>();
}

}  // namespace

Tmav_PassRiver::Tmav_PassRiver() {
  // This picture is decoded at 800 x 600, while the instruction page's picture uses the default
  // size.
  background_ = LoadGameBackground(kDoxBackground3Archive, "RBG", 800, 600);
  mist_ = LoadGameBackground(kDoxBackground3Archive, "GMIST");
  std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGame4Archive);
  for (int32_t i = 0; i < kPersons; ++i) {
    const std::string number = std::to_string(i + 1);
    leftPictures_[static_cast<size_t>(i)] = LoadSpriteSheet(archive.get(), "LRole" + number);
    rightPictures_[static_cast<size_t>(i)] = LoadSpriteSheet(archive.get(), "RRole" + number);
    PlaceAtHome(Persons[static_cast<size_t>(i)], i, false);
  }
  for (size_t i = 0; i < hits_.size(); ++i)
    hits_[i] = LoadSpriteSheet(archive.get(), "Hit" + std::to_string(i + 1));
  fight_ = LoadSpriteSheet(archive.get(), "RFight");
  boat_ = LoadSpriteSheet(archive.get(), "RBoat");
  if (!IsSimplifiedChinese(false)) button_ = LoadSpriteSheet(archive.get(), "RPButton");
  StartStamp = FrameTick;
}

Tmav_PassRiver::~Tmav_PassRiver() = default;

void Tmav_PassRiver::PlaceAt(TRiverPerson& person, int32_t x, int32_t y) const {
  person.x = x;
  person.y = y;
  // The click box moves with the person, so every change of position has to go through here or
  // clicks would land on the old place.
  person.hit = TRect{x, y, x + 50, y + 100};
}

void Tmav_PassRiver::PlaceAtHome(TRiverPerson& person, int32_t index, bool rightBank) const {
  const THome& home = kHomes[static_cast<size_t>(index)];
  PlaceAt(person, rightBank ? home.rightX : home.leftX, rightBank ? home.rightY : home.leftY);
}

bool Tmav_PassRiver::RaftFull() const {
  return Seat1Taken && Seat2Taken;
}

bool Tmav_PassRiver::CanSail() const {
  if (!Seat1Taken && !Seat2Taken) return false;
  // Only persons 0, 2 and 5 can sail. Any other pair, or an empty raft, makes MouseDown show the
  // notice instead.
  return Persons[kHero].onRaft || Persons[kTeacher2].onRaft || Persons[kTeacher5].onRaft;
}

bool Tmav_PassRiver::CheckRules() {
  // onLeft alone tells the bank, since it and onRight are set as opposites; comparing two of these
  // values asks whether two persons are on the same side.
  const auto left = [this](int32_t p) { return Persons[static_cast<size_t>(p)].onLeft; };
  bool* broken = nullptr;
  // With person 0 away, anybody from 2 to 7 beside person 1 breaks the rule. If 0 and 2 sail
  // first, 1 and 3 stay together on the left and the game is lost; if 0 and 1 sail first, nothing
  // is broken.
  if (left(kHero) != left(kBandit)) {
    for (int32_t p = 2; p < kPersons && broken == nullptr; ++p) {
      if (left(p) == left(kBandit)) broken = &BanditRule;
    }
  }
  // Applies only while persons 2 and 5 are on different banks: 6 or 7 beside 2 is tested first,
  // then 3 or 4 beside 5. One flag at most is set, so one scene is painted.
  if (broken == nullptr && left(kTeacher2) != left(kTeacher5)) {
    if (left(6) == left(kTeacher2) || left(7) == left(kTeacher2)) {
      broken = &Teacher2Rule;
    } else if (left(3) == left(kTeacher5) || left(4) == left(kTeacher5)) {
      broken = &Teacher5Rule;
    }
  }
  if (broken == nullptr) return false;
  *broken = true;
  RuleBroken = true;
  MiniGameResult = 0;
  return true;
}

bool Tmav_PassRiver::AllCrossed() {
  // Being aboard is enough, as passengers get onRight while the raft sails right; nobody has to
  // step ashore. The call also writes the result, so it is more than a query.
  for (const TRiverPerson& person : Persons) {
    if (!person.onRight) return false;
  }
  MiniGameResult = 1;
  return true;
}

void Tmav_PassRiver::SailStep() {
  const bool toRight = Direction == 1;
  // The bound is tested before the step, so the raft stops just past it: from 135 it takes 32
  // steps of 8 to reach 391, and the way back ends at 127.
  if (toRight ? RaftX > kRightBound : RaftX < kLeftBound) {
    Sailing = false;
    return;
  }
  RaftSteps.StartPeriod();
  if (!RaftSteps.PeriodElapsed(kRaftStepMs)) return;
  RaftX += toRight ? kRaftStep : -kRaftStep;
  for (TRiverPerson& person : Persons) {
    if (!person.onRaft) continue;
    // Seat 1 lies 25 pixels and seat 2 110 pixels from the raft's left side, the same offsets as
    // on boarding, so nobody jumps when the raft sets off.
    PlaceAt(person, RaftX + (person.seat == 1 ? 25 : 110), kRaftY + 55);
    // The bank changes with the first step, not on arrival, so the rules judge the people left
    // behind while the raft is still under way.
    person.onLeft = !toRight;
    person.onRight = toRight;
  }
}

void Tmav_PassRiver::PaintRightPicture(int32_t person, int32_t x, int32_t y) {
  PasteGamePicture(rightPictures_[static_cast<size_t>(person)].get(), x, y);
}

void Tmav_PassRiver::PaintBrokenRule(bool oddTick) {
  const auto left = [this](int32_t p) { return Persons[static_cast<size_t>(p)].onLeft; };
  // The arguments come as second frame, then first; odd ticks show the second frame together with
  // the fight picture, which makes the scene flicker.
  const auto frame = [&](const Tqo_Mem8bit* picture, const TRect& second, const TRect& first) {
    PasteGameSprite(picture, 600, 250, oddTick ? second : first);
    if (oddTick) PasteGamePicture(fight_.get(), 600, 305);
  };
  if (BanditRule) {
    frame(hits_[0].get(), TRect{74, 0, 148, 111}, TRect{0, 0, 74, 111});
    for (int32_t p = 2; p < kPersons; ++p) {
      if (left(p) != left(kBandit)) continue;
      PaintRightPicture(p, 570, 330);
      // Only the first person found beside person 1 is shown, even when several are there.
      break;
    }
  }
  if (Teacher2Rule) {
    // The pictures are crossed over: Teacher2Rule uses the third hit sheet and Teacher5Rule the
    // second. The frames differ in width, so each call carries its own rectangles.
    frame(hits_[2].get(), TRect{78, 0, 160, 116}, TRect{0, 0, 80, 116});
    if (left(6) == left(kTeacher2)) {
      PaintRightPicture(6, 570, 345);
    } else if (left(7) == left(kTeacher2)) {
      PaintRightPicture(7, 570, 345);
    }
  }
  if (Teacher5Rule) {
    frame(hits_[1].get(), TRect{80, 0, 156, 128}, TRect{0, 0, 78, 128});
    if (left(3) == left(kTeacher5)) {
      PaintRightPicture(3, 570, 340);
    } else if (left(4) == left(kTeacher5)) {
      PaintRightPicture(4, 570, 340);
    }
  }
}

void Tmav_PassRiver::Paint() {
  if (!Started) {
    PasteGamePicture(mist_.get(), 80, 0);
    RiverText(340, 120, GB("游戏说明"), kGameCyan);
    RiverText(
        150, 150,
        GB("河边有一个木筏，一次可以上去两个人，但是只有师父、师母、大侠可以移动木筏，游戏目的只有一个，"
           "就是将所有人都带到对岸去，不过有三点需要注意。"),
        kGameCyan);
    RiverText(150, 240, GB("1.当大侠跟大盗不在同一边时，大盗会伤害与他同一边的任何人。"), kGameCyan);
    RiverText(150, 270, GB("2.当师父看见师母不在的时候，会趁机教训男弟子。"), kGameCyan);
    RiverText(150, 300, GB("3.当师母看见师父不在的时候，会趁机教训女弟子。"), kGameCyan);
    RiverText(280, 330, GB("请点选滑鼠开始游戏……"), 0xF81F);
    // Renewed on every paint of the instructions, so reading them costs no playing time.
    StartStamp = FrameTick;
    return;
  }
  if (Sailing) SailStep();
  PasteGamePicture(background_.get(), 80, 0);
  PasteGamePicture(boat_.get(), RaftX, kRaftY);
  if (button_ != nullptr) {
    PasteGamePicture(button_.get(), kSailButton.Left, kSailButton.Top);
  } else if (FrameCanvas != nullptr) {
    const int32_t id = FindInterfacePictureId("RPBtns");
    if (id >= 0) DrawInterfacePictureToCanvas(id, *FrameCanvas, kSailButton.Left, kSailButton.Top, true);
  }
  for (int32_t p = 0; p < kPersons; ++p) {
    const TRiverPerson& person = Persons[static_cast<size_t>(p)];
    const auto& pictures = person.side == 1 ? rightPictures_ : leftPictures_;
    PasteGamePicture(pictures[static_cast<size_t>(p)].get(), person.x, person.y);
  }
  if (NoSailorNotice) DrawGameText(450, 10, GB("船上没有人会开船"), 30, 300, kGameYellow, kGameBlack, 0);
  const uint32_t elapsed = FrameTick - StartStamp;
  // Tested only until a rule breaks, so LossStamp is set once and the closing pause can run out.
  if (!RuleBroken && CheckRules()) {
    Lost = true;
    LossStamp = FrameTick;
  }
  if (!Lost && elapsed > kRiverPlayMs) {
    Lost = true;
    LossStamp = FrameTick;
    MiniGameResult = 0;
  }
  // The elapsed seconds are capped at 120 before the subtraction, which would otherwise wrap
  // around as unsigned. After 45.5 s the display shows 75.
  DrawLargeGameText(380, 10, std::to_string(120 - std::min<uint32_t>(elapsed / 1000, 120)), 60, 300,
                    kGameYellow, kGameBlack, 0);
  if (Lost) {
    DrawLargeGameText(325, 250, GB("闯关失败"), 60, 300, kGameYellow, kGameBlack, 0);
    if (FrameTick - LossStamp > kLossPauseMs) {
      LeaveBoardGame();
      return;
    }
  }
  PaintBrokenRule((FrameTick & 1U) != 0);
  if (AllCrossed()) {
    DrawLargeGameText(325, 250, GB("闯关成功"), 60, 300, kGameYellow, kGameBlack, 0);
    WinPause.StartPeriod();
    if (WinPause.PeriodElapsed(kWinPauseMs)) LeaveBoardGame();
  }
}

void Tmav_PassRiver::MouseDown(int32_t /*button*/, int32_t x, int32_t y) {
  // The first click ends the instruction page; Paint starts the raft, the rules and the clock only
  // from then on.
  Started = true;
  if (AllCrossed() || RuleBroken || Lost || Sailing) return;
  const bool rightBank = Direction == 1;
  for (int32_t p = 0; p < kPersons; ++p) {
    TRiverPerson& person = Persons[static_cast<size_t>(p)];
    // Only people on the raft's bank respond, whether ashore or aboard.
    if (!person.hit.Contains(x, y) || (rightBank ? !person.onRight : !person.onLeft)) continue;
    if (person.onRaft) {
      PlaceAtHome(person, p, rightBank);
      person.onRaft = false;
      // The picture side changes only on landing; during a crossing the person keeps the picture
      // of the bank they came from.
      person.side = rightBank ? 1 : 0;
      (person.seat == 1 ? Seat1Taken : Seat2Taken) = false;
      // Cleared last, because the line before still needs the seat number to free the right flag.
      person.seat = 0;
    } else if (!RaftFull()) {
      // Takes seat 1 whenever it is free, even if seat 2 is occupied; RaftFull has already ruled
      // out the case of both being taken.
      person.seat = Seat1Taken ? 2 : 1;
      (person.seat == 1 ? Seat1Taken : Seat2Taken) = true;
      PlaceAt(person, RaftX + (person.seat == 1 ? 25 : 110), kRaftY + 55);
      person.onRaft = true;
    }
  }
  if (!kSailButton.Contains(x, y)) return;
  if (CanSail()) {
    NoSailorNotice = false;
    Sailing = true;
    // Set to the destination at once: SailStep reads it for the heading, and after arrival it
    // names the bank the raft is at.
    Direction = rightBank ? 0 : 1;
  } else {
    NoSailorNotice = true;
  }
}

TSceneGameMaker PassRiverMaker(int32_t kind) {
  return kind == kRiverGame ? MakePassRiver : nullptr;
}
