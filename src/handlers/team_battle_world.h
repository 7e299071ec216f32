// The team battle's message hook (252) and its world filled in the running client.
#pragma once

void InstallTeamBattle();
