// The growth service's teaching members: the master's teaching window, the apprentice's view of a
// master's teaching and the learning conditions of a taught art.
#include "features/growth/growth_live.h"
#include "features/growth/teaching/learn_restriction.h"
#include "features/growth/teaching/teaching_info.h"
#include "features/growth/teaching/teaching_window.h"
#include "ui/picture_scroll_bar.h"
#include "ui/window_manager.h"

namespace {

// Registers a window with the window manager unless it is there already.
void RegisterTeachingWindow(Tqo_GrBasic* window) {
  if (qo_MenuHandler != nullptr && !qo_MenuHandler->IsRegistered(window)) qo_MenuHandler->AddWindow(window);
}

}  // namespace

void TGrowthLive::OpenTeachingWindow() {
  // The window a master-mode teaching list made is not registered yet: the menu registers it.
  if (mav_WuGonTrain == nullptr) mav_WuGonTrain = new Tmav_WuGonTrain;
  RegisterTeachingWindow(mav_WuGonTrain);
  mav_WuGonTrain->OpenAndAdjust();
}

void TGrowthLive::OpenLearnRestriction(int32_t artId, const std::string& artName) {
  if (mav_LearnRestriction == nullptr) {
    mav_LearnRestriction = new Tmav_LearnRestriction;
    RegisterTeachingWindow(mav_LearnRestriction);
  }
  mav_LearnRestriction->OpenForArt(artId, artName);
}

void TGrowthLive::EnsureTeachInfoWindow() {
  if (mav_WuGonTrainInfo != nullptr) return;
  mav_WuGonTrainInfo = new Tmav_WuGonTrainInfo;
  RegisterTeachingWindow(mav_WuGonTrainInfo);
}

void TGrowthLive::SetTeachInfoItemCount(int32_t count) {
  if (mav_WuGonTrainInfo != nullptr) mav_WuGonTrainInfo->leftScroll->SetItemCount(count);
}

void TGrowthLive::ShowTeachInfoText(const std::string& text) {
  if (mav_WuGonTrainInfo != nullptr) mav_WuGonTrainInfo->ShowTeaching(text);
}

void TGrowthLive::EnsureTrainer() {
  if (mav_WuGonTrain == nullptr) mav_WuGonTrain = new Tmav_WuGonTrain;
}

void TGrowthLive::SetTrainerItemCount(int32_t count) {
  if (mav_WuGonTrain != nullptr) mav_WuGonTrain->teachScroll->SetItemCount(count);
}
