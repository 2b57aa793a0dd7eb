/*
 * Holds a label's string, parses it into runs on demand and measures them. Visible text, width and
 * height all go through Runs(), whose cache is rebuilt when the string or the rich-text flag
 * differs from the last parse. The advances and line heights come from TextMetrics.
 */
#include "engine/ui/CanvasChanges.h"
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

void Text::SetText(std::string text) { CanvasChanges::Set(_text, std::move(text), *this); }

void Text::SetRichTextEnabled(bool enabled) { CanvasChanges::Set(_richText, enabled, *this); }

const std::vector<TextRun>& Text::Runs() const {
    // Fields may be written by the loader or a copy, so the cache checks what it parsed.
    if (!_parsed || _parsedText != _text || _parsedRich != _richText) {
        if (_richText) {
            _runs = RichText::Parse(_text);
        } else {
            _runs.clear();
            // Empty plain text gives no runs, so its preferred height is 0 and not one line.
            if (!_text.empty()) {
                TextRun run;
                run.text = _text;
                _runs.push_back(std::move(run));
            }
        }
        _parsedText = _text;
        _parsedRich = _richText;
        _parsed = true;
    }
    return _runs;
}

std::string Text::VisibleText() const {
    std::string out;
    for (const auto& run : Runs()) out += run.text;
    return out;
}

namespace {
// An explicit size beats the scale: at font size 32 a scale of 0.5 gives 16, but a set size of 20
// gives 20.
float RunSize(const TextRun& run, float fontSize) { return run.size ? *run.size : fontSize * run.sizeScale; }
}  // namespace

float Text::PreferredWidth() const {
    float widest = 0, line = 0;
    for (const auto& run : Runs()) {
        const float size = RunSize(run, _fontSize);
        if (run.IsSprite()) {
            // A sprite icon is as wide as its run's font size.
            line += size;
            continue;
        }
        for (std::size_t i = 0; i < run.text.size();) {
            const char32_t codepoint = TextMetrics::NextCodepoint(run.text, i);
            if (codepoint == U'\n') {
                // The line width carries over from run to run, so a newline ends a line and a run
                // boundary does not; the final max settles the last line.
                widest = std::max(widest, line);
                line = 0;
            } else {
                line += TextMetrics::Advance(codepoint, size, run.bold);
            }
        }
    }
    return std::max(widest, line);
}

float Text::PreferredHeight() const {
    float total = 0, lineSize = 0;
    bool any = false;
    for (const auto& run : Runs()) {
        const float size = RunSize(run, _fontSize);
        lineSize = std::max(lineSize, size);
        any = true;
        for (char c : run.text)
            if (c == '\n') {
                total += TextMetrics::LineHeight(lineSize);
                // The rest of this run opens the next line, and a larger run there can still raise
                // it. "A\nB" at size 10 gives 12 + 12 = 24.
                lineSize = size;
            }
    }
    return any ? total + TextMetrics::LineHeight(lineSize) : 0;
}

}  // namespace engine

REGISTER_COMPONENT(engine::Text)
