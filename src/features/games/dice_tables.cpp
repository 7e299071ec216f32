// The single and the team dice table: pictures, drawing, the state machines of their frames, the mouse
// and the stake answers, and leaving.
#include "features/games/dice_tables.h"

#include <algorithm>
#include <limits>

#include "actors/followers/group.h"
#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "common/format.h"
#include "common/state_file.h"
#include "features/games/gamble_pictures.h"
#include "hud/standard_dialogs.h"
#include "link/msg_sender.h"
#include "media/mem8bit.h"
#include "media/mem_pictures.h"
#include "media/mrg_file.h"
#include "scene/scene_ctrl.h"
#include "services/events.h"
#include "services/mini_game_services.h"
#include "services/ticker.h"

// Runs two dice games whose DrawFrame both paints and advances the state, so timers and animations
// move only while frames are drawn. The single table goes from shaking to betting and from result
// to question, and a yes to the question starts the shaking again. It takes stakes from the own
// money as they are placed, while the team table only sends requests and leaves the money alone.
// Clicks open input boxes whose answers come back through the two global pointers, checked for
// null because the table may be gone by then. Leaving destroys the table object, so nothing may
// use its members after that.
std::unique_ptr<TVO_DiceHandle> vo_DiceHandle;
std::unique_ptr<TVO_MultiDiceHandle> vo_MultiDiceHandle;

namespace {

constexpr uint16_t kDiceYellow = 0xFFE0;
constexpr uint16_t kDiceWhite = 0xFFFF;
constexpr uint16_t kDiceRed = 0xF800;
constexpr int32_t kPromptShownMs = 1500;
constexpr int32_t kPromptHiddenMs = 500;

// --- the single table
constexpr uint32_t kShakeStepMs = 100;
constexpr int32_t kShakeFrames = 6;
constexpr int32_t kShakeCycles = 3;
constexpr int32_t kLiftStep = 3;
constexpr int32_t kLiftTop = -80;
constexpr uint32_t kResultDelayMs = 2000;

struct TAreaLayout {
  TRect rect;
  int32_t multiplier;
};

// The index is the identity of a field: row i becomes Areas[i], goes out as stakes[i] and is kept
// in RememberedStakes[i]. Reordering rows would therefore move bets to other fields.
constexpr std::array<TAreaLayout, TVO_DiceHandle::kAreas> kAreaLayout{{
    {{253, 162, 317, 198}, 200}, {{322, 162, 386, 198}, 60},  {{393, 162, 457, 198}, 30},
    {{460, 162, 524, 198}, 20},  {{248, 202, 313, 241}, 12},  {{320, 202, 385, 241}, 8},
    {{395, 202, 460, 241}, 7},   {{464, 202, 529, 241}, 7},   {{242, 245, 313, 287}, 7},
    {{316, 245, 387, 287}, 7},   {{392, 245, 463, 287}, 8},   {{466, 245, 537, 287}, 12},
    {{237, 292, 308, 338}, 20},  {{314, 292, 385, 338}, 30},  {{392, 292, 463, 338}, 60},
    {{469, 292, 540, 338}, 200}, {{150, 342, 221, 390}, 200}, {{231, 342, 302, 390}, 200},
    {{310, 342, 381, 390}, 200}, {{393, 342, 464, 390}, 200}, {{472, 342, 543, 390}, 200},
    {{553, 342, 624, 390}, 200}, {{191, 155, 247, 235}, 1},   {{170, 245, 230, 338}, 1},
    {{539, 182, 607, 242}, 1},   {{548, 244, 611, 336}, 1},
}};

// Only Left and Top are read, as the paste position of the die with the same index.
constexpr std::array<TRect, 3> kDiePlaces{{{588, 95, 0, 0}, {565, 115, 0, 0}, {615, 120, 0, 0}}};

// --- the team table
constexpr uint32_t kThrowStepMs = 50;
constexpr int32_t kThrowFrames = 13;
constexpr uint32_t kRoundPauseMs = 5000;

struct TPrompt {
  const std::string* text;
  int32_t x;
  int32_t wrap;
};

// The prompts of the team table's states 0 to 5 (large font, y 90).
const TPrompt& TeamPrompt(uint8_t state) {
  // The table keeps pointers to what GB returns, so it relies on those strings living as long as
  // the program uses the prompts.
  static const std::array<TPrompt, 6> prompts{{{&GB("确认赌注后请掷骰子"), 295, 350},
                                               {&GB("等待队长输入赌注"), 300, 300},
                                               {&GB("请先确认赌注"), 330, 300},
                                               {&GB("等待赌局开始"), 330, 300},
                                               {&GB("等待他人掷骰子"), 325, 300},
                                               {&GB("请 掷 骰 子"), 330, 200}}};
  // A state past the table gets the last prompt instead of reading out of range. Callers check for
  // tdsOwnTurn first, so later states show no prompt.
  return prompts[std::min<size_t>(state, prompts.size() - 1)];
}

uint32_t OwnMoney() {
  return qo_Role != nullptr ? qo_Role->Money : 0;
}

// The own money changed by `amount`, kept inside its 32 unsigned bits.
void ChangeOwnMoney(int64_t amount) {
  if (qo_Role == nullptr) return;
  // Added in 64 bits, so 100 changed by -300 ends at 0 instead of wrapping to a huge unsigned
  // amount.
  const int64_t money = int64_t{qo_Role->Money} + amount;
  qo_Role->Money = static_cast<uint32_t>(std::clamp<int64_t>(money, 0, std::numeric_limits<uint32_t>::max()));
}

std::string Decimal(int64_t value) {
  return Format("%lld", static_cast<long long>(value));
}

// A die's face picture; faces outside 1..6 have none.
const Tqo_Mem8bit* FaceOf(const std::array<std::unique_ptr<Tqo_Mem8bit>, 6>& faces, int32_t die) {
  if (die < 1 || die > 6) return nullptr;
  return faces[static_cast<size_t>(die - 1)].get();
}

// Two timers blink a prompt: 500 ms hidden, then 1500 ms shown. True while shown.
bool PromptShown(TvoTime& shown, TvoTime& hidden) {
  if (shown.PeriodElapsed(kPromptShownMs)) hidden.StartPeriod();
  if (!hidden.PeriodElapsed(kPromptHiddenMs)) return false;
  shown.StartPeriod();
  return true;
}

void AskDiceNumber(std::function<void(bool, int32_t)> answer) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskNumber(GB("请输入下注金额"), 0, std::move(answer));
}

