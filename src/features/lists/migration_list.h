// The server migration list (feature list kind 18): the servers of server.ini, the one the link is
// connected to marked and refused, and the chosen server's address kept for the password window's move
// request until it is sent.
#pragma once

#include <cstdint>
#include <string>

class TDox_Form;

// At most this many servers are read; further lines are left out.
inline constexpr int32_t kMigrationServers = 100;

// The caller string slots 1..200 take the servers (server n: name in slot 2n - 1, address in slot 2n) of
// server.ini, at most 100; a missing file raises EInOutError. Slot 201 is not used: the chosen address
// lives in the migration target below.
void LoadServerList(TDox_Form& form);
// Kind 18: the list, one row per server with a name; DataList1 holds the server number of each row, so
// a line without a name shifts no row onto the wrong server.
void ShowMigrationList();
void ChooseMigrationServer(int32_t row);

// The address chosen for the move, read by the password window when it sends the request; cleared
// (its bytes wiped) once the request is out.
const std::string& MigrationTarget();
void ClearMigrationTarget();
