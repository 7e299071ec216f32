// The scripted NPC talks' texts: road encounters, story pages and page speakers.
#include "common/scripted_talk_texts.h"

#include <array>

constinit const TextTable<1, 11> RoadEncounterSituations{"有位大胡子路人以不友善的眼神瞟你。",
                                                         "似乎有东西凌空朝你射来。",
                                                         "走路突然踢到一个空酒瓶。",
                                                         "路边有个怪异小土堆。",
                                                         "路旁有根破损的铁杖。",
                                                         "有只被泥沙覆盖的破鞋。",
                                                         "有影子掠过。",
                                                         "有人骑著一匹雪白的骏马跑过。",
                                                         "水边有个大木箱浮浮沉沉。",
                                                         "远方的石头上有个闪闪发亮的东西。",
                                                         "芦苇丛里有一根芦苇怎么看就是不对劲。"};

constinit const TextTable<1, 44> RoadEncounterChoices{
    // 1: the bearded stranger
    "走过去质问他要做什么。", "以更凶狠的眼神瞟回去。", "给他一个友善的微笑。",
    "莫名其妙的人真多，懒得理他。",
    // 2: something flies at you
    "伸手去接。", "侧身闪开。", "拔出兵器挡下。", "趴在地上不动。",
    // 3: the empty wine bottle
    "捡起来闻一闻。", "一脚踢进草丛。", "收进行囊里。", "不去理会，继续赶路。",
    // 4: the odd mound of earth
    "用手挖开看看。", "绕道而行。", "在土堆前拜一拜。", "一脚踩平它。",
    // 5: the broken iron staff
    "捡起来挥舞几下。", "拿去给铁匠看看。", "插回土里当路标。", "不去碰它。",
    // 6: the muddy shoe
    "把鞋子洗干净。", "往鞋里看一看。", "捏着鼻子丢远。", "留在原地。",
    // 7: a shadow passes
    "大喝一声：是谁？", "追上去看个究竟。", "装作没有看见。", "握紧兵器小心戒备。",
    // 8: the white horse
    "大声叫他停下。", "跟在马后追赶。", "赞叹一声好马。", "让开道路。",
    // 9: the floating chest
    "跳下水去捞。", "用树枝钩过来。", "丢石头打它。", "等它漂走。",
    // 10: the glittering thing on the stone
    "走过去捡起来。", "先丢颗石子试探。", "叫路人一起去看。", "怕是陷阱，不去理会。",
    // 11: the odd reed
    "把那根芦苇拔起来。", "对着芦苇说话。", "朝芦苇丛丢块石头。", "悄悄走开。"};

constinit const TextTable<1, 44> RoadEncounterOutcomes{
    // 1
    "路人哼了一声，转身走了。", "跟路人一言不合打起架来。", "路人愣了一下，也对你笑了笑。",
    "路人自讨没趣地离开了。",
    // 2
    "原来只是一片落叶。", "一只麻雀从你身边飞过。", "一颗松果落在你脚边。", "什么事也没有发生。",
    // 3
    "瓶里还剩一点酒香。", "酒瓶滚进草丛不见了。", "瓶底刻着一个酒字。", "你继续赶路。",
    // 4
    "土里只有几块碎石。", "你平安地绕了过去。", "一阵清风吹过，心情舒畅。", "土堆被踩平了，什么也没有。",
    // 5
    "铁杖太沉，你放下了。", "铁杖早已锈坏，不值一提。", "铁杖稳稳地立在路旁。", "铁杖静静地躺着。",
    // 6
    "洗干净后还是一只破鞋。", "鞋里掉出一枚铜钱。", "破鞋飞进了水沟。", "破鞋还在原地。",
    // 7
    "林中只传来几声鸟叫。", "影子转眼就不见了。", "影子再也没有出现。", "四周一片寂静。",
    // 8
    "骑马的人头也不回。", "骏马跑得太快，追不上。", "骑马的人回头向你拱了拱手。", "骏马扬起一阵尘土。",
    // 9
    "木箱里全是湿透的稻草。", "木箱被钩上岸，里面空空的。", "木箱沉进了水里。", "木箱顺水漂远了。",
    // 10
    "原来是一块碎镜片。", "石子弹了回来，什么事也没有。", "路人说那不过是块碎瓷。", "你继续赶路。",
    // 11
    "芦苇下藏着一根竹管。", "芦苇丛里没有人回答。", "一群水鸟惊飞起来。", "身后传来轻轻的水声。"};