void LoadButton(DiceButton& button, Tqo_MrgFile* archive, const std::string& normal,
                const std::string& down) {
  button.normal = LoadGamblePicture(archive, normal);
  button.down = LoadGamblePicture(archive, down);
}

void RestoreSceneMode(uint8_t savedMode) {
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->SceneMode = savedMode;
}

void ShowPanelsAgain() {
  if (MiniGameServices != nullptr) MiniGameServices->ShowScenePanels();
}

void SendLeaveTable() {
  if (qo_MsgSender != nullptr) qo_MsgSender->SendDiceTableCmd(0);
}

const Tqo_Group* OwnTeam() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr ? own->Team : nullptr;
}

bool OwnLeadsTeam() {
  const Tqo_Man* own = OwnPersonOrNull();
  return own != nullptr && own->IsLeader != 0;
}

int32_t OwnId() {
  return qo_Role != nullptr ? static_cast<int32_t>(qo_Role->OwnId) : 0;
}

}  // namespace

// --- DiceButton ------------------------------------------------------------------------------------

DiceButton::DiceButton() = default;
// Defined here, where Tqo_Mem8bit is a complete type, because the owning picture pointers need
// that to delete their pictures.
DiceButton::~DiceButton() = default;
DiceButton::DiceButton(DiceButton&&) noexcept = default;
DiceButton& DiceButton::operator=(DiceButton&&) noexcept = default;

void DiceButton::Paint() const {
  PasteGamblePicture(pressed != 0 ? down.get() : normal.get(), rect.Left, rect.Top);
}

// --- TVO_DiceHandle ------------------------------------------------------------------------------

TVO_DiceHandle::TVO_DiceHandle() {
  background_ = LoadGambleBackground("pic\\GambleBG.mrg", GambleVariant("DiceBG1s", "DiceBG"));
  std::unique_ptr<Tqo_MrgFile> archive = OpenGambleArchive("pic\\Gamble1.mrg");
  // The bet and repeat buttons keep their frames the other way round on the simplified interface.
  LoadButton(BetButton, archive.get(), GambleVariant("BtnDice1bs", "BtnDice1a"),
             GambleVariant("BtnDice1as", "BtnDice1b"));
  LoadButton(RepeatButton, archive.get(), GambleVariant("BtnDice2bs", "BtnDice2a"),
             GambleVariant("BtnDice2as", "BtnDice2b"));
  LoadButton(LeaveButton, archive.get(), GambleVariant("Leaveas", "Leavea"),
             GambleVariant("Leavebs", "Leaveb"));
  BetButton.rect = {120, 400, 258, 443};
  RepeatButton.rect = {310, 400, 448, 443};
  LeaveButton.rect = {510, 400, 648, 443};
  // Pictures are numbered from 1 and arrays from 0: index 0 holds Dice1 and Cup1, index 5 holds
  // Dice6 and Cup6.
  for (size_t i = 0; i < faces_.size(); ++i) {
    faces_[i] = LoadGamblePicture(archive.get(), Format("Dice%zu", i + 1));
    cupFrames_[i] = LoadGamblePicture(archive.get(), Format("Cup%zu", i + 1));
  }
  cup_ = LoadGamblePicture(archive.get(), "Cup");
  cupBase_ = LoadGamblePicture(archive.get(), "CupBase");
  chip_ = LoadGamblePicture(archive.get(), "5o");
  InitAreas();
}

