// The hero tables' contents: the heroes' names and their arts are this game's own.
#include "common/hero_tables.h"

#include <array>

// Holds four constant tables that are read by number, so a row's position is its identity: a row
// put in the middle renumbers those behind it. The element counts are part of the types, and a
// list of another length does not compile. constinit has the tables in place before any dynamic
// initialiser runs, while their UTF-8 texts become GB2312 only on reading, through RecordText::Gb
// in the two hero tables and TextTable's operator[] in the others. In HeroTable row n carries art
// 5100 + n and value 100 * n, so row 25 has 5125 and 2500.
constinit const RecordTable<THeroTableRecord, 1, 36> HeroTable{std::to_array<THeroTableRecord>({
    THeroTableRecord{{"第一侠"}, {"侠技一式"}, 5101, 100, 1, 4},
    THeroTableRecord{{"第二侠"}, {"侠技二式"}, 5102, 200, 1, 4},
    THeroTableRecord{{"第三侠"}, {"侠技三式"}, 5103, 300, 1, 4},
    THeroTableRecord{{"第四侠"}, {"侠技四式"}, 5104, 400, 1, 4},
    THeroTableRecord{{"第五侠"}, {"侠技五式"}, 5105, 500, 1, 4},
    THeroTableRecord{{"第六侠"}, {"侠技六式"}, 5106, 600, 1, 4},
    THeroTableRecord{{"第七侠"}, {"侠技七式"}, 5107, 700, 1, 4},
    THeroTableRecord{{"第八侠"}, {"侠技八式"}, 5108, 800, 1, 4},
    THeroTableRecord{{"第九侠"}, {"侠技九式"}, 5109, 900, 1, 4},
    THeroTableRecord{{"第十侠"}, {"侠技十式"}, 5110, 1000, 1, 4},
    THeroTableRecord{{"第十一侠"}, {"侠技十一式"}, 5111, 1100, 1, 4},
    THeroTableRecord{{"第十二侠"}, {"侠技十二式"}, 5112, 1200, 1, 4},
    THeroTableRecord{{"第十三侠"}, {"侠技十三式"}, 5113, 1300, 2, 6},
    THeroTableRecord{{"第十四侠"}, {"侠技十四式"}, 5114, 1400, 2, 6},
    THeroTableRecord{{"第十五侠"}, {"侠技十五式"}, 5115, 1500, 2, 6},
    THeroTableRecord{{"第十六侠"}, {"侠技十六式"}, 5116, 1600, 2, 6},
    THeroTableRecord{{"第十七侠"}, {"侠技十七式"}, 5117, 1700, 2, 6},
    THeroTableRecord{{"第十八侠"}, {"侠技十八式"}, 5118, 1800, 2, 6},
    THeroTableRecord{{"第十九侠"}, {"侠技十九式"}, 5119, 1900, 2, 6},
    THeroTableRecord{{"第二十侠"}, {"侠技二十式"}, 5120, 2000, 2, 6},
    THeroTableRecord{{"第二十一侠"}, {"侠技二十一式"}, 5121, 2100, 2, 6},
    THeroTableRecord{{"第二十二侠"}, {"侠技二十二式"}, 5122, 2200, 2, 6},
    THeroTableRecord{{"第二十三侠"}, {"侠技二十三式"}, 5123, 2300, 2, 6},
    THeroTableRecord{{"第二十四侠"}, {"侠技二十四式"}, 5124, 2400, 2, 6},
    THeroTableRecord{{"第二十五侠"}, {"侠技二十五式"}, 5125, 2500, 3, 8},
    THeroTableRecord{{"第二十六侠"}, {"侠技二十六式"}, 5126, 2600, 3, 8},
    THeroTableRecord{{"第二十七侠"}, {"侠技二十七式"}, 5127, 2700, 3, 8},
    THeroTableRecord{{"第二十八侠"}, {"侠技二十八式"}, 5128, 2800, 4, 8},
    THeroTableRecord{{"第二十九侠"}, {"侠技二十九式"}, 5129, 2900, 4, 8},
    THeroTableRecord{{"第三十侠"}, {"侠技三十式"}, 5130, 3000, 5, 8},
    THeroTableRecord{{"第三十一侠"}, {"侠技三十一式"}, 5131, 3100, 4, 8},
    THeroTableRecord{{"第三十二侠"}, {"侠技三十二式"}, 5132, 3200, 4, 8},
    THeroTableRecord{{"第三十三侠"}, {"侠技三十三式"}, 5133, 3300, 5, 8},
    THeroTableRecord{{"第三十四侠"}, {"侠技三十四式"}, 5134, 3400, 6, 2},
    THeroTableRecord{{"第三十五侠"}, {"侠技三十五式"}, 5135, 3500, 6, 2},
    THeroTableRecord{{"第三十六侠"}, {"侠技三十六式"}, 5136, 3600, 6, 2},
})};

