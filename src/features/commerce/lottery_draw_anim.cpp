// The number lottery's draw animation: the machine's mixing, the ball's roll along its path, the numbers
// revealed in the result row, the closing after the last ball, and the ticket list beside it.
#include "features/commerce/lottery_draw_anim.h"

#include "common/format.h"
#include "common/timers.h"
#include "features/commerce/lottery_prize_form.h"
#include "services/battle_services.h"
#include "services/hud_services.h"
#include "ui/frame_animation.h"
#include "ui/interface_pictures.h"
#include "ui/opened_windows.h"
#include "ui/row_list_box.h"
#include "ui/window_factory.h"
#include "ui/window_manager.h"

// Plays a lottery draw ball by ball, then posts the numbers to the chat. ShowForm starts NextBall,
// whose mixing run ends in MixingDone; that sends the ball along its path, BallAtPoint reveals the
// number at the last point, and BallShown starts the next ball or marks the draw finished. The
// ball's tag is the index of the current number throughout. SetDraw must supply the numbers before
// the first ball arrives. PaintAndHitTest ends the show by time or battle and a click ends it
// early, with ResultPosted keeping the result to one posting. A second window with the tickets
// opens and closes alongside.
TB_LotteryAnim* B_LotteryAnim = nullptr;
TB_DataForm* B_DataForm = nullptr;

namespace {

// A chat news line of the number lottery: kind 12, value -1.
constexpr uint8_t kDrawNewsKind = 12;
constexpr size_t kDrawGroupNumbers = 6;
// The result cells: frame n of the strip is number n.
constexpr int32_t kDrawCellWidth = 25;
constexpr int32_t kDrawCellHeight = 24;
constexpr int32_t kDrawCellsLeft = 10;
constexpr int32_t kDrawCellsTop = 135;
constexpr int32_t kDrawSpecialLeft = 165;
// The ball's path and its last point.
constexpr int32_t kDrawLastPoint = 6;

const bool kLotteryAnimRegistered =
    RegisterWindowFactory("TB_LotteryAnim", []() -> Tqo_GrBasic* { return new TB_LotteryAnim; });
const bool kLotteryDataRegistered =
    RegisterWindowFactory("TB_DataForm", []() -> Tqo_GrBasic* { return new TB_DataForm; });

void DrawNews(const std::string& text) {
  if (HudServices != nullptr) HudServices->AddChatLine(text, kDrawNewsKind, -1, true);
}

// The rolling ball's frames: 8 frames of "lote09", 40 ms each.
void SetUpRollingBall(TB_Animation& ball, int32_t picture) {
  ball.SetupFrames(1, 8, 40, {picture});
}

}  // namespace

// Reads seven bytes without checking the length, so the caller must pass at least that many: six
// numbers, then the special one. Bytes 3, 8, 15, 21, 30, 42 and 7 give "3,8,15,21,30,42,特别号:7".
void PostLotteryDrawResult(uint16_t draw, std::string_view numbers) {
  DrawNews(GB("乐透讯息:第") + Format("%u", draw) + GB("期乐透彩开奖结果"));
  std::string line;
  for (size_t i = 0; i < kDrawGroupNumbers; ++i) line += Format("%u", static_cast<uint8_t>(numbers[i])) + ",";
  DrawNews(line + GB("特别号:") + Format("%u", static_cast<uint8_t>(numbers[kDrawGroupNumbers])));
}

TB_DataForm::TB_DataForm() {
  SetBounds(520, 120, 200, 200);
  list = new TB_ListBox(this);
}

TB_DataForm::~TB_DataForm() {
  if (B_DataForm == this) B_DataForm = nullptr;
}

void TB_DataForm::AddTickets(uint16_t count, uint8_t kind, std::string_view data) {
  // A record size of 0 means the kind has no ticket layout, so nothing is listed.
  if (LotteryTicketRecordSize(kind) == 0) return;
  const TLotteryListingEnd end = WriteLotteryTicketRows(*list, count, kind, data, true, nullptr);
  // The empty row closes a listing that ended complete; kinds up to 2 get it after every call.
  if (end.complete || kind <= 2) list->AddItem("");
}