TVO_DiceHandle::~TVO_DiceHandle() = default;

// Sets every field back to its layout and also forgets the stakes kept for the repeat button,
// which ResetRound leaves in place between rounds.
void TVO_DiceHandle::InitAreas() {
  for (size_t i = 0; i < Areas.size(); ++i) {
    Areas[i] = DiceBetArea{
        .rect = kAreaLayout[i].rect, .hover = 0, .multiplier = kAreaLayout[i].multiplier, .stake = 0};
  }
  RememberedStakes.fill(0);
  ChosenArea = 0;
}

int32_t TVO_DiceHandle::AreaAt(int32_t x, int32_t y) const {
  for (size_t i = 0; i < Areas.size(); ++i) {
    if (Areas[i].rect.Contains(x, y)) return static_cast<int32_t>(i);
  }
  return -1;
}

std::string TVO_DiceHandle::ResultText() const {
  // The sign picks the wording and the amount is shown positive: -300 reads as a loss of 300. Zero
  // takes the winning text.
  if (LastWin < 0) return GB("你输了") + Decimal(-LastWin) + GB("元");
  return GB("你赢了") + Decimal(LastWin) + GB("元");
}

bool TVO_DiceHandle::ShakeCup() {
  // Runs on every frame, so the 100 ms step depends on StartPeriod leaving a running period
  // untouched.
  shakeTimer_.StartPeriod();
  if (shakeTimer_.PeriodElapsed(kShakeStepMs)) {
    if (++Frame >= kShakeFrames) {
      Frame = 0;
      ++Cycles;
    }
    // Six steps make a cycle and three cycles end the shaking, about 1.8 seconds in all. Frame has
    // just wrapped to 0 here, the height from which LiftCup starts.
    if (Cycles >= kShakeCycles) {
      Cycles = 0;
      return true;
    }
  }
  PasteGamblePicture(cupFrames_[static_cast<size_t>(Frame)].get(), 486, 5);
  return false;
}

void TVO_DiceHandle::LiftCup() {
  // Frame changes meaning here, from a picture index to a vertical offset. It falls by 3 per drawn
  // frame, so from 0 the 27th call reaches -81, passes the limit of -80, marks the cup as lifted
  // and starts the wait before the result text.
  Frame -= kLiftStep;
  PasteGamblePicture(cup_.get(), 487, Frame + 5);
  if (Frame >= kLiftTop) return;
  PasteGamblePicture(cup_.get(), 487, Frame + 5);
  CupDown = 0;
  resultTimer_.StartPeriod();
}

void TVO_DiceHandle::DrawChips() {
  for (const DiceBetArea& area : Areas) {
    if (area.stake <= 0) continue;
    // The chip is centred on the field by fixed offsets. For the first field, 253 to 317 by 162 to
    // 198, the centre is 285, 180 and the chip is pasted at 259, 160.
    const int32_t centreX = area.rect.Left + (area.rect.Right - area.rect.Left) / 2;
    const int32_t centreY = area.rect.Top + (area.rect.Bottom - area.rect.Top) / 2;
    PasteGamblePicture(chip_.get(), centreX - 26, centreY - 20);
  }
}

void TVO_DiceHandle::DrawDice() {
  for (size_t i = 0; i < Dice.size(); ++i)
    PasteGamblePicture(FaceOf(faces_, Dice[i]), kDiePlaces[i].Left, kDiePlaces[i].Top);
}

void TVO_DiceHandle::DrawHoverTexts() {
  // Hints stay off while the amount box is open; the same flag blocks left clicks in MouseDown.
  if (InputOpen != 0) return;
  for (const DiceBetArea& area : Areas) {
    if (area.hover == 0) continue;
    DrawGambleText(PointerX + 20, PointerY + 10, 200, kDiceWhite,
                   GB("倍    率:1:") + Decimal(area.multiplier));
    DrawGambleText(PointerX + 20, PointerY + 30, 200, kDiceWhite, GB("下注金额:") + Decimal(area.stake));
  }
}

void TVO_DiceHandle::ShowResultText() {
  DrawGambleLargeText(330, 90, 300, kDiceYellow, ResultText());
}

void TVO_DiceHandle::DrawStatus() {
  if (State == dtsBetting && PromptShown(promptShownTimer_, promptHiddenTimer_))
    DrawGambleLargeText(330, 90, 200, kDiceYellow, GB("请 下 注"));
  DrawGambleText(660, 344, 100, kDiceYellow, Decimal(Stake));
  DrawGambleText(660, 255, 100, kDiceYellow, Decimal(OwnMoney()));
}