// The fields stand in another order than in HeroTable: the NPC number comes between the two texts,
// and speed is last. Row n has art 5200 + n, and speed runs 3, 4, 5, 6 over and over, so row 23
// has 3 + 22 % 4 = 5. The NPC numbers rise by 24 or 25 with no single fixed step, so they have to
// be read from the table, not computed from the row.
constinit const RecordTable<TSecondHeroTableRecord, 1, 23> SecondHeroTable{
    std::to_array<TSecondHeroTableRecord>({
        TSecondHeroTableRecord{{"第一客"}, 10015, {"客技一式"}, 5201, 1, 3},
        TSecondHeroTableRecord{{"第二客"}, 10040, {"客技二式"}, 5202, 1, 4},
        TSecondHeroTableRecord{{"第三客"}, 10064, {"客技三式"}, 5203, 1, 5},
        TSecondHeroTableRecord{{"第四客"}, 10089, {"客技四式"}, 5204, 1, 6},
        TSecondHeroTableRecord{{"第五客"}, 10114, {"客技五式"}, 5205, 1, 3},
        TSecondHeroTableRecord{{"第六客"}, 10138, {"客技六式"}, 5206, 1, 4},
        TSecondHeroTableRecord{{"第七客"}, 10163, {"客技七式"}, 5207, 1, 5},
        TSecondHeroTableRecord{{"第八客"}, 10188, {"客技八式"}, 5208, 2, 6},
        TSecondHeroTableRecord{{"第九客"}, 10212, {"客技九式"}, 5209, 2, 3},
        TSecondHeroTableRecord{{"第十客"}, 10237, {"客技十式"}, 5210, 5, 4},
        TSecondHeroTableRecord{{"第十一客"}, 10262, {"客技十一式"}, 5211, 6, 5},
        TSecondHeroTableRecord{{"第十二客"}, 10287, {"客技十二式"}, 5212, 6, 6},
        TSecondHeroTableRecord{{"第十三客"}, 10311, {"客技十三式"}, 5213, 1, 3},
        TSecondHeroTableRecord{{"第十四客"}, 10336, {"客技十四式"}, 5214, 1, 4},
        TSecondHeroTableRecord{{"第十五客"}, 10361, {"客技十五式"}, 5215, 1, 5},
        TSecondHeroTableRecord{{"第十六客"}, 10385, {"客技十六式"}, 5216, 1, 6},
        TSecondHeroTableRecord{{"第十七客"}, 10410, {"客技十七式"}, 5217, 1, 3},
        TSecondHeroTableRecord{{"第十八客"}, 10435, {"客技十八式"}, 5218, 2, 4},
        TSecondHeroTableRecord{{"第十九客"}, 10459, {"客技十九式"}, 5219, 1, 5},
        TSecondHeroTableRecord{{"第二十客"}, 10484, {"客技二十式"}, 5220, 4, 6},
        TSecondHeroTableRecord{{"第二十一客"}, 10509, {"客技二十一式"}, 5221, 4, 3},
        TSecondHeroTableRecord{{"守关者"}, 10533, {"守关绝技"}, 5222, 1, 4},
        TSecondHeroTableRecord{{"挑战者"}, 10558, {"挑战绝技"}, 5223, 1, 5},
    })};

// Code picks a mark by its number, so a mark may be replaced in place but not moved. Entry 5 is
// the plain letter, one byte in GB2312, where the other marks take two.
constinit const TextTable<0, 16> PunctuationTexts{"，", "。", "！", "：", "；", "X",  "？", "＃",
                                                  "％", "＆", "＊", "※",  "《", "》", "『", "』"};
// The table starts at 1, so the number itself is the index: 3 gives "三". A value that can be 0 or
// above 10 needs a test before the read.
constinit const TextTable<1, 10> NumeralTexts{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
