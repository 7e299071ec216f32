// The paper-cutting game: the countdown, the blade's run while the button is held, the judging of a
// release against the pile's band, the animations and the end with its reports.
#include "features/minigames/paper_cut.h"

#include <algorithm>
#include <string>

#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "common/timers.h"
#include "features/minigames/number_board.h"
#include "features/minigames/picture_playfield.h"
#include "features/minigames/scene_game_table.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "media/sound_player.h"
#include "scene/mini_games.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"

namespace {

// Runs a round from frame time: Tick applies the rules, while Paint draws and advances the
// animations. The mouse handlers only set or clear buttonHeld; the next Tick turns that into
// MoveBlade while it is set, or into one JudgeRelease once it is clear. The field judged links the
// two, since MoveBlade zeroes it and a release is judged only while it is zero. The last cut or
// Fail sets MiniGameResult and endTime, and after the end pause Tick calls SendOutcome and closes
// the game through the scene controller.
constexpr int32_t kTicketPaperKind = 51;
constexpr int32_t kEventPaperKind = 63;
constexpr uint8_t kPaperOutcomeCode = 55;  // 155/55 with 1 (all cut) or 2 (failed)
constexpr int32_t kPaperMaxLevel = 17;
constexpr uint32_t kPaperEndPauseMs = 3000;
// The countdown starts at 62, so the first two steps are a get-ready phase in which presses are
// ignored and the number board stays hidden.
constexpr int16_t kPaperPlayFrom = 60;
constexpr int32_t kPaperBladeSpeed = 8;

// The first parameter becomes the level. The new game is built before the assignment destroys
// whatever the slot held.
void MakePaperGame(int32_t kind, int32_t first, int32_t /*second*/, std::unique_ptr<TSceneMiniGame>& slot) {
  slot = std::make_unique<TDox_Paper>(kind, first);
}

}  // namespace

TSceneGameMaker PaperCutMaker(int32_t kind) {
  return kind == 6 || kind == 26 || kind == kTicketPaperKind || kind == kEventPaperKind ? MakePaperGame
                                                                                        : nullptr;
}

TDox_Paper::TDox_Paper(int32_t gameKind, int32_t gameLevel)
    : kind(gameKind), level(std::clamp(gameLevel, 1, kPaperMaxLevel)) {
  background_ = LoadGameBackground(kDoxBackgroundArchive, "CutPaper");
  {
    // The archive is needed only while the sheets load, so this block closes it before the rest of
    // the setup.
    std::unique_ptr<Tqo_MrgFile> archive = OpenGameArchive(kDoxGameArchive);
    frameUD_ = LoadSpriteSheet(archive.get(), "UDframe");
    frameLR_ = LoadSpriteSheet(archive.get(), "LRframe");
    pile_ = LoadSpriteSheet(archive.get(), "Cut03");
    blade_ = LoadSpriteSheet(archive.get(), "Cut06");
    waiting_ = LoadSpriteSheet(archive.get(), "WaitCut");
    bigCut_ = LoadSpriteSheet(archive.get(), "BigCut");
    chips_ = LoadSpriteSheet(archive.get(), "Cut05");
    failure_ = LoadSpriteSheet(archive.get(), IsSimplifiedChinese(false) ? "Cut01" : "Cut02");
    success_ = LoadSpriteSheet(archive.get(), "Cut04");
  }
  board_ = std::make_unique<TDox_Number>();
  board_->x = 364;
  board_->y = 24;
  // A higher level means a lower pile: level 1 gives 187 and a band 180 high, level 17 gives 27
  // and a band 20 high.
  pileBottom = 197 - 10 * level;
  const int32_t height = pileBottom - kPileTop;
  // Puts the band near the middle of the blade's 221-pixel travel. Level 1 gives (221 - 180) / 2 +
  // 127 = 147, so the band is 147..327, while the blade's edge runs 125..346 and can miss on both
  // sides.
  bandTop = (221 - height) / 2 + 127;
  // Level 1 cuts 16 pixels a sheet and level 17 none. Ten cuts bring the band to a height of 20 at
  // every level: 180 - 10 * 16 = 20.
  cutStep = static_cast<int16_t>(kPaperMaxLevel - level);
  countdownTime = waitTime = moveStartTime = FrameTick;
}

