// The dice tables' part of the games services: the single and team dice tables of scene mode 4, the
// odd-or-even game, and the windows and pointers around a game.
#include <array>

#include "common/format.h"
#include "common/state_file.h"
#include "features/games/dice_tables.h"
#include "features/games/game_kinds.h"
#include "features/games/odd_even_game.h"
#include "features/growth/teaching/important_messages.h"
#include "features/housing/home_handle.h"
#include "features/kit/game_live.h"
#include "hud/command_menu.h"
#include "hud/sys_buttons.h"
#include "services/hud_services.h"
#include "ui/window_manager.h"

namespace {

// Routes drawing and mouse input to the dice tables and the odd-or-even game, and handles the
// windows and flags around a game. Odd-or-even is reached by its game kind through DiceGameOps,
// while the dice tables are chosen by a separate dice kind in the Dice methods. A missing game
// object makes its calls do nothing. HideScenePanels and ShowScenePanels share one helper that
// queues the same windows in either direction.
constexpr int32_t kOddEvenKind = 21;
// Dice kinds choose between the two table objects and are unrelated to the game kinds; any other
// value matches neither.
constexpr int32_t kSingleDiceTable = 0;
constexpr int32_t kTeamDiceTable = 1;

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// TGameKindOps. The operations left out stay nullptr.
const TGameKindOps kOddEvenOps{
    .create =
        [](int32_t, int32_t) {
          // Made only while the slot is empty, so a second create keeps the running game. After
          // the free operation's reset the slot is null and a new game can be made.
          if (mav_OddEvenGame == nullptr) mav_OddEvenGame = std::make_unique<Tmav_OddEvenGame>();
        },
    .free = []() { mav_OddEvenGame.reset(); },
    .paint =
        []() {
          if (mav_OddEvenGame != nullptr) mav_OddEvenGame->DrawFrame();
        },
    .mouseDown =
        [](int32_t button, int32_t x, int32_t y) {
          // The operation carries no shift state, so a fixed 0 is passed for it.
          if (mav_OddEvenGame != nullptr) mav_OddEvenGame->MouseDown(button, 0, x, y);
        },
};

// The six main buttons and the important-message window queued for hiding or showing.
void QueueScenePanels(bool shown) {
  if (qo_MenuHandler == nullptr) return;
  // One slot more than there are buttons, for the message window at the end. All start null, so
  // unfilled slots are skipped below.
  std::array<Tqo_GrBasic*, Tqo_SysButton::kButtons + 1> panels{};
  for (size_t i = 0; i < qo_SysButtons.size(); ++i) panels[i] = qo_SysButtons[i];
  panels.back() = Mav_ImportantMes;
  int32_t queued = 0;
  for (Tqo_GrBasic* window : panels) {
    if (window == nullptr) continue;
    if (shown) {
      qo_MenuHandler->QueueShow(window);
    } else {
      qo_MenuHandler->QueueHide(window);
    }
    // Counts only windows that exist: with six buttons and no message window, hiding notes "hidden
    // 6".
    ++queued;
  }
  NoteStateLine("scene-panels", Format("%s %d", shown ? "shown" : "hidden", queued));
}

}  // namespace

const TGameKindOps* DiceGameOps(int32_t kind) {
  return kind == kOddEvenKind ? &kOddEvenOps : nullptr;
}

void TMiniGameLive::DrawDice(int32_t diceKind) {
  // The kind is compared as well as the pointer, so when both tables exist only the chosen one
  // draws.
  if (diceKind == kSingleDiceTable && vo_DiceHandle != nullptr) vo_DiceHandle->DrawFrame();
  if (diceKind == kTeamDiceTable && vo_MultiDiceHandle != nullptr) vo_MultiDiceHandle->DrawFrame();
}

void TMiniGameLive::DiceMouseDown(int32_t diceKind, int32_t button, uint8_t shift, int32_t x, int32_t y) {
  if (diceKind == kSingleDiceTable && vo_DiceHandle != nullptr) vo_DiceHandle->MouseDown(button, shift, x, y);
  // The team table gets the position alone; button and shift matter only to the single table.
  if (diceKind == kTeamDiceTable && vo_MultiDiceHandle != nullptr) vo_MultiDiceHandle->MouseDown(x, y);
}

void TMiniGameLive::DiceMouseUp(int32_t diceKind, int32_t /*button*/, uint8_t /*shift*/, int32_t /*x*/,
                                int32_t /*y*/) {
  // Neither table gets the release position, so whatever depends on it has to come from earlier
  // calls.
  if (diceKind == kSingleDiceTable && vo_DiceHandle != nullptr) vo_DiceHandle->MouseUp();
  if (diceKind == kTeamDiceTable && vo_MultiDiceHandle != nullptr) vo_MultiDiceHandle->MouseUp();
}

void TMiniGameLive::DiceMouseMove(int32_t diceKind, uint8_t /*shift*/, int32_t x, int32_t y) {
  // The team table does nothing with the pointer.
  if (diceKind == kSingleDiceTable && vo_DiceHandle != nullptr) vo_DiceHandle->MouseMove(x, y);
}

void TMiniGameLive::HideScenePanels() {
  QueueScenePanels(false);
  // The chat editor gets the focus even when no window manager was there to queue the hiding.
  // ShowScenePanels leaves the focus alone.
  if (HudServices != nullptr) HudServices->FocusChatEditor();
}

void TMiniGameLive::ShowScenePanels() {
  QueueScenePanels(true);
}

bool TMiniGameLive::CommandGameFlag() {
  // Without a command form the answer is false, the same as for a cleared flag.
  return qo_CommandForm != nullptr && qo_CommandForm->miniGameFlag != 0;
}

void TMiniGameLive::ClearCommandGameFlag() {
  if (qo_CommandForm != nullptr) qo_CommandForm->miniGameFlag = 0;
}

bool TMiniGameLive::HousingGameFlag() {
  // Reports whether the board was opened in a house; the flag stays set until
  // ClearHousingGameFlag, as reading does not reset it.
  return HomeHandle().boardOpenedInHouse;
}

void TMiniGameLive::ClearHousingGameFlag() {
  HomeHandle().boardOpenedInHouse = false;
}
