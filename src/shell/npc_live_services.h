// The NPC services of the running client: what the scene's NPCs read of the control panel and open in
// the feature subsystems, answered by the objects that exist now; values of subsystems not yet present
// keep their "nothing set" answers.
#pragma once

// Installs the client's NPC services when none are installed (a test's stand-in stays in place);
// RemoveLiveNpcServices takes them out again.
void InstallLiveNpcServices();
void RemoveLiveNpcServices();
