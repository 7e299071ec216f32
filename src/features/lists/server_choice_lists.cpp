// The server choice list builder: hands (kind, value) to the group whose list it is.
#include "features/lists/server_choice_lists.h"

#include "hud/list_form.h"
#include "link/message_packer.h"

void ShowServerChoiceList(int32_t kind, int32_t value, const std::string& payload) {
  using TGroup = bool (*)(int32_t, int32_t, const std::string&);
  static constexpr TGroup kGroups[] = {ShowPlayerNameList, ShowSchoolDisciplineList,
                                       ShowStorageList,    ShowBirthList,
                                       ShowChildList,      ShowShipList,
                                       ShowTopUpList,      ShowNoticeList};
  std::string copy = payload;
  // The copy may hold a prepaid card's password (the top-up lists): wiped before it is freed.
  struct TWipeCopy {
    std::string& text;
    ~TWipeCopy() { WipeBytes(text); }
  } wipeCopy{copy};
  for (TGroup group : kGroups) {
    if (!group(kind, value, copy)) continue;
    if (Dox_Form != nullptr && Dox_Form->Showing) {
      Dox_Form->ListKind = kind;
      Dox_Form->ListValue = value;
    }
    return;
  }
}
