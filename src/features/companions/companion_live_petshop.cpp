// The companion service's members of the pet shop area: the boarded-pet list that the pet list message
// opens, and the pet skill window that the pet window's skills button opens.
#include "features/companions/pet_list_form.h"
#include "features/companions/pet_skill_forms.h"
#include "features/kit/companion_live.h"

void TCompanionLive::OpenPetList() {
  OpenPetListForm();
}

void TCompanionLive::OpenPetSkillWindow() {
  OpenPetSkillForm();
}
