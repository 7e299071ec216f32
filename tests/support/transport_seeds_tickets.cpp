// Seeds of the server messages of the ticket, destination and timetable windows.
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> TransportTicketSeeds() {
  return {};
}
