// The growth service's members of the practice and offline study windows.
#include "actors/own/own_role.h"
#include "features/growth/growth_live.h"
#include "features/growth/martial/offline_study.h"
#include "features/growth/martial/practice_window.h"
#include "services/shell_services.h"

// Reads and drives the practice window through the global Dox_DrillWugon, and reopens it after a
// reconnect. Every member copes with a missing window: setters do nothing, and queries give null,
// false or zero, except PracticeStopped. The stop flag, refill setting and click point are kept in
// the window itself, not in this service.
Tqo_GrBasic* TGrowthLive::PracticeWindow() {
  return Dox_DrillWugon;
}

bool TGrowthLive::IsPracticeButton(const TObject* object) {
  return Dox_DrillWugon != nullptr && Dox_DrillWugon->IsOwnControl(object);
}

void TGrowthLive::SetPracticeStop() {
  if (Dox_DrillWugon != nullptr) Dox_DrillWugon->stopped = true;
}

void TGrowthLive::ClosePractice() {
  if (Dox_DrillWugon != nullptr) Dox_DrillWugon->CloseForm();
}

bool TGrowthLive::PracticeStopped() {
  // No window counts as stopped, so a caller need not test for the window first.
  return Dox_DrillWugon == nullptr || Dox_DrillWugon->stopped;
}

void TGrowthLive::PracticeClickPoint(int32_t& x, int32_t& y) {
  // Both outputs are written in every case; 0, 0 stands for no window as well as for a real click
  // at that point.
  x = Dox_DrillWugon != nullptr ? Dox_DrillWugon->clickX : 0;
  y = Dox_DrillWugon != nullptr ? Dox_DrillWugon->clickY : 0;
}

bool TGrowthLive::DrillWindowPresent() {
  return Dox_DrillWugon != nullptr;
}

bool TGrowthLive::DrillAutoRefill() {
  return Dox_DrillWugon != nullptr && Dox_DrillWugon->refill != 0;
}

void TGrowthLive::SetDrillAutoRefill(bool on) {
  if (Dox_DrillWugon != nullptr) Dox_DrillWugon->SetRefill(on);
}

bool TGrowthLive::DrillClosing() {
  return Dox_DrillWugon != nullptr && Dox_DrillWugon->closing;
}

void TGrowthLive::UpdateDrillArtRow(uint16_t art, uint16_t level, int32_t proficiency) {
  if (Dox_DrillWugon != nullptr) Dox_DrillWugon->UpdateArtRow(art, level, proficiency);
}

// The reconnect restore: the window made and listed, the remembered refill and press repeated, and the
// role's refill switched on.
void TGrowthLive::OpenPracticeArtList(int32_t listOffset, int32_t clickX, int32_t clickY) {
  TDox_DrillWugon* window = ::OpenPracticeWindow(0);
  if (window != nullptr) {
    // Without the shell services there is no remembered setting, and the practice resumes with
    // refill off.
    const bool refill = ShellServices != nullptr && ShellServices->PracticeRefillMemory();
    window->ResumePractice(refill, listOffset, clickX, clickY);
  }
  // This does not depend on the window or on the remembered setting: the role's refill goes on
  // even when no window was made.
  if (qo_Role != nullptr) qo_Role->EnergyRefill = 1;
}