void TVO_DiceHandle::DrawFrame() {
  PasteGambleBackground(background_.get());
  BetButton.Paint();
  RepeatButton.Paint();
  LeaveButton.Paint();
  switch (State) {
    case dtsShaking:
      // On its last step ShakeCup returns true without painting a cup, so the resting cup is
      // pasted here to avoid a frame with none.
      if (ShakeCup()) {
        PasteGamblePicture(cupBase_.get(), 535, 85);
        PasteGamblePicture(cup_.get(), 485, 5);
        State = dtsBetting;
      }
      break;
    case dtsBetting:
      PasteGamblePicture(cupBase_.get(), 535, 85);
      PasteGamblePicture(cup_.get(), 485, 5);
      DrawChips();
      DrawHoverTexts();
      break;
    case dtsResult:
      PasteGamblePicture(cupBase_.get(), 535, 85);
      DrawChips();
      // Drawn before the cup, which hides the dice until LiftCup has moved it up.
      DrawDice();
      if (CupDown != 0) {
        LiftCup();
        break;
      }
      PasteGamblePicture(cup_.get(), 487, Frame + 5);
      if (resultTimer_.PeriodElapsed(kResultDelayMs)) {
        ShowResultText();
        // Changed before the question is asked, so the next frame runs the dtsQuestion branch and
        // the box is opened once. Stake is zeroed as well: the round is settled, and leaving from
        // the question must not pay it back.
        State = dtsQuestion;
        Stake = 0;
        NoteStateLine("dice-table", Format("state %u ", unsigned{State}) + ResultText());
        if (qo_OKCancelForm != nullptr) {
          qo_OKCancelForm->AskWithTag(0, GB("要再试一下手气吗"), [](bool ok, int32_t) {
            if (vo_DiceHandle != nullptr) vo_DiceHandle->AnswerPlayAgain(ok);
          });
        }
      }
      break;
    case dtsQuestion:
      PasteGamblePicture(cupBase_.get(), 535, 85);
      DrawChips();
      DrawDice();
      PasteGamblePicture(cup_.get(), 487, Frame + 5);
      ShowResultText();
      break;
    default:
      break;
  }
  DrawStatus();
}

void TVO_DiceHandle::MouseDown(int32_t button, uint8_t /*shift*/, int32_t x, int32_t y) {
  // Any button but the left takes a stake back during betting. With 300 on this field and 500
  // elsewhere, the money grows by 300 and Stake falls from 800 to 500.
  if (button != mbLeft) {
    const int32_t area = AreaAt(x, y);
    if (State != dtsBetting || area < 0) return;
    DiceBetArea& taken = Areas[static_cast<size_t>(area)];
    ChangeOwnMoney(taken.stake);
    Stake -= taken.stake;
    taken.stake = 0;
    return;
  }
  if (InputOpen != 0) return;
  if (LeaveButton.rect.Contains(x, y)) {
    // Stakes not yet played return to the player on leaving. Once the result is being shown they
    // have been played, so nothing is refunded.
    if (State != dtsResult) {
      ChangeOwnMoney(Stake);
      Stake = 0;
    }
    LeaveButton.pressed = 1;
    // Destroys this object, so the return must follow directly and no member may be used.
    Leave();
    return;
  }
  if (State != dtsBetting) return;
  if (BetButton.rect.Contains(x, y)) {
    if (Stake <= 0) return;
    BetButton.pressed = 1;
    std::array<uint16_t, kAreas> stakes{};
    for (size_t i = 0; i < Areas.size(); ++i) {
      // Stakes are held within 1..10,000 by AnswerStake.
      stakes[i] = static_cast<uint16_t>(std::clamp(Areas[i].stake, 0, kMostStake));
      // Kept beyond ResetRound, so that the repeat button can place the same stakes in the next
      // round.
      RememberedStakes[i] = Areas[i].stake;
    }
    if (qo_MsgSender != nullptr) qo_MsgSender->SendDiceBets(stakes);
    return;
  }
  if (RepeatButton.rect.Contains(x, y)) {
    // Works once per round, and not at all after a stake was entered by hand, because AnswerStake
    // sets the same flag.
    if (RepeatUsed != 0) return;
    RepeatUsed = 1;
    RepeatButton.pressed = 1;
    // Everything on the table goes back to the money first, so the remembered stakes are tested
    // against the full balance.
    ChangeOwnMoney(Stake);
    Stake = 0;
    for (size_t i = 0; i < Areas.size(); ++i) {
      Areas[i].stake = 0;
      const int32_t again = RememberedStakes[i];
      // Fields are filled in index order and one that no longer fits is skipped, not reduced. With
      // 1000 in hand and remembered stakes of 500, 800 and 400, the first and third are placed,
      // Stake becomes 900 and 100 is left.
      if (again == 0 || int64_t{OwnMoney()} < again) continue;
      Areas[i].stake = again;
      ChangeOwnMoney(-int64_t{again});
      Stake += again;
    }
    return;
  }
  const int32_t area = AreaAt(x, y);
  if (area < 0) return;
  // Noted before the box opens, because the answer brings only an amount and AnswerStake needs to
  // know the field it is for.
  ChosenArea = area;
  InputOpen = 1;
  AskDiceNumber([](bool ok, int32_t value) {
    if (vo_DiceHandle != nullptr) vo_DiceHandle->AnswerStake(ok, value);
  });
}

