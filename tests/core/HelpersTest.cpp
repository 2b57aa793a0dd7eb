/*
 * Checks the small helpers the rest of the game leans on: text formatting, enumeration names,
 * logging, random and bounds helpers, icon codes, collection printing and keyed providers. Most
 * tests stand alone and compare exact strings or edge values. Those that touch game objects,
 * sprites, random rolls or the log first create a TestEngine, and those that build objects also
 * ask it for an empty scene.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "core/helpers/Extensions.h"
#include "core/helpers/Logger.h"
#include "core/helpers/Provider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "tests/support/TestEngine.h"

namespace game {
// The jump from 2 to 5 leaves values without a member, so a lookup that confuses a member's
// position with its value shows up: Blue is the fourth member but has the value 5.
#define FG_TEST_COLOURS(X) X(None, 0) X(Red, 1) X(Green, 2) X(Blue, 5)
GAME_ENUM(TestColour, int, FG_TEST_COLOURS)
}  // namespace game

using namespace game;

TEST(Format, FillsPlaceholdersWithTextsAndEnumerationNames) {
    struct Case {
        const char* name;
        std::string actual;
        std::string expected;
    };
    // The texts are formatted while this array is built, so the loop below merely compares them
    // and names the case that differs.
    const std::array cases{
        Case{"reordered", Format("{1} then {0}", 1, "two"), "two then 1"},
        Case{"enum name", Format("Blocked {0}. Startup", TestColour::Green), "Blocked Green. Startup"},
        Case{"enum without member", Format("{0}", static_cast<TestColour>(9)), "9"},
        Case{"missing argument stays", Format("{0} {3}", "a"), "a {3}"},
        Case{"escaped braces", Format("{{0}} {0}", 7), "{0} 7"},
        Case{"repeated", Format("{0}{0}", "x"), "xx"},
        Case{"bool", Format("{0}", true), "True"},
        Case{"exact storage spacing", Format("Can`t Clear  {0} {1}, {2}", "Data", "id", "boom"), "Can`t Clear  Data id, boom"},
        Case{"unclosed", Format("{0", 1), "{0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(Enum, NamesValuesAndParse) {
    EXPECT_EQ(EnumName(TestColour::Blue), "Blue");
    EXPECT_EQ(EnumParse<TestColour>("Green"), TestColour::Green);
    EXPECT_FALSE(EnumParse<TestColour>("green").has_value());
    const auto values = EnumsHelper::GetValues<TestColour>();
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values.back(), TestColour::Blue);
}

TEST(Logger, WritesLabelPromptAndValueWithNothingBetween) {
    // Announces the error that Logger::Error writes further down; the text here leaves out the
    // [iLoggeri] label that the captured entry carries.
    ExpectErrors expected{"Exception on Enable controller X: [bad]"};
    TestEngine engine;
    LogCapture log;
    // Log hands back the value it was given, so a call can be wrapped around an expression without
    // changing its result.
    const auto value = Logger::Log(TestColour::Red, "<color=orange>Apply: </color>");
    EXPECT_EQ(value, TestColour::Red);
    Logger::Error(std::runtime_error("bad"), "Exception on Enable controller X: ");
    Logger::LogFormat("Tutorial modificator blocked {0} activation ", TestColour::Blue);
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].message, "[iLoggeri]<color=orange>Apply: </color>[Red]");
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Entries()[1].message, "[iLoggeri]Exception on Enable controller X: [bad]");
    EXPECT_EQ(log.Entries()[1].level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[2].message, "[iLoggeri]Tutorial modificator blocked Blue activation ");
}

TEST(Extensions, DiceRollAtTheEdges) {
    TestEngine engine;
    // A single roll could come out right by luck, so both limits are rolled 200 times: a chance of
    // 1.0 may not fail once and a chance just below zero may not succeed once.
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(Extensions::IsPositiveDiceRoll(1.0f, "always"));
        EXPECT_FALSE(Extensions::IsPositiveDiceRoll(-0.01f, "never"));
    }
    // Both ends of the range belong to it: 5 lies within 5 to 5, while 6 does not.
    EXPECT_TRUE(Extensions::IsWithin(5, 5, 5));
    EXPECT_FALSE(Extensions::IsWithin(6, 5, 5));
}

TEST(Extensions, BoundsAndRandomElement) {
    TestEngine engine;
    const std::vector<int> list{4, 5, 6};
    int out = -1;
    EXPECT_TRUE(Extensions::IndexOutOfRange(list, -1));
    EXPECT_TRUE(Extensions::IndexOutOfRange(list, 3));
    // Index 3 is one past the end of three elements. The failed lookup also overwrites the result,
    // turning the -1 set above into 0, so a caller cannot count on its old value surviving.
    EXPECT_FALSE(Extensions::TryGetItemInCollection(list, 3, out));
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(Extensions::TryGetItemInCollection(list, 2, out));
    EXPECT_EQ(out, 6);
    std::vector<int> empty;
    EXPECT_THROW(Extensions::RandomElement(empty), std::out_of_range);
    std::map<int, int> seen;
    std::vector<int> pool{1, 2, 3};
    // With even draws, the chance that one of three elements is missing after 300 picks is about 3
    // * (2/3)^300, far too small to make this test flicker.
    for (int i = 0; i < 300; ++i) ++seen[Extensions::RandomElement(pool)];
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Extensions, LayersAndSafeActivation) {
    TestEngine engine;
    engine.EmptyScene();
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", &root->GetTransform());
    GameObject::Create("Grandchild", &child->GetTransform());
    Extensions::SetLayerRecursively(*root, 7);
    // Looks two levels down, since a version that handled direct children alone would still pass
    // on Child.
    EXPECT_EQ(root->Children()[0]->Children()[0]->Layer(), 7);
    // A mask holds one bit per layer: layer 7 matches 1 << 7, which is 128, and not 1 << 6, which
    // is 64.
    EXPECT_TRUE(Extensions::InsideLayerMask(*child, 1 << 7));
    EXPECT_FALSE(Extensions::InsideLayerMask(*child, 1 << 6));

    class Marker : public Behaviour {};
    Extensions::SafeDeactivateComponent<Marker>(static_cast<GameObject*>(nullptr));  // tolerated
    // The child has no Marker yet, so this call adds one. After the deactivation below, the same
    // call must switch that component on again and return it, not add a second.
    Marker* added = Extensions::SafeActivateComponent<Marker>(*child);
    ASSERT_NE(added, nullptr);
    Extensions::SafeDeactivateComponent<Marker>(child);
    EXPECT_FALSE(added->Enabled());
    EXPECT_EQ(Extensions::SafeActivateComponent<Marker>(*child), added);
    EXPECT_TRUE(added->Enabled());
}

TEST(RichText, IconsWithAndWithoutSpace) {
    EXPECT_EQ(RichTextExtensions::AddPearlsIcon("15", true), "15 <sprite=2>");
    EXPECT_EQ(RichTextExtensions::AddPearlsIcon("15", false), "15<sprite=2>");
    EXPECT_EQ(RichTextExtensions::AddCoinsIcon("3", true), "3 <sprite=0>");
}

// The icon codes draw the sprites of the shipped icon sheet they name: <sprite=N> is the Nth.
TEST(RichText, TheCoinAndPearlCodesDrawTheCoinAndPearlIcons) {
    TestEngine engine;
    const SpriteSheet& icons = SpriteLibrary::Current().Load("Icons");
    // Cuts the number out of a code such as <sprite=2>: the first 8 characters are <sprite= and
    // one more is the closing bracket, so a length of 10 leaves 10 - 9 = 1 character, the 2.
    const auto indexOf = [](std::string_view code) { return std::stoi(std::string(code.substr(8, code.size() - 9))); };
    // A fatal check, because the next line reads the name through this pointer.
    ASSERT_NE(icons.At(indexOf(RichTextExtensions::coinIconCode)), nullptr);
    EXPECT_EQ(icons.At(indexOf(RichTextExtensions::coinIconCode))->name, "coin");
    ASSERT_NE(icons.At(indexOf(RichTextExtensions::pearlIconCode)), nullptr);
    EXPECT_EQ(icons.At(indexOf(RichTextExtensions::pearlIconCode))->name, "pearl");
}

TEST(DebugUtils, PrintsCollections) {
    // The null needs a typed pointer, because the element type is deduced from the argument.
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(DebugUtils::ToString(none), "null");
    EXPECT_EQ(DebugUtils::ToString(std::vector<int>{1, 2}), "{1, 2}");
    EXPECT_EQ(DebugUtils::ToString(std::map<std::string, int>{{"a", 1}, {"b", 2}}), "{a:1, b:2}");
}

TEST(Provider, EntryAtKeyMinusOneAndNoneFails) {
    TestEngine engine;
    ProviderScriptable<TestColour, std::string> provider;
    // Entries are found at the key's value minus one: Red is 1 and reads index 0, Green is 2 and
    // reads index 1. None would give -1 and Blue 4, both outside these two entries, so both throw.
    provider.Data() = {"first", "second"};
    EXPECT_EQ(provider[TestColour::Red], "first");
    EXPECT_EQ(provider[TestColour::Green], "second");
    EXPECT_THROW(provider[TestColour::None], std::out_of_range);
    EXPECT_THROW(provider[TestColour::Blue], std::out_of_range);

    MapperBase<TestColour, int> mapper;
    mapper.Map(TestColour::Red, 1);
    // Mapping a key again replaces its value without complaint, and a key that was not mapped
    // gives an empty optional where the provider above throws.
    mapper.Map(TestColour::Red, 2);
    EXPECT_EQ(mapper[TestColour::Red], 2);
    EXPECT_FALSE(mapper[TestColour::Green].has_value());
}

#include "core/controllers/ControllerID.h"

TEST(ControllerID, HasTheHundredAndThreeMembersWithGaps) {
    const auto values = EnumsHelper::GetValues<ControllerID>();
    EXPECT_EQ(values.size(), 103u);
    EXPECT_EQ(values.front(), ControllerID::GameTimeController);
    EXPECT_EQ(static_cast<int>(values.back()), 104);
    // Values 23 and 51 are gaps in the numbering. A cast to the enumeration does not check this,
    // so code that starts from a number has to ask EnumIsDefined.
    EXPECT_FALSE(EnumIsDefined(static_cast<ControllerID>(23)));
    EXPECT_FALSE(EnumIsDefined(static_cast<ControllerID>(51)));
    EXPECT_EQ(EnumToString(static_cast<ControllerID>(90)), "StepsStatisticController");
}

TEST(Extensions, OverrideSortingLiftsToOrderHundredAndBackToZero) {
    TestEngine engine;
    engine.EmptyScene();
    // The object is created with a RectTransform in place of the default transform before the
    // canvas is added.
    auto* canvas = GameObject::Create("Highlight", std::make_unique<RectTransform>(), nullptr)->AddComponent<Canvas>();
    Extensions::SetOverrideSorting(*canvas, true);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 100);
    // Switching the override off also resets the order from 100 to 0; an order set before the lift
    // is not brought back.
    Extensions::SetOverrideSorting(*canvas, false);
    EXPECT_FALSE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 0);
}