TDox_Paper::~TDox_Paper() = default;

void TDox_Paper::MouseDown(int32_t button, int32_t /*x*/, int32_t /*y*/) {
  if (button == mbLeft) Press();
}

void TDox_Paper::MouseUp(int32_t /*x*/, int32_t /*y*/) {
  Release();
}

void TDox_Paper::Press() {
  if (started) buttonHeld = true;
}

void TDox_Paper::Release() {
  buttonHeld = false;
}

void TDox_Paper::Tick(int32_t /*pointerX*/, int32_t /*pointerY*/) {
  // Covers both endings, which each stamp endTime. The return matters: the round is over and
  // nothing below may run after EndMiniGame.
  if ((failed || sheetsLeft == 0) && FrameTick - endTime > kPaperEndPauseMs) {
    SendOutcome();
    qo_SceneCtrl->EndMiniGame();
    return;
  }
  // Zero still lasts a full second; only the step to -1 ends the round. The countdown stops once
  // the game is failed or all sheets are cut.
  if (FrameTick - countdownTime > 1000 && countdown >= 0 && !failed && sheetsLeft > 0) {
    --countdown;
    countdownTime = FrameTick;
    // Time is up with sheets left: ended like a failure, with the sheets cut so far.
    if (countdown < 0) Fail();
  }
  if (countdown <= kPaperPlayFrom && !started) {
    started = true;
    // A nonzero value keeps the first Tick of play from judging a release before the blade has
    // moved.
    judged = 1;
  }
  if (countdown < 0 || sheetsLeft == 0 || failed || !started) return;
  // A press and release that both fall between two Ticks do nothing, because the blade never moved
  // and judged is still nonzero.
  if (buttonHeld) {
    MoveBlade();
  } else if (judged == 0) {
    JudgeRelease();
  }
}

void TDox_Paper::MoveBlade() {
  // The position is computed from the start of the current run, not added up per frame, so the
  // speed does not depend on the frame rate. It is 8 * 0.07 = 0.56 pixels a millisecond: 100 ms
  // move the blade 56 pixels, and the full travel takes about 395 ms.
  const auto offset =
      static_cast<int32_t>(static_cast<double>(FrameTick - moveStartTime) * kPaperBladeSpeed * 0.07);
  if (movingDown) {
    bladeY = moveStartY + offset;
    // At a stop the blade is clamped, and the run's start position and time are reset together;
    // otherwise the next offset would still include the finished run.
    if (bladeY > kBladeBottom) {
      bladeY = kBladeBottom;
      movingDown = false;
      moveStartY = kBladeBottom;
      moveStartTime = FrameTick;
    }
  } else {
    bladeY = moveStartY - offset;
    if (bladeY < kBladeTop) {
      bladeY = kBladeTop;
      movingDown = true;
      moveStartY = kBladeTop;
      moveStartTime = FrameTick;
    }
  }
  judged = 0;
}

void TDox_Paper::JudgeRelease() {
  const int32_t edge = bladeY + kBladeEdge;
  // Both ends of the band count as hits.
  if (edge < bandTop || edge > BandBottom()) {
    Fail();
  } else {
    // The edge is at least 125 here, so it is nonzero and blocks a second judgement until the
    // blade moves again.
    judged = edge;
    cutAnimation = true;
    cutFrame = 1;
    chipsFrame = 1;
    cutTime = chipsTime = FrameTick;
    // Lowering the top and shortening the pile by the same step keeps BandBottom fixed, so the
    // target shrinks from above. At level 1 the first cut turns 147..327 into 163..327.
    bandTop += cutStep;
    pileBottom -= cutStep;
    if (edge < bandTop) bladeY = bandTop;
    --sheetsLeft;
    // The last sheet counts even when it is cut in the countdown's last second.
    if (sheetsLeft == 0 && countdown >= 0) {
      PlaySoundEffect("sg17", true);
      MiniGameResult = kSheets;
      endTime = FrameTick;
    }
  }
  // The next run continues from where the blade was left, in the same direction as before.
  moveStartY = bladeY;
  moveStartTime = FrameTick;
}

void TDox_Paper::Fail() {
  failed = true;
  PlaySoundEffect("sg01", true);
  MiniGameResult = kSheets - sheetsLeft;
  endTime = FrameTick;
}