// The leave button is left out because pressing it destroys the table.
void TVO_DiceHandle::MouseUp() {
  BetButton.pressed = 0;
  RepeatButton.pressed = 0;
}

void TVO_DiceHandle::MouseMove(int32_t x, int32_t y) {
  PointerX = x;
  PointerY = y;
  // The pointer position is kept in every state, but the hover flags change only during betting,
  // the one state that draws the hints.
  if (State != dtsBetting) return;
  for (DiceBetArea& area : Areas) area.hover = area.rect.Contains(x, y) ? 1 : 0;
}

void TVO_DiceHandle::AnswerStake(bool ok, int32_t value) {
  // Cleared ahead of the checks, so a cancelled or refused amount also lets the player click
  // again.
  InputOpen = 0;
  if (!ok || value > int64_t{OwnMoney()}) return;
  if (value > kMostStake) {
    PostTicker(GB("每次下注不可超过一万元"));
    return;
  }
  if (value < 1 || ChosenArea < 0 || ChosenArea >= kAreas) return;
  RepeatUsed = 1;
  DiceBetArea& area = Areas[static_cast<size_t>(ChosenArea)];
  // The new stake replaces the old one instead of adding to it. With 1000 in hand, 300 on the
  // field and 500 entered, the money goes to 1300 and then 800, and Stake rises by 200.
  ChangeOwnMoney(area.stake);
  Stake -= area.stake;
  area.stake = value;
  Stake += value;
  ChangeOwnMoney(-int64_t{value});
}

void TVO_DiceHandle::ResetRound() {
  RepeatUsed = 0;
  // Needed before shaking: the lifted cup left Frame at -81, and ShakeCup uses Frame as an array
  // index. CupDown is set again so that the next result lifts the cup anew.
  Frame = 0;
  Cycles = 0;
  CupDown = 1;
  for (DiceBetArea& area : Areas) area.stake = 0;
}

void TVO_DiceHandle::AnswerPlayAgain(bool ok) {
  if (!ok) {
    Leave();  // finishes the current effect itself
    return;
  }
  ResetRound();
  State = dtsShaking;
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FinishCurrentEffect();
}

void TVO_DiceHandle::Leave() {
  const uint8_t savedMode = SavedMode;
  RestoreSceneMode(savedMode);
  NoteStateLine("dice-table-left", Format("mode %u", unsigned{savedMode}));
  SendLeaveTable();
  // From here on only globals and free functions are used. The saved mode has to be read before
  // this, as it is lost with the object.
  vo_DiceHandle.reset();  // this object is gone from here on
  ShowPanelsAgain();
  if (qo_SceneCtrl != nullptr) qo_SceneCtrl->FinishCurrentEffect();
}

// --- TVO_MultiDiceHandle -------------------------------------------------------------------------

TVO_MultiDiceHandle::TVO_MultiDiceHandle() {
  NewRound();
  background_ = LoadGambleBackground("pic\\GambleB2.mrg", "BG2");
  std::unique_ptr<Tqo_MrgFile> archive = OpenGambleArchive("pic\\Gamble2.mrg");
  LoadButton(ConfirmButton, archive.get(), GambleVariant("Con1s", "Con1"), GambleVariant("Con2s", "Con2"));
  LoadButton(ThrowButton, archive.get(), GambleVariant("Throw1s", "Throw1"),
             GambleVariant("Throw2s", "Throw2"));
  betLabel_ = LoadGamblePicture(archive.get(), GambleVariant("Bets", "Bet"));
  totalLabel_ = LoadGamblePicture(archive.get(), GambleVariant("Totals", "Total"));
  moneyLabel_ = LoadGamblePicture(archive.get(), GambleVariant("Moneys", "Money"));
  valueBox_ = LoadGamblePicture(archive.get(), "Space");
  for (size_t i = 0; i < faces_.size(); ++i)
    faces_[i] = LoadGamblePicture(archive.get(), Format("%zu", i + 1));
  // The throw pictures are named 100, 101 and so on: index 7 loads 107.
  for (size_t n = 0; n < frames_.size(); ++n)
    frames_[n] = LoadGamblePicture(archive.get(), Format("1%02zu", n));
  std::unique_ptr<Tqo_MrgFile> buttons = OpenGambleArchive("pic\\Gamble1.mrg");
  LoadButton(LeaveButton, buttons.get(), GambleVariant("Leaveas", "Leavea"),
             GambleVariant("Leavebs", "Leaveb"));
  ConfirmButton.rect = {140, 400, 278, 443};
  ThrowButton.rect = {340, 400, 478, 443};
  LeaveButton.rect = {540, 400, 678, 443};
  // Slot 0 holds the leader's id, filled in by NewRound above, so the leader starts by setting the
  // stake and the others by waiting. The test against 0 matters because OwnId is also 0 without an
  // own character, and two zeros would make an empty seat look like the leader.
  State = Members[0].Id != 0 && Members[0].Id == OwnId() ? tdsSetStake : tdsAwaitStake;
}

