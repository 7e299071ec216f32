// The server migration list: the servers of server.ini, the row-to-server map, the refusal of the
// connected server, the confirmation and the move target handed to the password window.
#include "features/lists/migration_list.h"

#include <algorithm>
#include <string>

#include "common/format.h"
#include "features/character/password_forms.h"
#include "features/lists/feature_choice_lists.h"
#include "features/lists/feature_lists_stores.h"
#include "features/lists/list_recipes.h"
#include "hud/list_form.h"
#include "link/message_packer.h"
#include "media/server_list_file.h"
#include "services/shell_services.h"
#include "services/ticker.h"

namespace {

// Loads the server file into the list window's string slots, shows the named servers and turns a
// chosen row into the address kept for the password window. Rows reach servers through DataList1,
// never by position. Choosing captures the slots and asks; the confirmation works from that
// capture, stores the address and opens the password window.
constexpr int32_t kMigrationTagOffset = 16;
// Two slots for each of the 100 servers; it must change together with kMigrationServers.
constexpr size_t kMigrationSlots = 200;

std::string& KeptMigrationTarget() {
  static std::string target;
  return target;
}

std::string ConnectedAddress() {
  return ShellServices != nullptr ? ShellServices->SocketAddress() : std::string();
}

// Servers count from 1 and the caller must keep to that range: server 3 has its name in slot 5 and
// its address in slot 6.
const std::string& MigrationName(const TListCallerSlots& slots, int32_t server) {
  return slots.StringSlots[static_cast<size_t>(2 * server - 1)];
}

const std::string& MigrationAddress(const TListCallerSlots& slots, int32_t server) {
  return slots.StringSlots[static_cast<size_t>(2 * server)];
}

// The server of a row (from 1) by the row-to-server map; 0 for a row without one.
int32_t MigrationServerOfRow(const TListCallerSlots& slots, int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > slots.DataList1.size()) return 0;
  const int32_t server = slots.DataList1[static_cast<size_t>(row - 1)];
  return server >= 1 && server <= kMigrationServers ? server : 0;
}

void ConfirmMigrationServer(const TListCallerSlots& asked, bool ok, int32_t tag) {
  if (!ok) return;
  // Undoes the offset added when asking: row 3 was asked with tag 19. The captured slots keep the
  // answer right even if the list window has been refilled since.
  const int32_t server = MigrationServerOfRow(asked, tag - kMigrationTagOffset);
  if (server == 0) return;
  ClearMigrationTarget();
  KeptMigrationTarget() = MigrationAddress(asked, server);
  OpenDeleteRoleConfirm(caMigrateServer);
}

}  // namespace

void LoadServerList(TDox_Form& form) {
  // Emptied before the file is read, so a shorter or unreadable file leaves no servers of an
  // earlier load behind.
  for (size_t slot = 1; slot <= kMigrationSlots; ++slot) form.StringSlots[slot].clear();
  form.StringSlots[kMigrationSlots + 1].clear();
  const std::vector<TServerLine>& servers = ServerListFile();
  const size_t count = std::min(servers.size(), static_cast<size_t>(kMigrationServers));
  for (size_t n = 1; n <= count; ++n) {
    form.StringSlots[2 * n - 1] = servers[n - 1].name;
    form.StringSlots[2 * n] = servers[n - 1].address;
  }
}

void ShowMigrationList() {
  TDox_Form& form = BeginFeatureList(kFeaturePlaceD, GB("转伺服器"), true, 20);
  SetFeatureHeading(form, GB("请选择即将「移民」到哪台伺服器"), 16);
  form.OnChoose = ChooseMigrationServer;
  LoadServerList(form);
  const std::string connected = ConnectedAddress();
  for (int32_t server = 1; server <= kMigrationServers; ++server) {
    const std::string& name = MigrationName(form, server);
    if (name.empty()) continue;
    // Without a known connection no row is marked; the empty check keeps a server without an
    // address from matching.
    const bool current = !connected.empty() && MigrationAddress(form, server) == connected;
    form.AddLine(current ? name + GB(" (※目前)") : name);
    // Pushed once per added line, so both stay in step: if server 2 has no name, the list holds 1,
    // 3 and row 2 means server 3.
    form.DataList1.push_back(server);
  }
  form.ShowInMode(2);
}

void ChooseMigrationServer(int32_t row) {
  if (Dox_Form == nullptr) return;
  TListCallerSlots asked = Dox_Form->CaptureSlots();
  const int32_t server = MigrationServerOfRow(asked, row);
  if (server == 0) return;
  const std::string connected = ConnectedAddress();
  if (!connected.empty() && MigrationAddress(asked, server) == connected) {
    PostTicker(GB("不可「移民」至原伺服器,请重新设定"), 0);
    return;
  }
  // Built before the call, because the lambda's capture moves the slots away.
  const std::string question = GB("确定选择「") + MigrationName(asked, server) + GB("」？");
  AskListQuestion(row + kMigrationTagOffset, question, [asked = std::move(asked)](bool ok, int32_t tag) {
    ConfirmMigrationServer(asked, ok, tag);
  });
}

const std::string& MigrationTarget() {
  return KeptMigrationTarget();
}

void ClearMigrationTarget() {
  // Wiped before clearing, since clear only resets the length and may leave the bytes in the
  // buffer.
  WipeBytes(KeptMigrationTarget());
  KeptMigrationTarget().clear();
}
