#include "features/lists/feature_choice_lists.h"

namespace {

constexpr int32_t kEmptyKind = 30;
constexpr int32_t kEmptyKindAgain = 31;

}  // namespace

void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) {
  if (skip != 0) return;
  if (kind == kEmptyKind) {
    ShowFeatureChoiceList(0, kEmptyKindAgain, payload);
    return;
  }
  if (ShowRewardFeatureList(kind, payload)) return;
  ShowStoreFeatureList(kind, payload);
}