TVO_MultiDiceHandle::~TVO_MultiDiceHandle() = default;

int32_t TVO_MultiDiceHandle::SlotOf(int32_t id) const {
  if (id == 0) return -1;  // empty seats hold id 0
  for (int32_t slot = 0; slot < kMembers; ++slot) {
    if (Members[static_cast<size_t>(slot)].Id == id) return slot;
  }
  return -1;
}

void TVO_MultiDiceHandle::RemoveSlot(int32_t slot) {
  if (slot < 0 || slot >= kMembers) return;
  // Later seats move up one, so no gap appears: A, B, C without slot 1 becomes A, C and an empty
  // seat. Removing slot 0 puts the next member in the place that AskStake and PressThrow treat as
  // the leader's.
  for (int32_t i = slot; i + 1 < kMembers; ++i)
    Members[static_cast<size_t>(i)] = Members[static_cast<size_t>(i + 1)];
  Members[kMembers - 1] = TDiceMember{};
}

void TVO_MultiDiceHandle::NewRound() {
  // Kept for ResultText, which compares it with MoneyAfter at the end of the round.
  StartMoney = OwnMoney();
  DoneSent = 0;
  Frame = 1;
  Countdown = 1;
  Members.fill(TDiceMember{});
  MoneyAfter = 0;
  LastDice = {1, 1};
  Pot = 0;
  Stake = 0;
  const Tqo_Group* team = OwnTeam();
  // Without a team all seats stay empty, and OwnSlot then gives -1.
  if (team == nullptr) return;
  Members[0].Id = team->LeaderId;
  const int32_t count = std::clamp(team->MemberCount, 0, Tqo_Group::kMaxMembers);
  // Members follow the leader, so team entry k sits in slot k + 1.
  for (int32_t k = 0; k < count; ++k)
    Members[static_cast<size_t>(k + 1)].Id = team->MemberIds[static_cast<size_t>(k)];
}

void TVO_MultiDiceHandle::StartOwnTurn() {
  State = tdsOwnTurn;
  // A fresh countdown: a turn thrown within its first second leaves the old one without a new period.
  GameTimer = TvoTime();
  GameTimer.StartPeriod();
}

int32_t TVO_MultiDiceHandle::OwnSlot() const {
  return SlotOf(OwnId());
}

bool TVO_MultiDiceHandle::NoMemberConfirmed() const {
  // Starts at 1 because the leader's own confirmation does not count. One confirmed member locks
  // the stake in AskStake and allows the leader's throw in PressThrow.
  for (size_t slot = 1; slot < Members.size(); ++slot) {
    if (Members[slot].Confirmed != 0) return false;
  }
  return true;
}

std::string TVO_MultiDiceHandle::Prompt() const {
  if (State > tdsOwnTurn) return {};
  return *TeamPrompt(State).text;
}

std::string TVO_MultiDiceHandle::ResultText() const {
  const int32_t own = OwnSlot();
  // Someone without a seat, or who did not confirm the stake, took no part and just reads that the
  // round is over.
  if (own < 0 || Members[static_cast<size_t>(own)].Confirmed == 0) return GB("此赌局结束");
  if (StartMoney < MoneyAfter) return GB("你赢了") + Decimal(MoneyAfter - StartMoney) + GB("元");
  // A win shows the difference in money, 1000 to 1600 giving 600, but a loss shows the stake
  // without its sign. Equal amounts give an empty text.
  if (StartMoney > MoneyAfter) return GB("你输了") + Decimal(Stake < 0 ? -int64_t{Stake} : Stake) + GB("元");
  return {};
}

void TVO_MultiDiceHandle::DrawDice() {
  PasteGamblePicture(FaceOf(faces_, LastDice[0]), 332, 207);
  PasteGamblePicture(FaceOf(faces_, LastDice[1]), 394, 221);
}

bool TVO_MultiDiceHandle::Animate() {
  // Clamped because Frame is used as an index into the pictures.
  const int32_t shown = std::clamp(Frame, 0, kThrowFrames - 1);
  PasteGamblePicture(frames_[static_cast<size_t>(shown)].get(), 265, 0);
  stepTimer_.StartPeriod();
  if (stepTimer_.PeriodElapsed(kThrowStepMs)) ++Frame;
  // From frame 0 it takes twelve steps of 50 ms, about 0.6 seconds, to get here. Resetting Frame
  // lets the next call start the animation again.
  if (Frame < kThrowFrames - 1) return false;
  Frame = 0;
  return true;
}

