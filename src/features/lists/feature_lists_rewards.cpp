// The feature lists of kinds 1-17, 19 and 20 and their choice callbacks.
#include "features/lists/feature_choice_lists.h"

bool ShowRewardFeatureList(int32_t /*kind*/, const std::string& /*payload*/) {
  return false;
}
