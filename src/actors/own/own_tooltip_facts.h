// What the item description pop-up reads of the own character, the player directory and the shell,
// answered from the records themselves while the actors exist.
#pragma once

// Points ItemTooltipFacts at the own character's answers (when nothing else is installed) and takes
// them away again.
void InstallOwnTooltipFacts();
void RemoveOwnTooltipFacts();