void TVO_MultiDiceHandle::DrawFrame() {
  PasteGambleBackground(background_.get());
  ConfirmButton.Paint();
  ThrowButton.Paint();
  LeaveButton.Paint();
  PasteGamblePicture(betLabel_.get(), 640, 50);
  PasteGamblePicture(totalLabel_.get(), 640, 150);
  PasteGamblePicture(moneyLabel_.get(), 640, 250);
  for (int32_t y : {80, 180, 280}) PasteGamblePicture(valueBox_.get(), 640, y);
  switch (State) {
    case tdsAwaitThrows:
      DrawDice();
      break;
    case tdsOwnTurn:
      DrawDice();
      // Counts whole seconds: at 1000 ms Countdown goes from 1 to 2, at 2000 ms to 3. It stops at
      // kTurnSeconds, so the remaining time shown by DrawTexts does not go below zero.
      if (Countdown < kTurnSeconds && GameTimer.PeriodElapsed(static_cast<uint32_t>(Countdown) * 1000))
        ++Countdown;
      if (GameTimer.PeriodElapsed(kTurnSeconds * 1000)) {
        // The player threw by default.
        if (qo_MsgSender != nullptr) qo_MsgSender->SendTeamDiceCmd(3);
        State = tdsOwnThrow;
      }
      break;
    case tdsOtherThrow:
      if (Animate()) State = tdsAwaitThrows;
      break;
    case tdsOwnThrow:
      if (Animate()) {
        const int32_t own = OwnSlot();
        // While the own points are still 0 the state stays and the throw animation repeats, so the
        // dice keep rolling until a result has been entered. DoneSent limits the closing command
        // to one per round, and NewRound clears it.
        if (own >= 0 && Members[static_cast<size_t>(own)].Points > 0) {
          State = tdsAwaitThrows;
          if (DoneSent == 0) {
            DoneSent = 1;
            if (qo_MsgSender != nullptr) qo_MsgSender->SendTeamDiceCmd(4);
          }
        }
      }
      break;
    case tdsRoundOver:
      DrawDice();
      pauseTimer_.StartPeriod();
      if (pauseTimer_.PeriodElapsed(kRoundPauseMs)) {
        // Refills the seats from the current team, so the leader test on the next line must come
        // after it.
        NewRound();
        State = Members[0].Id != 0 && Members[0].Id == OwnId() ? tdsSetStake : tdsAwaitStake;
      }
      break;
    default:
      break;
  }
  DrawTexts();
}

void TVO_MultiDiceHandle::DrawTexts() {
  const Tqo_Group* team = OwnTeam();
  if (team == nullptr) return;
  DrawGambleText(655, 90, 200, kDiceYellow, Decimal(Stake));
  DrawGambleText(655, 190, 200, kDiceYellow, Decimal(Pot));
  DrawGambleText(655, 290, 200, kDiceYellow, Decimal(OwnMoney()));
  const auto points = [](const TDiceMember& seat) { return Decimal(seat.Points) + GB("点"); };
  DrawGambleText(8, 40, 200, Members[0].Confirmed != 0 ? kDiceYellow : kDiceRed, points(Members[0]));
  const int32_t count = std::clamp(team->MemberCount, 0, Tqo_Group::kMaxMembers);
  for (int32_t k = 1; k <= count; ++k) {
    // Looked up by id because a team position and a seat can differ once RemoveSlot has closed a
    // gap. The column still follows the team order: x is 46 for the first member and 84 for the
    // second.
    const int32_t slot = SlotOf(team->MemberIds[static_cast<size_t>(k - 1)]);
    if (slot < 0) continue;
    const TDiceMember& seat = Members[static_cast<size_t>(slot)];
    DrawGambleText(38 * k + 8, 40, 200, seat.Confirmed != 0 ? kDiceYellow : kDiceRed, points(seat));
  }
  if (State <= tdsOwnTurn) {
    const TPrompt& prompt = TeamPrompt(State);
    if (PromptShown(promptShownTimer_, promptHiddenTimer_))
      DrawGambleLargeText(prompt.x, 90, prompt.wrap, kDiceYellow, *prompt.text);
  }
  if (State == tdsOwnTurn)
    DrawGambleLargeText(330, 130, 200, kDiceYellow, GB("剩余时间: ") + Decimal(kTurnSeconds - Countdown));
  if (State == tdsRoundOver) DrawGambleLargeText(330, 90, 200, kDiceYellow, ResultText());
}

