// Fuzz target of the reward group of the feature lists: the first byte chooses the kind (taken modulo
// 32), the rest is the payload the server or an item gives the list; then the virtual-goods tabs 1..4
// are filled from the same bytes. No read may pass the payload, a kind of the group is always taken
// (shown or refused), and every row keeps its data entries in step.
#include <cstdint>
#include <string>

#include "features/lists/feature_choice_lists.h"
#include "features/lists/feature_reward_lists.h"
#include "fuzz_check.h"
#include "hud/list_form.h"

namespace {

bool IsRewardKind(int32_t kind) {
  return (kind >= 1 && kind <= 17) || kind == 19 || kind == 20 || kind == 26;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int32_t kind = data[0] % 32;
  const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
  TDox_Form& form = ListForm();
  Check(ShowRewardFeatureList(kind, payload) == IsRewardKind(kind));
  // No list has more rows than its payload's bytes could give plus its fixed rows.
  Check(form.Lines.size() <= payload.size() + 11);
  if (form.Showing) form.CloseList();
  form.StringSlots[0] = payload;
  for (int32_t tab = 1; tab <= 4; ++tab) {
    FillTabRows(tab);
    Check(form.Lines.size() <= payload.size() / 7);
    Check(form.DataList1.size() == form.Lines.size() && form.DataStrings.size() == form.Lines.size());
  }
  delete Dox_Form;
  return 0;
}
