// The growth service's members of the learning window (TDox_StudyWugon): its presence, the server's
// results, the copy book and the player master's openers, and its closing from outside.
#include "features/growth/growth_live.h"
#include "features/growth/martial/study_window.h"

// Gives the rest of the program access to the learning window through the global dox_StudyWugon.
// OpenCopyBook and CreateLearningWindow get their window from MakeStudyWindow and fill it with
// offers. The other members act on whatever window is present, and without one they do nothing or
// return false.
bool TGrowthLive::StudyWindowPresent() {
  return dox_StudyWugon != nullptr;
}

bool TGrowthLive::ShowStudyResult(const std::string& text) {
  // False tells the caller that the text reached no window. SetLearningSummary makes the same call
  // but drops the text silently.
  if (dox_StudyWugon == nullptr) return false;
  dox_StudyWugon->ApplyLearnResult(text);
  return true;
}

void TGrowthLive::OpenCopyBook(const std::vector<std::string>& names, const std::vector<uint16_t>& ids,
                               const std::vector<int32_t>& values, const std::string& title, int32_t mode) {
  TDox_StudyWugon* window = MakeStudyWindow(title);
  if (window == nullptr) return;
  // The shortest of the three lists sets the number of offers, so 3 ids and 3 names with 2 values
  // add two offers.
  for (size_t i = 0; i < ids.size() && i < names.size() && i < values.size(); ++i)
    window->AddOffer(names[i], ids[i], values[i]);
  // The mode is set on the window before its list is opened.
  window->mode = static_cast<uint8_t>(mode);
  window->OpenArtList(0);
}

void TGrowthLive::CreateLearningWindow(const std::vector<std::string>& names,
                                       const std::vector<uint16_t>& ids, const std::vector<uint16_t>& values,
                                       const std::string& masterName) {
  // Unlike OpenCopyBook, this leaves the art list unopened; OpenLearningArtList opens it in a
  // separate call.
  TDox_StudyWugon* window = MakeStudyWindow(masterName);
  if (window == nullptr) return;
  for (size_t i = 0; i < ids.size() && i < names.size() && i < values.size(); ++i)
    window->AddOffer(names[i], ids[i], values[i]);
}

void TGrowthLive::OpenLearningArtList(int32_t mode) {
  if (dox_StudyWugon != nullptr) dox_StudyWugon->OpenArtList(mode);
}

void TGrowthLive::SetLearningSummary(const std::string& text) {
  if (dox_StudyWugon != nullptr) dox_StudyWugon->ApplyLearnResult(text);
}

void TGrowthLive::ClearStudyWindowWaiting() {
  if (dox_StudyWugon != nullptr) dox_StudyWugon->answered = true;
}

void TGrowthLive::CloseStudyWindow() {
  if (dox_StudyWugon != nullptr) dox_StudyWugon->FreeAtOnce();
}
