// Seeds of the server messages that drive learning results and copy books (104, 190/1).
#include "support/byte_builder.h"
#include "support/second_level_seeds.h"

std::vector<ServerMessageSeed> LearningSeeds() {
  // 104: art 8014 (basic position 13), level 5, proficiency 100, 499 learning points, energy 98.
  const std::string result = Le16(8014) + Le16(5) + Le32(100) + Le16(499) + Le16(98);
  // 190/1: the copy book's recorded arts 8015 and 1001.
  const std::string book = Le8(1) + Le16(8015) + Le16(1001);
  return {
      OneMessageSeed("learning_study_result", 104, result),
      OneMessageSeed("learning_study_result_cut", 104, result.substr(0, result.size() - 1)),
      OneMessageSeed("learning_copy_book", 190, book),
      OneMessageSeed("learning_copy_book_cut", 190, book.substr(0, book.size() - 1)),
      OneMessageSeed("learning_copy_book_bare", 190, Le8(1)),
  };
}
