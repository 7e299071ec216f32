// The server choice list builder: hands (kind, value) to the group whose list it is.
#include "hud/server_choice_lists.h"

#include "hud/list_form.h"

// Offers the list to the group builders in array order and stops at the first that returns true;
// if the list window is then showing, it records the kind and value there.
void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& payload) {
  using TGroup = bool (*)(int32_t, int32_t, const std::string&);
  static constexpr TGroup kGroups[] = {ShowPlayerNameList, ShowSchoolDisciplineList,
                                       ShowStorageList,    ShowBirthList,
                                       ShowChildList,      ShowShipList,
                                       ShowTopUpList,      ShowNoticeList};
  // Builders get this copy, so one that changes the caller's string cannot affect it.
  const std::string copy = payload;
  for (TGroup group : kGroups) {
    if (!group(kind, value, copy)) continue;
    if (Dox_Form != nullptr && Dox_Form->Showing) {
      Dox_Form->ListKind = kind;
      Dox_Form->ListValue = value;
    }
    return;
  }
}