void TDox_Paper::SendOutcome() {
  if (kind == kTicketPaperKind) {
    // The ticket is used up whether the round was won or lost. When none is found the use is
    // skipped, but the outcome is still sent.
    const int32_t slot = FindItemSlotInBag3(kTicketItem);
    if (slot >= 0 && qo_Role != nullptr) qo_Role->UseBagItem(3, slot, 0);
    if (qo_MsgSender != nullptr)
      qo_MsgSender->SendContestCmd(kPaperOutcomeCode, std::string(1, static_cast<char>(failed ? 2 : 1)));
  }
  if (kind == kEventPaperKind) SendEventGameResultIfDue(kind, !failed);
}

void TDox_Paper::Paint() {
  PasteGamePicture(background_.get(), kPlayfieldLeft, kPlayfieldTop);
  PasteGameSprite(pile_.get(), 109, 124, TRect{2, 0, 42, 236});
  if (countdown <= kPaperPlayFrom) board_->Paint(countdown);
  // The pile is drawn from bandTop with exactly the band's height, so what the player sees is the
  // target itself.
  PasteGameSprite(pile_.get(), 115, bandTop + kPlayfieldTop, TRect{43, kPileTop, 70, pileBottom});
  PasteGameSprite(blade_.get(), kBladeX + kPlayfieldLeft, bladeY + kPlayfieldTop, TRect{0, 0, 37, 13});
  if (failed || (countdown < 0 && sheetsLeft > 0)) {
    PasteGamePicture(failure_.get(), 254, 112);
  } else if (sheetsLeft == 0) {
    PasteGamePicture(success_.get(), 254, 112);
  }
  if (started) {
    DrawGameText(99, 364, GB("材 ") + std::to_string(sheetsLeft) + GB(" 片"), 20, 300, kGameRed, kGameWhite,
                 0);
  } else {
    DrawGameText(324, 224, GB("狂削十片纸张，预备..."), 20, 300, kGameRed, kGameWhite, 0);
  }
  if (cutAnimation) {
    PaintCut();
  } else {
    if (FrameTick - waitTime > 220) {
      // Cycles 1, 2, 3, 4, 1; frame 3 shows columns 780..1170 of the sheet.
      waitFrame = waitFrame % 4 + 1;
      waitTime = FrameTick;
    }
    PasteGameSprite(waiting_.get(), 313, 213, TRect{390 * (waitFrame - 1), 0, 390 * waitFrame, 260});
  }
  PasteGameSprite(frameLR_.get(), 74, 4, TRect{0, 0, 11, 480});
  PasteGameSprite(frameLR_.get(), 703, 4, TRect{11, 0, 22, 480});
  PasteGameSprite(frameUD_.get(), 85, 4, TRect{0, 0, 618, 11});
  PasteGameSprite(frameUD_.get(), 85, 473, TRect{0, 11, 618, 22});
}

void TDox_Paper::PaintCut() {
  // cutTime is not renewed, so after 100 ms frame 2 shows for a single paint and frame 3 then
  // stays. The sound plays once, on leaving frame 1.
  if (FrameTick - cutTime > 100) {
    if (cutFrame == 1) PlaySoundEffect("sg03", true);
    cutFrame = std::min(cutFrame + 1, 3);
  }
  constexpr int32_t kCutX[3] = {85, 221, 365};
  // Clipping is needed here: the third frame spans x 365..725, beyond the right frame strip, which
  // ends at 714.
  PasteClippedSprite(bigCut_.get(), kCutX[cutFrame - 1], 173,
                     TRect{360 * (cutFrame - 1), 0, 360 * cutFrame, 300});
  if (cutFrame <= 1) return;
  if (FrameTick - chipsTime > 125) {
    ++chipsFrame;
    chipsTime = FrameTick;
    // Leaving before the lookup keeps the index inside kChipsX. A new cut starts both frame
    // counters at 1 again.
    if (chipsFrame > 4) {
      cutAnimation = false;
      return;
    }
  }
  constexpr int32_t kChipsX[4] = {313, 419, 493, 511};
  PasteGameSprite(chips_.get(), kChipsX[chipsFrame - 1], 63,
                  TRect{192 * (chipsFrame - 1), 0, 192 * chipsFrame, 212});
}
