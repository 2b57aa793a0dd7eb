#include <gtest/gtest.h>

#include "core/storage/DataBase.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {
#define FG_TEST_KINDS(X) X(None, 0) X(Small, 1) X(Large, 2)
}  // namespace
namespace game {
GAME_ENUM(TestRecordKind, int, FG_TEST_KINDS)
}

namespace {
struct Inner {
    int _level = 1;
    FIELDS(Inner, _level)
};
struct SampleRecord : DataBase {
    explicit SampleRecord(std::string uuid = "sample-uuid") : DataBase(std::move(uuid)) {}
    int _coins = 3;
    std::string _name = "start";
    TestRecordKind _kind = TestRecordKind::Small;
    std::vector<int> _list{1, 2};
    Inner _inner;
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
    record.LoadFromText(R"({"_uuid":"other","_coins":15,"_unknown":true,"_inner":{"_level":4}})", "file");
    EXPECT_EQ(record._coins, 15);
    EXPECT_EQ(record._name, "start");
    EXPECT_EQ(record._inner._level, 4);
    EXPECT_EQ(record.UUID(), "sample-uuid");
}

TEST(DataBase, ABadFileLeavesEveryFieldAsItWas) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"torn", R"({"_coins":15,"_na)"},
        {"wrong type late", R"({"_coins":15,"_name":7})"},
        {"float for int", R"({"_coins":1.5})"},
        {"not an object", R"([1,2])"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SampleRecord record;
        EXPECT_THROW(record.LoadFromText(c.text, "saves/sample-uuid"), DataError) << c.name;
        EXPECT_EQ(record._coins, 3) << c.name;
        EXPECT_EQ(record._name, "start") << c.name;
    }
}

TEST(DataBase, CopyTakesFieldsNotListeners) {
    SampleRecord record;
    int calls = 0;
    record.OnDataChanged.Subscribe([&](DataBase&, SaveTime) { ++calls; });
    SampleRecord copy = record;
    copy.ChangeData();
    EXPECT_EQ(calls, 0);
    record.ChangeData();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(copy.UUID(), "sample-uuid");
}
