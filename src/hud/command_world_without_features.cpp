// What the command menu's world answers with the HUD alone: the ticker, the chat log, the control
// panel's channel, the pointer, the shared dialogs, the clock, the word filter and the item names.
#include "hud/command_world_without_features.h"

#include <utility>

#include "common/random_numbers.h"
#include "common/timers.h"
#include "hud/action_callbacks.h"
#include "hud/bird_button.h"
#include "hud/control_form.h"
#include "hud/standard_dialogs.h"
#include "items/item_table.h"
#include "login/text_checks.h"
#include "services/hud_services.h"
#include "services/ticker.h"
#include "ui/buttons.h"
#include "ui/cursor.h"
#include "ui/editor.h"
#include "ui/window_manager.h"

uint32_t TCommandWorldWithoutFeatures::Now() {
  return FrameTick;
}

int32_t TCommandWorldWithoutFeatures::RandomIn(int32_t low, int32_t high) {
  return low + static_cast<int32_t>(Random(static_cast<uint32_t>(high - low + 1)));
}

void TCommandWorldWithoutFeatures::Notice(const std::string& text) {
  PostTicker(text);
}

void TCommandWorldWithoutFeatures::ChatLine(const std::string& text, uint8_t kind, int32_t value,
                                            bool checkLinks) {
  if (HudServices != nullptr) HudServices->AddChatLine(text, kind, value, checkLinks);
}

// Without the ship control window the channel commands set the control panel's channel alone.
void TCommandWorldWithoutFeatures::SelectShipChannel(int32_t channel) {
  SetPanelChannel(channel);
}

void TCommandWorldWithoutFeatures::SetShipChannel(int32_t channel) {
  SetPanelChannel(channel);
}

int32_t TCommandWorldWithoutFeatures::PanelChannel() {
  return qo_ControlForm != nullptr ? qo_ControlForm->Channel() : 0;
}

void TCommandWorldWithoutFeatures::SelectPanelChannel(int32_t channel) {
  if (qo_ControlForm != nullptr) qo_ControlForm->SelectChannel(channel);
}

void TCommandWorldWithoutFeatures::SetPanelChannel(int32_t channel) {
  if (qo_ControlForm != nullptr) qo_ControlForm->SetChannel(channel);
}

int32_t TCommandWorldWithoutFeatures::CursorKind() {
  return qo_Cursor != nullptr ? qo_Cursor->cursorKind : 0;
}

int32_t TCommandWorldWithoutFeatures::PointerX() {
  return qo_MenuHandler != nullptr ? qo_MenuHandler->mouseX : 0;
}

int32_t TCommandWorldWithoutFeatures::PointerY() {
  return qo_MenuHandler != nullptr ? qo_MenuHandler->mouseY : 0;
}

void TCommandWorldWithoutFeatures::LoadCursorShape(const std::string& path, int32_t slot) {
  if (qo_Cursor != nullptr) qo_Cursor->LoadAndSetKind(0, slot, path);
}

void TCommandWorldWithoutFeatures::SetTargetingKind(int32_t cursorKind) {
  if (qo_Cursor == nullptr) return;
  qo_Cursor->SetKind(cursorKind);
  qo_Cursor->SetTargeting(true);
}

void TCommandWorldWithoutFeatures::CancelCarry() {
  if (qo_Cursor != nullptr) qo_Cursor->CancelCarry();
}

void TCommandWorldWithoutFeatures::AskText(const std::string& prompt, TTextAnswer answer) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskText(prompt, std::move(answer));
}

void TCommandWorldWithoutFeatures::AskMaskedText(const std::string& prompt, TTextAnswer answer) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskMaskedText(prompt, std::move(answer));
}

// The pigeon's mail window state (3: a letter being written).
void TCommandWorldWithoutFeatures::SetMailButtonState(int32_t state) {
  if (qo_BirdButton != nullptr) qo_BirdButton->mailWindowState = static_cast<uint8_t>(state);
}

// The shared text input's editor limit in bytes.
void TCommandWorldWithoutFeatures::SetTextInputLimit(int32_t limit) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->Editor().SetMaxLength(limit);
}

void TCommandWorldWithoutFeatures::AskNumber(const std::string& prompt, int32_t maximum,
                                             TNumberAnswer answer) {
  if (qo_TextInputForm != nullptr) qo_TextInputForm->AskNumber(prompt, maximum, std::move(answer));
}

void TCommandWorldWithoutFeatures::ShowCountdown(int32_t tag, const std::string& text, int32_t cancelLeft,
                                                 bool hideOk) {
  if (Dox_OKCancelForm == nullptr) return;
  Dox_OKCancelForm->countdownShown = true;
  // Cancel withdraws the spar invitation (SparWaitAnswer, by the tag). Asking lays the buttons out anew,
  // so the hidden OK and the moved Cancel come after it.
  Dox_OKCancelForm->AskWithCountdown(tag, text, SparWaitAnswer, 60);
  Dox_OKCancelForm->okButton->SetVisible(!hideOk);
  Dox_OKCancelForm->cancelButton->left = cancelLeft;
}

void TCommandWorldWithoutFeatures::HideCountdown() {
  if (Dox_OKCancelForm != nullptr && Dox_OKCancelForm->visible) Dox_OKCancelForm->SetVisible(false);
}

bool TCommandWorldWithoutFeatures::IsForbiddenText(const std::string& text) {
  return ::IsForbiddenText(text);
}

std::string TCommandWorldWithoutFeatures::ItemName(uint16_t item) {
  return ItemDefinitionOfId(item).Name.str();
}
