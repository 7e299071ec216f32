// The growth service's self-made art members: the creation window and the light board, as the server's
// 182 messages, the battle start, the scene tick and the window manager reach them.
#include "features/growth/growth_live.h"
#include "features/growth/selfmade/light_board.h"
#include "features/growth/selfmade/self_made_window.h"
#include "hud/command_menu.h"
#include "ui/window_manager.h"

bool TGrowthLive::SelfMadeWindowOpen() {
  return Dox_MainWugon != nullptr;
}

// The server's opening (182/18): the set the character may make is kept and step 1 opens.
void TGrowthLive::OpenSelfMadeWindow(int32_t step, int32_t /*mode*/, int32_t set) {
  if (TSelfMadeCommandState* command = SelfMadeCommand()) command->setNumber = static_cast<uint8_t>(set);
  OpenSelfMadeStep(static_cast<uint8_t>(step), -1);
}

void TGrowthLive::SelfMadeNextStep() {
  if (Dox_MainWugon != nullptr) Dox_MainWugon->SelfChallengePassed();
}

// Both sides won their fights: step 4 in the own role with the creator's and the partner's ids.
void TGrowthLive::ShowSelfMadeFight(int32_t mode, const std::string& eightBytes) {
  OpenSelfMadeStep(TDox_MainWugon::kCombinedStep, mode, eightBytes);
}

// The other side's confirmed reference (182/8).
void TGrowthLive::ShowSelfMadeRecord(const std::string& text) {
  if (Dox_MainWugon != nullptr) Dox_MainWugon->SetPartnerChoice(text);
}

void TGrowthLive::CloseSelfMadeWindow() {
  if (Dox_MainWugon != nullptr) Dox_MainWugon->CloseForm();
}

void TGrowthLive::HideSelfMadeWindow() {
  if (Dox_MainWugon != nullptr) Dox_MainWugon->HideForm();
}

void TGrowthLive::SelfMadeInviteAnswered(bool ok) {
  if (Dox_MainWugon != nullptr) Dox_MainWugon->AnswerInviteAsk(ok);
}

bool TGrowthLive::LightWindowOpen() {
  return Dox_LightForm != nullptr;
}

void TGrowthLive::HideLightWindow() {
  if (Dox_LightForm == nullptr) return;
  Dox_LightForm->SetVisible(false);
  if (qo_MenuHandler != nullptr && qo_MenuHandler->modalWindow == Dox_LightForm)
    qo_MenuHandler->SetModal(false, Dox_LightForm);
}

// An open light choice (hidden while its preview ran) is shown again in scene mode 11; otherwise the server's
// leave to change an existing art's lights opens one.
void TGrowthLive::OpenLightWindow() {
  if (Dox_LightForm != nullptr) {
    ShowLightChoiceAgain();
    return;
  }
  StartLightChange();
}

void TGrowthLive::ShowLightWindowAgain() {
  if (Dox_LightForm != nullptr) ShowLightChoiceAgain();
}

void TGrowthLive::CloseLightWindow() {
  CloseLightChoice();
}

bool TGrowthLive::LightBuilderPresent() {
  return Dox_BuildLight != nullptr;
}

void TGrowthLive::LightBuilderMouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (Dox_BuildLight != nullptr) Dox_BuildLight->BoardMouseDown(button, shift, x, y);
}

void TGrowthLive::LightBuilderMouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y) {
  if (Dox_BuildLight != nullptr) Dox_BuildLight->BoardMouseUp(button, shift, x, y);
}

void TGrowthLive::LightBuilderMouseMove(TShiftState shift, int32_t x, int32_t y) {
  if (Dox_BuildLight != nullptr) Dox_BuildLight->BoardMouseMove(shift, x, y);
}

// Scene mode 11's step: the board's animation, then the board drawn onto the scene picture.
void TGrowthLive::StepLightBuilder() {
  if (Dox_BuildLight == nullptr) return;
  Dox_BuildLight->Animate();
  Dox_BuildLight->DrawBoard();
}
