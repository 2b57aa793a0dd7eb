/*
 * Keeps at most one samples-passed query open at a time: CountToward closes it and opens the next
 * part's, and Collect adds the results up by part and returns the ids to the pool.
 */
#include "engine/window/FragmentCounter.h"

namespace engine {

FragmentCounter::~FragmentCounter() {
    if (_current != kNone) glEndQuery(GL_SAMPLES_PASSED);
    for (const Query& query : _finished) _pool.push_back(query.id);
    if (!_pool.empty()) glDeleteQueries(static_cast<GLsizei>(_pool.size()), _pool.data());
}

void FragmentCounter::CountToward(int part) {
    if (!_enabled && _current == kNone) return;
    if (part == _current) return;
    if (_current != kNone) glEndQuery(GL_SAMPLES_PASSED);
    _current = _enabled && part >= 0 && part < kParts ? part : kNone;
    if (_current == kNone) return;
    GLuint id = 0;
    if (_pool.empty()) {
        glGenQueries(1, &id);
    } else {
        id = _pool.back();
        _pool.pop_back();
    }
    glBeginQuery(GL_SAMPLES_PASSED, id);
    // Listed while still open; Collect and the destructor end the open query before they use the
    // list.
    _finished.push_back({id, _current});
}

std::array<std::uint64_t, FragmentCounter::kParts> FragmentCounter::Collect() {
    CountToward(kNone);
    std::array<std::uint64_t, kParts> counts{};
    for (const Query& query : _finished) {
        GLuint64 passed = 0;
        glGetQueryObjectui64v(query.id, GL_QUERY_RESULT, &passed);
        // A part drawn in several stretches has several queries, hence the sum.
        counts[static_cast<std::size_t>(query.part)] += passed;
        _pool.push_back(query.id);
    }
    _finished.clear();
    return counts;
}

}  // namespace engine
