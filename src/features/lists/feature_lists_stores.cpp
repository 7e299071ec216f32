// The feature lists of kinds 18 and 21-46 and their choice callbacks.
#include "features/lists/feature_choice_lists.h"

bool ShowStoreFeatureList(int32_t /*kind*/, const std::string& /*payload*/) {
  return false;
}