TB_LotteryAnim::TB_LotteryAnim() {
  SetBounds(320, 170, 199, 172);
  background_ = FindInterfacePictureId("lote10");
  digits_ = FindInterfacePictureId("lote_k1");
  ballPicture_ = FindInterfacePictureId("lote09");
  resultPicture_ = FindInterfacePictureId("lote08");

  machine = new TB_Animation(this);
  machine->SetBounds(0, 0, 84, 63);
  machine->SetPositionX(10);
  machine->SetPositionY(-60);
  machine->SetupFrames(1, 10, 150, {FindInterfacePictureId("lote07")});
  machine->looping = false;
  machine->onFinished = [this](TObject*, int32_t) { MixingDone(); };

  ball = new TB_Animation(this);
  ball->SetBounds(0, 0, 35, 35);
  ball->SetPositionX(52);
  ball->SetPositionY(3);
  SetUpRollingBall(*ball, ballPicture_);
  ball->looping = true;
  ball->onPointReached = [this](TObject*, int32_t, int32_t index) { BallAtPoint(index); };
  ball->SetSpeed(130);
  ball->tag = 0;
}

TB_LotteryAnim::~TB_LotteryAnim() {
  if (B_LotteryAnim == this) B_LotteryAnim = nullptr;
}

void TB_LotteryAnim::ShowForm() {
  if (qo_MenuHandler != nullptr) qo_MenuHandler->SetWindowVisible(this, true);
  SetVisible(true);
  NextBall();
  if (B_DataForm != nullptr) {
    if (qo_MenuHandler != nullptr) qo_MenuHandler->SetWindowVisible(B_DataForm, true);
    B_DataForm->SetVisible(true);
  }
}

void TB_LotteryAnim::SetDraw(uint16_t draw, std::string_view numbers) {
  DrawNumber = draw;
  // Zeroed first, so a short input leaves zeros at the end, which Paint treats as nothing to show;
  // bytes past the array are ignored.
  Drawn.fill(0);
  for (size_t i = 0; i < Drawn.size() && i < numbers.size(); ++i) Drawn[i] = static_cast<uint8_t>(numbers[i]);
}

void TB_LotteryAnim::Hide() {
  if (qo_MenuHandler != nullptr) {
    qo_MenuHandler->SetModal(false, this);
    qo_MenuHandler->QueueHide(this);
  }
  HideLotteryDataForm();
}

void TB_LotteryAnim::NextBall() {
  ball->SetVisible(false);
  // Undoes what BallAtPoint did to show the previous result: it had resized the ball to 37 by 24
  // and turned looping off.
  ball->SetWidth(35);
  ball->SetHeight(35);
  ball->onPointReached = [this](TObject*, int32_t, int32_t index) { BallAtPoint(index); };
  ball->StopAnimating();
  ball->looping = true;
  machine->SetFrameOrder({3, 4, 5, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0});
  // The mixing has to run once and end, because its onFinished is what calls MixingDone.
  machine->looping = false;
  machine->Restart();
}

void TB_LotteryAnim::MixingDone() {
  // From the second ball on, the frames still hold the single result picture, so the rolling ones
  // are set up again.
  SetUpRollingBall(*ball, ballPicture_);
  ball->SetPositionX(49);
  ball->SetPositionY(-30);
  // Seven points, indexes 0 to 6. kDrawLastPoint and the indexes tested in BallAtPoint depend on
  // this list and must change with it.
  ball->SetPath({{49, 1}, {22, 3}, {20, 31}, {143, 54}, {142, 83}, {80, 95}, {8, 97}});
  ball->StartMoving();
  ball->framePosition = 0;
  ball->SetVisible(true);
  machine->SetFrameOrder({3, 4, 5, 6, 7, 8, 9});
  machine->looping = true;
  machine->Restart();
}

