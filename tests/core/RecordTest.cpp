/*
 * Checks how a saved record turns into JSON text and back. SampleRecord declares one field of each
 * kind that matters here: a number, a text, an enumeration, a list and a nested struct. The
 * loading tests separate two outcomes: a document that cannot be read as an object throws and
 * changes nothing, while a single bad member is reported as a problem and the others still load.
 */
#include <gtest/gtest.h>

#include "core/helpers/EnumJson.h"
#include "core/storage/DataBase.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {
#define FG_TEST_KINDS(X) X(None, 0) X(Small, 1) X(Large, 2)
}  // namespace
namespace game {
GAME_ENUM(TestRecordKind, int, FG_TEST_KINDS)
}
GAME_ENUM_JSON(TestRecordKind)

namespace {
struct Inner {
    int _level = 1;
    FIELDS(Inner, _level)
};
// The starting values double as the expected ones wherever a load must leave a field alone, so
// changing them means changing the tests below.
struct SampleRecord : DataBase {
    explicit SampleRecord(std::string uuid = "sample-uuid") : DataBase(std::move(uuid)) {}
    int _coins = 3;
    std::string _name = "start";
    TestRecordKind _kind = TestRecordKind::Small;
    std::vector<int> _list{1, 2};
    Inner _inner;
    // The order given here is the order of the members in the written text, after the uuid.
    RECORD_FIELDS(SampleRecord, _coins, _name, _kind, _list, _inner)
};
}  // namespace

TEST(DataBase, WritesCompactJsonInDeclarationOrderWithUuidFirst) {
    SampleRecord record;
    EXPECT_EQ(record.ToJsonText(),
              R"({"_uuid":"sample-uuid","_coins":3,"_name":"start","_kind":1,"_list":[1,2],"_inner":{"_level":1}})");
    EXPECT_EQ(record.TimeSave(), SaveTime::Deffered);
    EXPECT_EQ(record.RecordName(), "(anonymous namespace)::SampleRecord");
}

TEST(DataBase, LoadsOnlyThePresentMembersAndKeepsItsUuid) {
    SampleRecord record;
    // The foreign uuid and the unknown member are passed over without an error, and _name, which
    // is absent, keeps its starting value.
    record.LoadFromText(R"({"_uuid":"other","_coins":15,"_unknown":true,"_inner":{"_level":4}})", "file");
    EXPECT_EQ(record._coins, 15);
    EXPECT_EQ(record._name, "start");
    EXPECT_EQ(record._inner._level, 4);
    EXPECT_EQ(record.UUID(), "sample-uuid");
}

TEST(DataBase, ADocumentThatIsNotAnObjectLeavesEveryFieldAsItWas) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The torn and the deeply nested texts both begin with a valid _coins of 15, so a loader that
    // applied members while still reading would be caught. 1e400 is beyond the range of a double,
    // which ends near 1.8e308.
    const Case cases[] = {
        {"torn", R"({"_coins":15,"_na)"},
        {"not an object", R"([1,2])"},
        {"empty", ""},
        {"number too large for any type", R"({"_coins":1e400})"},
        {"nested too deep", R"({"_coins":15,"_list":)" + std::string(70000, '[') + std::string(70000, ']') + "}"},
    };
    for (const auto& c : cases) {
        SampleRecord record;
        EXPECT_THROW((void)record.LoadFromText(c.text, "saves/sample-uuid"), DataError) << c.name;
        EXPECT_EQ(record._coins, 3) << c.name;
        EXPECT_EQ(record._name, "start") << c.name;
    }
}

TEST(DataBase, AMemberThatDoesNotFitKeepsItsFieldWhileTheOthersLoad) {
    struct Case {
        const char* name;
        const char* text;
    };
    // The bad values would leave traces if applied in part: half a list starts with a valid 7, yet
    // the field must stay 1, 2 and not become 7, 2. 99999999999 does not fit a 32-bit int, which
    // ends at 2147483647.
    const Case cases[] = {
        {"wrong type", R"({"_coins":"many","_name":"loaded"})"},
        {"float for int", R"({"_coins":1.5,"_name":"loaded"})"},
        {"out of range", R"({"_coins":99999999999,"_name":"loaded"})"},
        {"half a list", R"({"_list":[7,"x"],"_name":"loaded"})"},
        {"a number no member of the enumeration has", R"({"_kind":7,"_name":"loaded"})"},
        {"a name no member of the enumeration has", R"({"_kind":"Huge","_name":"loaded"})"},
    };
    for (const auto& c : cases) {
        SampleRecord record;
        const auto problems = record.LoadFromText(c.text, "saves/sample-uuid");
        // Exactly one problem per row: the bad member is reported once and the good _name adds
        // none.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_NE(problems[0].find("saves/sample-uuid"), std::string::npos) << problems[0];
        EXPECT_EQ(record._coins, 3) << c.name;
        EXPECT_EQ(record._list, (std::vector<int>{1, 2})) << c.name;
        EXPECT_EQ(record._kind, TestRecordKind::Small) << c.name;
        EXPECT_EQ(record._name, "loaded") << c.name;
    }
}

TEST(DataBase, CopyTakesFieldsNotListeners) {
    SampleRecord record;
    int calls = 0;
    record.OnDataChanged.Subscribe([&](DataBase&, SaveTime) { ++calls; });
    SampleRecord copy = record;
    // The copy carries the same uuid and values but no subscribers, so changing it does not reach
    // the listener of the original.
    copy.ChangeData();
    EXPECT_EQ(calls, 0);
    record.ChangeData();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(copy.UUID(), "sample-uuid");
}

TEST(DataBase, CheckLoadedMendsWhatLoadedAndEachMendIsAProblemNamingTheFile) {
    struct Checked : SampleRecord {
        // Runs after the members are loaded, so it sees the -5 from the text. It reports just the
        // path and the reason; the loader puts the file name in front.
        void CheckLoaded(std::vector<std::string>& problems) override {
            if (_coins < 0) {
                problems.push_back("/_coins: below 0");
                _coins = 0;
            }
        }
    };
    Checked record;
    auto problems = record.LoadFromText(R"({"_coins":-5,"_name":"loaded"})", "saves/sample-uuid");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "saves/sample-uuid: /_coins: below 0");
    EXPECT_EQ(record._coins, 0);
    EXPECT_EQ(record._name, "loaded");
    // The list of problems belongs to one load, so a good text gives an empty one even after a
    // load that needed mending.
    EXPECT_TRUE(record.LoadFromText(R"({"_coins":4})", "saves/sample-uuid").empty());
}