namespace {

constexpr size_t kStoryBuiltInKinds = kLastBuiltInStoryKind - kFirstStoryKind + 1;
constexpr size_t kStoryKinds = kLastStoryKind - kFirstStoryKind + 1;
constexpr std::array<int32_t, kStoryKinds> kStoryPageCounts = {5,  7, 10, 9, 7, 9, 11, 8, 4, 3, 3, 4,
                                                               11, 2, 4,  4, 5, 6, 3,  4, 4, 7, 7, 5};

constexpr size_t StoryBuiltInPages() {
  size_t total = 0;
  for (size_t i = 0; i < kStoryBuiltInKinds; ++i) total += static_cast<size_t>(kStoryPageCounts[i]);
  return total;
}
static_assert(StoryBuiltInPages() == 130);

// The pages of kinds 17..38, one kind after the other in the order of kStoryPageCounts.
constinit const TextTable<0, StoryBuiltInPages()> StoryPageTexts{
    // 17
    "少侠请留步，论武大会即将开始。", "各派高手都已聚集在会场。", "在下也想见识一下各路英雄。",
    "第一场比试由你出战。", "好，就让我领教领教！",
    // 18
    "第一场比试已经结束。", "你的身手果然不凡。", "接下来的对手更加难缠。", "我会全力以赴。",
    "对方擅长快剑，要小心。", "多谢提醒。", "去吧，大家都在看着你。",
    // 19
    "听说这次大会有神秘高手参加。", "神秘高手？", "据说他从不露出真面目。", "只在最后一场才出手。",
    "要赢他，得先过了前面几关。", "我明白。", "这是师父留下的护身符。", "带上它，也许用得着。", "多谢。",
    "那就出发吧。",
    // 20
    "前面就是比武的擂台。", "擂台四周站满了观众。", "台上那位就是今天的对手。", "他的掌法刚猛无比。",
    "硬碰硬只怕吃亏。", "我会以巧破力。", "好主意。", "比武点到为止，不可伤人。", "请上台吧。",
    // 21
    "少侠，又见面了。", "上次比试，你我未分胜负。", "今天一定要分个高下。", "奉陪到底。",
    "这位前辈的棍法名震江湖。", "我会小心应付。", "开始吧！",
    // 22
    "棍法之后，还有一位刀客。", "他出刀极快，从不留情。", "听说他曾一刀劈开巨石。", "江湖传言不可尽信。",
    "但也不可不防。", "我记住了。", "比武即将开始。", "各位请退到台下。", "请！",
    // 23
    "大会进入第二轮。", "留下来的都是一流好手。", "接下来是团体比试。", "队友都准备好了吗？",
    "夜色已深，擂台上灯火通明。", "我们都准备好了。", "对面的队伍来自西域。", "他们的阵法十分古怪。",
    "要先打乱他们的阵形。", "明白。", "上场吧！",
    // 24
    "西域队伍果然厉害。", "你们能撑到现在，很不简单。", "下一场更加艰难。", "对手是去年的冠军。",
    "我们不会认输。", "好志气。", "去吧，让大家看看你们的本事。", "出发！",
    // 25
    "这里是半决赛的会场。", "能走到这一步，已是难得。", "但我要的是冠军。", "那就拿出真本事来！",
    // 26
    "对手已在台上等候。", "他是少林俗家弟子。", "出战吧。",
    // 27
    "半决赛已经结束。", "你的表现，大家都看在眼里。", "好好休息，准备决赛。",
    // 28
    "决赛之前，有人想见你。", "在下仰慕少侠已久。", "可否赐教一二？", "请。",
    // 29
    "决赛的对手已经确定。", "正是那位神秘高手。", "他终于要露面了。", "我已经等了很久。",
    "他的武功深不可测。", "无论如何，我都要一试。", "师父说过，心定则剑定。", "我记得。",
    "大家都在为你加油。", "我不会让大家失望。", "上台吧！",
    // 30
    "新一届比武又开始了。", "这次由你代表本门出战。",
    // 31
    "第一位对手是峨嵋弟子。", "她的剑法轻灵飘逸。", "不可大意。", "我明白。",
    // 32
    "第二位对手是丐帮长老。", "他的打狗棒法变化多端。", "只能见招拆招了。", "去吧。",
    // 33
    "第三位对手来自唐门。", "唐门暗器防不胜防。", "要时刻留意他的双手。", "多谢提醒。", "请上场。",
    // 34
    "最后一位对手是武当高手。", "太极拳以柔克刚。", "越急越难取胜。", "我会沉住气。", "好，这一战定输赢。",
    "出发！",
    // 35
    "城外来了一群挑战者。", "他们要与本地高手比试。", "我去会会他们。",
    // 36
    "挑战者的首领已经出场。", "他说要连胜十场。", "那就让他止步于此。", "好！",
    // 37
    "总坛传来消息，明日举行擂台赛。", "各组织都会派人参加。", "这次由你出战。", "定不辱命。",
    // 38
    "擂台赛已经到了最后一场。", "对手是上届的擂主。", "他已经守擂三年。", "今天就让他让位。", "好气魄！",
    "记住，胜不骄，败不馁。", "去吧！"};

// Page 0 starts at the sum of the earlier kinds' pages.
size_t StoryFirstPage(int32_t kind) {
  size_t first = 0;
  for (int32_t k = kFirstStoryKind; k < kind; ++k)
    first += static_cast<size_t>(kStoryPageCounts[k - kFirstStoryKind]);
  return first;
}

constexpr uint16_t N = kStoryNarrator;
using TStorySpeakerRow = std::array<uint16_t, kStoryPagesPerRow>;
constexpr std::array<TStorySpeakerRow, kStoryKinds> kStoryPageSpeakers = {{
    {58098, 58120, 0, 58098, 0},                                        // 17
    {58098, 58098, 58120, 0, 58120, 0, 58098},                          // 18
    {58120, 0, 58120, 58120, 58120, 0, 58098, 58098, 0, 58098},         // 19
    {58098, 58098, 58120, 58120, 58120, 0, 58098, 58120, 58120},        // 20
    {58121, 58121, 58121, 0, 58098, 0, 58121},                          // 21
    {58098, 58098, 58098, 0, 58098, 0, 58120, 58120, 58120},            // 22
    {58120, 58120, 58120, 58120, N, 0, 58098, 58098, 58098, 0, 58120},  // 23
    {58122, 58122, 58098, 58098, 0, 58122, 58098, 0},                   // 24
    {58123, 58123, 58123, 0},                                           // 25
    {58120, 58120, 58120},                                              // 26
    {58120, 58120, 58120},                                              // 27
    {58098, 58124, 58124, 0},                                           // 28
    {58098, 58098, 0, 0, 58098, 0, 58098, 0, 58120, 0, 58120},          // 29
    {58125, 58125},                                                     // 30
    {58125, 58125, 58125, 0},                                           // 31
    {58125, 58125, 0, 58125},                                           // 32
    {58125, 58125, 58125, 0, 58125},                                    // 33
    {58125, 58125, 58125, 0, 58125, 0},                                 // 34
    {58126, 58126, 0},                                                  // 35
    {58126, 58126, 0, 58126},                                           // 36
    {58127, 58127, 58127, 0},                                           // 37
    {58127, 58127, 58127, 0, 58127, 58127, 58127},                      // 38
    {58128, 58128, 0, 58128, 0, 58128, 58128},                          // 39
    {58128, 0, 58128, 0, 58128},                                        // 40
}};

}  // namespace

