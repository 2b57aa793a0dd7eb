/*
 * Checks how rich text markup is split into styled runs and icons, and how the Text component
 * shows and measures them. Malformed markup has to stay visible as ordinary text instead of
 * vanishing. Number formatting and the sprite sheets that supply the icons are tested alongside.
 * Parsing and number formatting are plain calls, while the tests with components or sprites start
 * an engine first.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/NumberFormat.h"
#include "engine/app/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
// Writes runs as one string so that a table of cases can compare them in a single step. Each run
// is put in brackets, and a style appears only when it differs from the default. A sprite is shown
// by name if it has one and by index otherwise.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& run : runs) {
        out += "[";
        if (run.IsSprite()) out += run.spriteName.empty() ? "sprite" + std::to_string(run.spriteIndex) : "sprite:" + run.spriteName;
        else out += run.text;
        // Two decimals hide the rounding of byte colours: an alpha of 80 in hex is 128 / 255 =
        // 0.50196, printed as 0.50.
        if (run.color) out += fmt::format(" c{:.2f},{:.2f},{:.2f},{:.2f}", run.color->r, run.color->g, run.color->b, run.color->a);
        if (run.size) out += fmt::format(" s{}", *run.size);
        if (run.sizeScale != 1) out += fmt::format(" x{}", run.sizeScale);
        if (run.bold) out += " b";
        out += "]";
    }
    return out;
}
}  // namespace

TEST(UiRichText, ParsesTagsAndKeepsMalformedOnesAsText) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // A valid tag left open styles the text to the end. When an opening tag is rejected, its
    // closing tag stays as text too. In the last case, closing the colour also ends the bold
    // opened inside it, so the final y is plain.
    const std::array<Case, 16> cases{{
        {"plain", "[plain]"},
        {"a<color=#FF0000>red</color>b", "[a][red c1.00,0.00,0.00,1.00][b]"},
        {"<color=red>x</color>", "[x c1.00,0.00,0.00,1.00]"},
        {"<color=\"red\">x</color>", "[x c1.00,0.00,0.00,1.00]"},
        {"<color=#00FF0080>x", "[x c0.00,1.00,0.00,0.50]"},
        {"<size=40>big</size>", "[big s40]"},
        {"<size=50%>half</size>", "[half x0.5]"},
        {"<b>bold</b> <sprite=3> coins", "[bold b][ ][sprite3][ coins]"},
        {"<sprite name=\"coin\">", "[sprite:coin]"},
        {"<color=notacolour>x</color>", "[<color=notacolour>x</color>]"},
        {"<color=\"red>x", "[<color=\"red>x]"},
        {"<size=big>x", "[<size=big>x]"},
        {"<sprite=-1>", "[<sprite=-1>]"},
        {"1 < 2 and </b> stray", "[1 < 2 and </b> stray]"},
        {"unclosed <b", "[unclosed <b]"},
        {"<color=#FFF><b>x</color>y", "[x c1.00,1.00,1.00,1.00 b][y]"},
    }};
    for (const auto& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.input)), c.expected) << c.input;
}

TEST(UiRichText, TextComponentShowsRunsAndMeasures) {
    TestEngine test;
    test.EmptyScene();
    auto* object = GameObject::Create("Label");
    auto* text = object->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("<color=yellow>12</color> <sprite=0>");
    EXPECT_EQ(text->VisibleText(), "12 ");
    // The runs are the coloured 12, the space and the icon. The icon adds no visible text, and the
    // check must stop the test because the third run is read next.
    ASSERT_EQ(text->Runs().size(), 3u);
    EXPECT_TRUE(text->Runs()[2].IsSprite());
    // Three glyphs at the headless advance plus one icon as wide as the font size.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 3 * 20 * 0.55f + 20);
    // With markup switched off, the tags themselves become visible text.
    text->SetRichTextEnabled(false);
    EXPECT_EQ(text->VisibleText(), "<color=yellow>12</color> <sprite=0>");
    text->SetText("a\nbb");
    // Two lines of 1.2 times the font size: 2 * 20 * 1.2 = 48.
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 2 * 20 * 1.2f);
}

TEST(UiRichText, MalformedUtf8NeverBreaksMeasuring) {
    TestEngine test;
    test.EmptyScene();
    auto* text = GameObject::Create("Label")->AddComponent<Text>();
    // The explicit length covers the two letters and the two stray bytes. The test asks only for a
    // positive width and leaves open how the broken bytes are drawn.
    text->SetText(std::string("ok\xE2\x82", 4));  // a cut-off three-byte sequence
    EXPECT_GT(text->PreferredWidth(), 0);
}

TEST(UiNumberFormat, IsTheSameOnEveryMachine) {
    // If the locale is not installed the call changes nothing, and the checks still run under the
    // current one.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a decimal comma locale, when installed
    EXPECT_EQ(NumberFormat::Fixed(3.14159, 2), "3.14");
    // Halves round away from zero in both directions, where printf would typically give 2 for this
    // value.
    EXPECT_EQ(NumberFormat::Fixed(2.5, 0), "3");
    EXPECT_EQ(NumberFormat::Fixed(-2.5, 0), "-3");
    // A negative value that rounds to zero loses its sign, so no "-0.0" is shown. Not-a-number
    // also reads as zero.
    EXPECT_EQ(NumberFormat::Fixed(-0.001, 1), "0.0");
    EXPECT_EQ(NumberFormat::Fixed(std::nan(""), 1), "0.0");
    EXPECT_EQ(NumberFormat::Percent(0.456), "46 %");
    EXPECT_EQ(NumberFormat::Grouped(1234567), "1,234,567");
    EXPECT_EQ(NumberFormat::Grouped(-1000), "-1,000");
    EXPECT_EQ(NumberFormat::Grouped(999), "999");
    // 3723 = 1 * 3600 + 2 * 60 + 3.
    EXPECT_EQ(NumberFormat::Clock(3723), "01:02:03");
    // The locale belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    std::setlocale(LC_ALL, "C");
}

TEST(UiSprites, RichTextIconsComeFromTheTextsSpriteSheet) {
    TestEngine test;
    const SpriteSheet* icons = SpriteLibrary::Current().Sheet("Icons");
    ASSERT_NE(icons, nullptr);
    const Sprite* pearl = icons->At(2);  // the game writes the pearl as <sprite=2>
    ASSERT_NE(pearl, nullptr);
    EXPECT_EQ(pearl->name, "pearl");
    EXPECT_EQ(pearl->rect, (Rect{16, 0, 16, 16}));
    EXPECT_EQ(pearl->texture, "sprites/Icons.png");
    EXPECT_EQ(icons->At(4), nullptr) << "past the sheet";
    EXPECT_EQ(icons->At(-1), nullptr);
    // Compares pointers: looking up by path gives the very sprite the sheet holds, not a copy.
    EXPECT_EQ(SpriteLibrary::Current().Find("Icons/star"), icons->At(3));
    EXPECT_EQ(SpriteLibrary::Current().Find("star"), nullptr) << "a sprite is named with its sheet";
}

TEST(UiSprites, BrokenOrMissingSheetIsLoggedOnceAndReadsAsNone) {
    // Declared before the engine, so it outlives the engine and covers errors from its start to
    // its end.
    ExpectErrors expected{"Sprite sheet Broken not loaded", "Sprite sheet Missing not loaded"};
    TestEngine::Options options;
    options.dataRoot = FixturePath("ui");
    TestEngine test(options);
    LogCapture log;
    EXPECT_EQ(SpriteLibrary::Current().Sheet("Broken"), nullptr);
    // The second request repeats the failed lookup. It must give null again without another
    // message, which the count of 1 below confirms.
    EXPECT_EQ(SpriteLibrary::Current().Sheet("Broken"), nullptr);
    EXPECT_EQ(SpriteLibrary::Current().Sheet("Missing"), nullptr);
    EXPECT_EQ(log.Count("Sprite sheet Broken not loaded"), 1);
    EXPECT_TRUE(log.Contains("a sprite needs a name"));
    EXPECT_EQ(log.Count("Sprite sheet Missing not loaded"), 1);
}
