// The stage controller's unit services that other subsystems call: the listed persons and the probe of
// the server list.
#include <algorithm>

#include "common/errors.h"
#include "common/logs.h"
#include "media/server_list_file.h"
#include "shell/stage_ctrl.h"

void Tqo_StageCtrl::AddListedPerson(int32_t id) {
  if (ListedPersonIds.size() >= kMostListedPersons) throw ERangeError("more than 200 listed persons");
  ListedPersonIds.push_back(id);
}

bool Tqo_StageCtrl::IsListedPerson(int32_t id) const {
  return std::find(ListedPersonIds.begin(), ListedPersonIds.end(), id) != ListedPersonIds.end();
}

void Tqo_StageCtrl::ProbeServerList() {
  try {
    ServerListFile();
  } catch (const EInOutError& e) {
    WriteErrorLog(std::string("server.ini not read: ") + e.what());
  }
}