void TB_LotteryAnim::BallAtPoint(int32_t index) {
  if (index == 0) ball->StartAnimating();
  // The spin follows the direction of travel: x falls from 49 to 20 up to point 2, rises to 143
  // and 142 by point 4, then falls to 8, so the frames run backward on the first and last
  // stretches.
  if (index == 0 || index == 4) ball->backward = true;
  if (index == 2) ball->backward = false;
  if (index != kDrawLastPoint) return;
  ball->SetPositionX(10);
  ball->SetPositionY(105);
  ball->SetWidth(37);
  ball->SetHeight(24);
  // The ball itself becomes the result picture: one frame held for kResultShownMs, not looping, so
  // that its end calls BallShown.
  ball->SetupFrames(1, 1, kResultShownMs, {resultPicture_});
  ball->looping = false;
  ball->onFinished = [this](TObject*, int32_t) { BallShown(); };
  ball->StopMoving();
  // Copying the number into Revealed is what makes Paint draw it; until then its cell stays empty.
  if (ball->tag >= 0 && ball->tag < kBalls)
    Revealed[static_cast<size_t>(ball->tag)] = Drawn[static_cast<size_t>(ball->tag)];
}

void TB_LotteryAnim::BallShown() {
  ball->SetVisible(false);
  if (ball->tag < kBalls - 1) {
    ++ball->tag;
    NextBall();
    return;
  }
  FinishedAt = FrameTick;
  Finished = true;
}

void TB_LotteryAnim::PostResult() {
  if (ResultPosted) return;
  // Set before posting, so later calls from a click or from painting return at once.
  ResultPosted = true;
  PostLotteryDrawResult(DrawNumber,
                        std::string_view(reinterpret_cast<const char*>(Drawn.data()), Drawn.size()));
}

void TB_LotteryAnim::Paint() {
  DrawInterfacePicture(background_, left, top, true);
  const TPoint origin = GetClientOrigin();
  for (int32_t i = 0; i < kBalls; ++i) {
    const int32_t number = Revealed[static_cast<size_t>(i)];
    if (number == 0) continue;
    // The first numbers stand side by side from 10 in steps of 25; the last one is the special
    // number and has its own place at 165.
    const int32_t x = i < kBalls - 1 ? kDrawCellsLeft + kDrawCellWidth * i : kDrawSpecialLeft;
    // Number 12 takes the strip from x 300 to 325.
    const TRect frame{kDrawCellWidth * number, 0, kDrawCellWidth * (number + 1), kDrawCellHeight};
    DrawInterfacePicturePart(digits_, origin.X + x, origin.Y + kDrawCellsTop, frame, true);
  }
}

void TB_LotteryAnim::PaintAndHitTest(Tqo_MenuHandler& manager) {
  if (!visible) return;
  Tqo_Form::PaintAndHitTest(manager);
  const bool inBattle = BattleServices != nullptr && BattleServices->InBattle();
  // A battle ends the show at once, even with balls still to come; otherwise it stays until
  // CloseDelay has passed since the last ball.
  if (!inBattle && !(Finished && FrameTick - FinishedAt > CloseDelay)) return;
  // Also keeps Hide from being queued again if the window is painted once more before it
  // disappears.
  if (ResultPosted) return;
  PostResult();
  Hide();
}

void TB_LotteryAnim::MouseDown(TShiftState /*shift*/, int32_t /*x*/, int32_t /*y*/) {
  // Posted before closing, since the text is built from this window's DrawNumber and Drawn.
  PostResult();
  CloseLotteryAnim();
}

// Replaces an open window with a fresh one, so tag, Revealed and ResultPosted start anew. The
// animation does not run until ShowForm is called.
void OpenLotteryAnim() {
  if (B_LotteryAnim != nullptr) CloseLotteryAnim();
  B_LotteryAnim = new TB_LotteryAnim;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(B_LotteryAnim);
  OpenLotteryDataForm();
}

void CloseLotteryAnim() {
  CloseLotteryDataForm();
  if (B_LotteryAnim != nullptr) CloseOpenedWindow(B_LotteryAnim, B_LotteryAnim);
}

void OpenLotteryDataForm() {
  if (B_DataForm != nullptr) CloseLotteryDataForm();
  B_DataForm = new TB_DataForm;
  if (qo_MenuHandler != nullptr) qo_MenuHandler->AddWindow(B_DataForm);
}

void CloseLotteryDataForm() {
  if (B_DataForm != nullptr) CloseOpenedWindow(B_DataForm, B_DataForm);
}

void HideLotteryDataForm() {
  if (B_DataForm == nullptr || qo_MenuHandler == nullptr) return;
  qo_MenuHandler->SetModal(false, B_DataForm);
  qo_MenuHandler->QueueHide(B_DataForm);
}
