// The learning window's members of the shell's services: the scene effect's opener for a teaching NPC,
// and the main window's special-server flag that changes how learning goes.
#include "features/growth/martial/study_window.h"
#include "shell/effect_services_live.h"
#include "shell/main_window.h"
#include "shell/stage_ctrl.h"

bool TEffectServicesLive::StudyWindowExists() {
  return dox_StudyWugon != nullptr;
}

void TEffectServicesLive::OpenStudyWindow(const TStudyArtList& list) {
  TDox_StudyWugon* window = MakeStudyWindow(list.title);
  if (window == nullptr) return;
  window->teacherId = list.teacher;
  for (size_t i = 0; i < list.arts.size() && i < list.names.size() && i < list.levels.size(); ++i) {
    if (list.arts[i] < 0 || list.arts[i] > 0xFFFF) continue;
    window->AddOffer(list.names[i], static_cast<uint16_t>(list.arts[i]), list.levels[i]);
  }
  window->OpenArtList(0);
}

bool Tqo_StageCtrl::SpecialServerFlag() {
  return Form1 != nullptr && Form1->ServerSwitch != 0;
}
