// The companion service's members of the pet shop area: the boarded-pet list that the pet list message
// opens, and the pet skill window that the pet window's skills button opens.
#include "features/companions/companion_live.h"
#include "features/companions/pet_list_form.h"
#include "features/companions/pet_skill_forms.h"

void TCompanionLive::OpenPetList() {
  OpenPetListForm();
}

void TCompanionLive::OpenPetSkillWindow() {
  OpenPetSkillForm();
}
