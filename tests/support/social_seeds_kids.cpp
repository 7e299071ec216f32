// Seeds of the server messages of the child function menu, visit view and selection lists.
#include "support/child_view_bodies.h"
#include "support/second_level_seeds.h"

// Builds a message of two children and one of their visit times, and wraps them as seeds of
// message 191. Each is given whole and with its end missing. One more seed announces children
// without carrying their records.
std::vector<ServerMessageSeed> ChildMenuSeeds() {
  // The second child states a name length of 200 for the five letters of "grown", so a reader
  // meets a length that its text does not bear out. Fields not named here keep their defaults.
  const std::string children = ChildViewMessage({{.number = 3,
                                                  .guardian = 1,
                                                  .sex = 1,
                                                  .stage = 2,
                                                  .birthday = 40000,
                                                  .name = "kid",
                                                  .fatherName = "pa",
                                                  .motherName = "ma",
                                                  .fatherIntimacy = 8,
                                                  .motherIntimacy = 15},
                                                 {.number = 4,
                                                  .sex = 2,
                                                  .stage = 5,
                                                  .takeBack = 1,
                                                  .name = "grown",
                                                  .fatherIntimacy = 16,
                                                  .motherIntimacy = 16,
                                                  .nameLength = 200}});
  const std::string times = VisitTimesMessage({{.number = 3, .father = 45000.5}, {.number = 4, .mother = 0}});
  // The cuts take 10 and 3 bytes off the end. The count-only message states 255 children over an
  // empty list.
  return {
      OneMessageSeed("kids-view-children", 191, children),
      OneMessageSeed("kids-view-children-cut", 191, children.substr(0, children.size() - 10)),
      OneMessageSeed("kids-view-children-count-only", 191, ChildViewMessage({}, 255)),
      OneMessageSeed("kids-view-visit-times", 191, times),
      OneMessageSeed("kids-view-visit-times-cut", 191, times.substr(0, times.size() - 3)),
  };
}