std::string RoadEncounterSituation(int32_t encounter) {
  if (encounter < 1 || encounter > kRoadEncounterCount) return {};
  return RoadEncounterSituations[encounter];
}

std::string RoadEncounterChoice(int32_t encounter, int32_t choice) {
  if (encounter < 1 || encounter > kRoadEncounterCount || choice < 1 || choice > kRoadEncounterAnswers)
    return {};
  return RoadEncounterChoices[kRoadEncounterAnswers * (encounter - 1) + choice];
}

std::string RoadEncounterOutcome(int32_t encounter, int32_t outcome) {
  if (encounter < 1 || encounter > kRoadEncounterCount || outcome < 1 || outcome > kRoadEncounterAnswers)
    return {};
  return RoadEncounterOutcomes[kRoadEncounterAnswers * (encounter - 1) + outcome];
}

int32_t StoryPageCount(int32_t kind) {
  if (kind < kFirstStoryKind || kind > kLastStoryKind) return 0;
  return kStoryPageCounts[static_cast<size_t>(kind - kFirstStoryKind)];
}

std::string StoryPageText(int32_t kind, int32_t page) {
  if (kind < kFirstStoryKind || kind > kLastBuiltInStoryKind || page < 0 || page >= StoryPageCount(kind))
    return {};
  return StoryPageTexts[StoryFirstPage(kind) + static_cast<size_t>(page)];
}

uint16_t StoryPageSpeaker(int32_t kind, int32_t page) {
  if (kind < kFirstStoryKind || kind > kLastStoryKind || page < 0 || page >= kStoryPagesPerRow)
    return kStoryNarrator;
  return kStoryPageSpeakers[static_cast<size_t>(kind - kFirstStoryKind)][static_cast<size_t>(page)];
}
