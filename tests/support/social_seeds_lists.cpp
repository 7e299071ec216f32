// Seeds of the server messages of the friend, ignore and refuse lists: 190/4 (the refuse list's names,
// whole, with its last name cut short and as the sub-code alone) and 190/5 (the answer, whole and cut).
#include "support/name_list_writer.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> NameListSeeds() {
  const std::string names = RefuseListBody({"ann", "bob"});
  const std::string answer = RefuseListAnswerBody(1, 1);
  return {
      OneMessageSeed("refuse_list", 190, names),
      OneMessageSeed("refuse_list_cut", 190, names.substr(0, names.size() - 1)),
      OneMessageSeed("refuse_list_subcode", 190, names.substr(0, 1)),
      OneMessageSeed("refuse_list_answer", 190, answer),
      OneMessageSeed("refuse_list_answer_cut", 190, answer.substr(0, 2)),
      OneMessageSeed("refuse_list_answer_subcode", 190, answer.substr(0, 1)),
  };
}
