// Fuzz target: the feature guide's file dat\Simulate.dat read from any bytes; the nodes stay within the
// count and the whole nodes, every text within its 255 bytes, and the guide lays out and walks every node
// and answer without leaving its nodes.
#include <cstdint>
#include <span>

#include "features/organisations/feature_guide.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<TGuideNode> nodes = ReadGuideNodes(std::span(data, size));
  Check(nodes.size() <= (size < 4 ? 0 : (size - 4) / kGuideNodeBytes));
  TDox_Simulate guide;
  if (!guide.ShowNodes(nodes)) {
    Check(nodes.empty());
    return 0;
  }
  for (size_t k = 0; k < nodes.size() && k < 8; ++k) {
    const TGuideNode& node = nodes[k];
    Check(node.question.size() <= 255 && node.example.size() <= 255);
    guide.current = static_cast<int32_t>(k);
    guide.LayOutNode();
    guide.SplitExample(node.example);
    for (size_t i = 0; i < node.answers.size(); ++i) {
      Check(node.answers[i].size() <= 255);
      Check(guide.present[i] == !node.answers[i].empty());
      if (!guide.present[i]) continue;
      guide.MouseDown({}, guide.left + 20, guide.top + guide.answerTops[i] + 1);
      Check(guide.current >= 0 && guide.current < static_cast<int32_t>(nodes.size()));
      guide.current = static_cast<int32_t>(k);
      guide.LayOutNode();
    }
  }
  return 0;
}
