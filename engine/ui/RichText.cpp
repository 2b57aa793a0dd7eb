/*
 * Turns marked-up text into a flat list of styled runs and sprite runs, and reads colour values.
 * Parse hands the text to a one-use Parser, which walks it byte by byte: an accepted tag changes a
 * stack of styles or adds a sprite, and everything else is copied as text. A flag shared by the
 * tag and text steps decides whether the next byte extends the last run or starts a new one.
 * StripTags joins the text from the same pass, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names must be lower case, because ParseColor lowers its input and then compares exactly. The
// array size is written out, so a new row needs a larger count. Here "green" is the half-bright
// one and "lime" is full green.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"black", {0, 0, 0, 1}},           {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},             {"green", {0, 0.5f, 0, 1}},
    {"blue", {0, 0, 1, 1}},            {"yellow", {1, 1, 0, 1}},
    {"orange", {1, 0.647f, 0, 1}},     {"purple", {0.502f, 0, 0.502f, 1}},
    {"cyan", {0, 1, 1, 1}},            {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},         {"fuchsia", {1, 0, 1, 1}},
    {"grey", {0.502f, 0.502f, 0.502f, 1}}, {"gray", {0.502f, 0.502f, 0.502f, 1}},
    {"lime", {0, 1, 0, 1}},            {"brown", {0.647f, 0.165f, 0.165f, 1}},
    {"maroon", {0.502f, 0, 0, 1}},     {"navy", {0, 0, 0.502f, 1}},
    {"olive", {0.502f, 0.502f, 0, 1}}, {"silver", {0.753f, 0.753f, 0.753f, 1}},
    {"teal", {0, 0.502f, 0.502f, 1}},  {"darkblue", {0, 0, 0.545f, 1}},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A value with one pair of matching quotes removed; none when the quotes do not match.
std::optional<std::string_view> Unquote(std::string_view value) {
    if (value.empty()) return value;
    const char first = value.front();
    if (first == '"' || first == '\'') {
        // The length check refuses a lone quote, which would match itself as front and back and
        // make size() - 2 wrap around.
        if (value.size() < 2 || value.back() != first) return std::nullopt;
        return value.substr(1, value.size() - 2);
    }
    if (value.back() == '"' || value.back() == '\'') return std::nullopt;
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<float> ParseFloat(std::string_view text) {
    if (text.empty()) return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12px" fails instead of giving 12; comparing the value
    // with itself rejects NaN, which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !(value == value)) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct Style {
    std::optional<Color> color;
    float sizeScale = 1;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
};

enum class TagKind { Color, Size, Bold, Italic };

class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    // A '<' that does not begin an accepted tag is copied as one character, and scanning resumes
    // right after it. In "a<b<i>c" the first try sees "b<i" and fails, so "a<b" is text and <i>
    // still takes effect.
    std::vector<TextRun> Run() {
        std::size_t i = 0;
        while (i < _text.size()) {
            if (_text[i] == '<') {
                const std::size_t close = _text.find('>', i + 1);
                if (close != std::string_view::npos && TryTag(_text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(_text.substr(i, 1));
            ++i;
        }
        return std::move(_runs);
    }

private:
    Style Current() const { return _stack.empty() ? Style{} : _stack.back().second; }

    void Append(std::string_view piece) {
        const Style style = Current();
        // Text joins the last run unless a tag or sprite came between. The bytes of one UTF-8
        // character stay together, since '<' cannot occur inside one.
        if (!_runs.empty() && !_runs.back().IsSprite() && !_runStyleChanged) {
            _runs.back().text.append(piece);
            return;
        }
        TextRun run;
        run.text = std::string(piece);
        run.color = style.color;
        run.sizeScale = style.sizeScale;
        run.size = style.size;
        run.bold = style.bold;
        run.italic = style.italic;
        _runs.push_back(std::move(run));
        _runStyleChanged = false;
    }

    void Push(TagKind kind, Style style) {
        _stack.emplace_back(kind, style);
        _runStyleChanged = true;
    }

    // Closes the innermost open tag of this kind together with everything opened inside it: after
    // "<b><i>x</b>" italic is gone too, and a later "</i>" stays as text. False means no such tag
    // is open.
    bool Pop(TagKind kind) {
        for (auto it = _stack.rbegin(); it != _stack.rend(); ++it)
            if (it->first == kind) {
                // A reverse iterator's base() points one past its element, so next(it).base() is
                // the matched entry itself and the erase includes it.
                _stack.erase(std::next(it).base(), _stack.end());
                _runStyleChanged = true;
                return true;
            }
        return false;
    }

    bool TryTag(std::string_view tag) {
        if (tag.empty() || tag.find('<') != std::string_view::npos) return false;
        if (tag.front() == '/') {
            const std::string name = Lower(tag.substr(1));
            if (name == "color") return Pop(TagKind::Color);
            if (name == "size") return Pop(TagKind::Size);
            if (name == "b") return Pop(TagKind::Bold);
            if (name == "i") return Pop(TagKind::Italic);
            return false;
        }
        const std::size_t equals = tag.find('=');
        const std::size_t space = tag.find(' ');
        // npos is the largest size_t, so min picks whichever separator comes first or exists at
        // all; with neither, the name is the whole tag.
        const std::string name = Lower(tag.substr(0, std::min(equals, space)));
        Style style = Current();
        if (name == "b" && tag.size() == 1) {
            style.bold = true;
            Push(TagKind::Bold, style);
            return true;
        }
        if (name == "i" && tag.size() == 1) {
            style.italic = true;
            Push(TagKind::Italic, style);
            return true;
        }
        // Sprites are handled before the check below, because they may have a space before the
        // attribute and that check refuses one.
        if (name == "sprite") return SpriteTag(tag.substr(name.size()));
        if (equals == std::string_view::npos || equals != name.size()) return false;
        const auto value = Unquote(tag.substr(equals + 1));
        if (!value) return false;
        if (name == "color") {
            const auto color = RichText::ParseColor(*value);
            if (!color) return false;
            style.color = color;
            Push(TagKind::Color, style);
            return true;
        }
        if (name == "size") {
            std::string_view number = *value;
            if (!number.empty() && number.back() == '%') {
                const auto percent = ParseFloat(number.substr(0, number.size() - 1));
                if (!percent || *percent < 0) return false;
                // Percentages compound with the enclosing size: <size=20><size=50%> gives size 10,
                // while two nested <size=50%> with no absolute size give a sizeScale of 0.25.
                if (style.size) style.size = *style.size * *percent / 100.0f;
                else style.sizeScale *= *percent / 100.0f;
            } else {
                const auto size = ParseFloat(number);
                if (!size || *size < 0) return false;
                style.size = size;
            }
            Push(TagKind::Size, style);
            return true;
        }
        return false;
    }

    // After "sprite": "=N", "=\"name\"" or " name=\"x\"" / " index=N".
    bool SpriteTag(std::string_view rest) {
        // A sprite takes the current colour and size but not bold or italic, and leaves the style
        // stack alone, as it has no closing tag.
        TextRun run;
        const Style style = Current();
        run.color = style.color;
        run.sizeScale = style.sizeScale;
        run.size = style.size;
        if (!rest.empty() && rest.front() == '=') {
            const auto value = Unquote(rest.substr(1));
            if (!value || value->empty()) return false;
            // A whole integer is an index, quoted or not, and other text is a name: "3" selects
            // index 3, "-1" is refused and "3a" is a name.
            if (const auto index = ParseInt(*value)) {
                if (*index < 0) return false;
                run.spriteIndex = *index;
            } else {
                if ((*value).find_first_of(" =") != std::string_view::npos) return false;
                run.spriteName = std::string(*value);
            }
        } else if (!rest.empty() && rest.front() == ' ') {
            const std::string_view attribute = rest.substr(1);
            const std::size_t equals = attribute.find('=');
            if (equals == std::string_view::npos) return false;
            const std::string key = Lower(attribute.substr(0, equals));
            const auto value = Unquote(attribute.substr(equals + 1));
            if (!value || value->empty()) return false;
            if (key == "name") {
                run.spriteName = std::string(*value);
            } else if (key == "index") {
                const auto index = ParseInt(*value);
                if (!index || *index < 0) return false;
                run.spriteIndex = *index;
            } else {
                return false;
            }
        } else {
            return false;
        }
        _runs.push_back(std::move(run));
        _runStyleChanged = true;
        return true;
    }

    std::string_view _text;
    std::vector<TextRun> _runs;
    // Each entry is the complete style made by its tag, copied from the one below with one
    // property changed, so removing the top restores the enclosing style.
    std::vector<std::pair<TagKind, Style>> _stack;
    // Starts true and is set again by each push, pop and sprite; Append clears it when it opens a
    // run.
    bool _runStyleChanged = true;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (value.empty()) return std::nullopt;
    if (value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // Checking the digits first lets the code below use HexDigit without testing for -1.
        for (char c : hex)
            if (HexDigit(c) < 0) return std::nullopt;
        const auto byte = [&](std::size_t at) { return (HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1])) / 255.0f; };
        if (hex.size() == 3 || hex.size() == 4) {
            float parts[4] = {1, 1, 1, 1};
            // One digit stands for a doubled pair, hence the 17: "f80" gives 255, 136 and 0 before
            // the division, and a missing fourth digit leaves alpha at 1.
            for (std::size_t i = 0; i < hex.size(); ++i) parts[i] = HexDigit(hex[i]) * 17 / 255.0f;
            return Color{parts[0], parts[1], parts[2], parts[3]};
        }
        if (hex.size() == 6) return Color{byte(0), byte(2), byte(4), 1};
        if (hex.size() == 8) return Color{byte(0), byte(2), byte(4), byte(6)};
        return std::nullopt;
    }
    const std::string name = Lower(value);
    for (const auto& named : kNamedColors)
        if (named.name == name) return named.color;
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text) { return Parser(text).Run(); }

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const auto& run : Parse(text)) out += run.text;
    return out;
}

}  // namespace engine
