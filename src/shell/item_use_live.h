// The live world of item use from the bag cells and the short-cut bar, installed with the inventory
// window and removed with it.
#pragma once

void InstallItemUseWorld();
void RemoveItemUseWorld();
