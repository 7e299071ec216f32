// What the pet builders remember for the server's replies: the item records (5 bytes each) of the last
// put request (151/28), take request (151/29) and errand (151/30). The pet pack of the companions fills
// the hook; while it is empty nothing is remembered.
#pragma once

#include <cstdint>
#include <string>

extern void (*RememberPetRequestHook)(uint8_t subCode, const std::string& itemRecords);