void TVO_MultiDiceHandle::AskStake() {
  if (OwnSlot() != 0) return;
  if (!NoMemberConfirmed()) {
    PostTicker(GB("队员已确认赌注,不可变更赌注"));
    return;
  }
  AskDiceNumber([](bool ok, int32_t value) {
    if (vo_MultiDiceHandle != nullptr) vo_MultiDiceHandle->AnswerStake(ok, value);
  });
}

void TVO_MultiDiceHandle::PressConfirm() {
  switch (State) {
    case tdsSetStake:
    case tdsAwaitStart:
      ConfirmButton.pressed = 1;
      AskStake();
      return;
    case tdsAwaitStake:
      PostTicker(GB("等待队长输入赌注"));
      return;
    case tdsConfirm:
      ConfirmButton.pressed = 1;
      // Both sides are widened to 64 bits, since comparing a signed stake with unsigned money
      // directly could turn a negative stake into a huge one.
      if (int64_t{Stake} > int64_t{OwnMoney()}) {
        PostTicker(GB("钱不够"));
      } else if (qo_MsgSender != nullptr) {
        qo_MsgSender->SendTeamDiceCmd(2);
      }
      return;
    case tdsAwaitThrows:
    case tdsOtherThrow:
      ConfirmButton.pressed = 1;
      PostTicker(GB("赌局已开始"));
      return;
    default:
      return;
  }
}

void TVO_MultiDiceHandle::PressThrow() {
  switch (State) {
    case tdsSetStake:
      PostTicker(GB("请先设定赌注"));
      return;
    case tdsAwaitStake:
      PostTicker(GB("等待队长输入赌注"));
      return;
    case tdsConfirm:
      PostTicker(GB("请先确认赌注"));
      return;
    case tdsAwaitStart:
      // Here the throw opens the round, so it is reserved for slot 0 and needs at least one
      // confirmed member to play against.
      if (OwnSlot() != 0) return;
      if (NoMemberConfirmed()) {
        PostTicker(GB("需有队员确认赌注"));
        return;
      }
      break;
    case tdsOwnTurn:
      break;
    default:
      return;
  }
  ThrowButton.pressed = 1;
  if (qo_MsgSender != nullptr) qo_MsgSender->SendTeamDiceCmd(3);
  // Set at once without waiting for an answer; DrawFrame then repeats the animation until the own
  // points are there.
  State = tdsOwnThrow;
}

void TVO_MultiDiceHandle::MouseDown(int32_t x, int32_t y) {
  if (LeaveButton.rect.Contains(x, y)) {
    const bool leader = OwnLeadsTeam();
    // A leader may go only before the play starts or after it ends, while members may leave in any
    // state.
    if (leader && State != tdsSetStake && State != tdsAwaitStart && State != tdsRoundOver) {
      PostTicker(GB("队长于赌局开始后不得离开赌局"));
      return;
    }
    LeaveButton.pressed = 1;
    SendLeaveTable();
    // A member leaves his team with the table.
    if (!leader && qo_MsgSender != nullptr) qo_MsgSender->SendLeaveParty();
    // Called last, after both leave messages, because it destroys the object that is handling this
    // click.
    CloseTeamDiceTable();  // this object is gone from here on
    return;
  }
  if (ConfirmButton.rect.Contains(x, y)) {
    PressConfirm();
  } else if (ThrowButton.rect.Contains(x, y)) {
    PressThrow();
  }
}

void TVO_MultiDiceHandle::MouseUp() {
  ConfirmButton.pressed = 0;
  ThrowButton.pressed = 0;
  LeaveButton.pressed = 0;
}

void TVO_MultiDiceHandle::AnswerStake(bool ok, int32_t value) {
  if (!ok) return;
  const int64_t money = OwnMoney();
  if (State == tdsSetStake && value > 0 && value <= money) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendTeamDiceStake(1, static_cast<uint32_t>(value));
    return;
  }
  // Changing a stake counts the current one as available: with 400 in hand and a stake of 600, up
  // to 1000 is accepted. Stake itself is not changed here, only command 5 is sent, where a first
  // stake uses command 1.
  if (State == tdsAwaitStart && value > 0 && value <= money + Stake) {
    if (qo_MsgSender != nullptr) qo_MsgSender->SendTeamDiceStake(5, static_cast<uint32_t>(value));
    return;
  }
  // Also reached when the state has changed while the box was open, not just for zero, negative or
  // unaffordable amounts.
  PostTicker(GB("设定赌注失败"));
}

void CloseTeamDiceTable() {
  if (vo_MultiDiceHandle == nullptr) return;
  // Read while the table still exists. A second call finds the pointer empty and does nothing.
  RestoreSceneMode(vo_MultiDiceHandle->SavedMode);
  ShowPanelsAgain();
  vo_MultiDiceHandle.reset();
}

// Only drops the objects: unlike leaving, it sends no message and restores neither the scene mode
// nor the panels.
void FreeDiceTables() {
  vo_DiceHandle.reset();
  vo_MultiDiceHandle.reset();
}
