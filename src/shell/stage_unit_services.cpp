// The stage controller's unit services that other subsystems call: the listed persons.
#include <algorithm>

#include "common/errors.h"
#include "shell/stage_ctrl.h"

void Tqo_StageCtrl::AddListedPerson(int32_t id) {
  if (ListedPersonIds.size() >= kMostListedPersons) throw ERangeError("more than 200 listed persons");
  ListedPersonIds.push_back(id);
}

bool Tqo_StageCtrl::IsListedPerson(int32_t id) const {
  return std::find(ListedPersonIds.begin(), ListedPersonIds.end(), id) != ListedPersonIds.end();
}
