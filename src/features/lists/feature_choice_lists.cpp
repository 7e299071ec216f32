/*
 * Sends a request for a feature list to whichever group builds its kind, and holds the set-up the
 * lists share. ShowFeatureChoiceList asks the reward group first and the store group after a false
 * answer, so a kind claimed by the first does not reach the second. A builder begins with
 * BeginFeatureList, which prepares the one general list window, then adds rows and shows it.
 */
#include "features/lists/feature_choice_lists.h"

#include "common/format.h"
#include "features/kit/choice_list_rows.h"
#include "features/lists/list_recipes.h"
#include "hud/list_form.h"
#include "media/item_table_view.h"

namespace {

constexpr int32_t kEmptyKind = 30;
constexpr int32_t kEmptyKindAgain = 31;
constexpr uint16_t kFeatureHeadingRed = 0xF800;

}  // namespace

void ShowFeatureChoiceList(int32_t skip, int32_t kind, const std::string& payload) {
  if (skip != 0) return;
  if (kind == kEmptyKind) {
    // Kind 31 differs from 30, so this call goes one level deep.
    ShowFeatureChoiceList(0, kEmptyKindAgain, payload);
    return;
  }
  if (ShowRewardFeatureList(kind, payload)) return;
  ShowStoreFeatureList(kind, payload);
}

TDox_Form& BeginFeatureList(const TFeaturePlace& place, const std::string& title, bool large,
                            int32_t rowLeft) {
  return PrepareRecipe({place.x, place.y, place.width, place.height, place.frame, title, large,
                        kFeatureTitleColour, kFeatureLineColour, rowLeft});
}

void SetFeatureHeading(TDox_Form& form, const std::string& text, int32_t left) {
  form.Heading1 = text;
  form.Heading1Color = kFeatureHeadingRed;
  form.Heading1Left = left;
}

void ShowItemCountRecords(const std::string& title, const std::string& heading, const std::string& payload) {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceA, title, true, 20);
  SetFeatureHeading(form, heading, 50);
  // Nine bytes give two rows and leave the ninth unread; an empty payload shows the title and
  // heading without rows.
  TListPayload records(payload);
  while (records.Has(4)) {
    const uint16_t item = records.Word();
    const int32_t done = records.Byte();
    const int32_t allowed = records.Byte();
    form.AddLine("  " + PadRight(ItemNameOfRecord(ItemRecordOfNumber(item)), 26) + Format("%d/", done) +
                 (allowed == 0 ? std::string("N") : Format("%d", allowed)));
  }
  form.ShowInMode(2);
}
