// The map paint pass's hooks for the child actors: the children in view enter the frame's draw list,
// each draws itself in its sorted place, its work icon in the status pass, and the name tag of the child
// under the pointer in the names pass. Installed when the child manager is made and removed when it is freed.
#pragma once

void InstallChildPaintHooks();
void RemoveChildPaintHooks();
