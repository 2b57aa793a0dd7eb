#pragma once
#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// Counts the fragments that pass the depth test, by which part of the world drew them: a
// measurement of what a frame shades and how often a pixel is shaded over again. Off unless
// asked for, since reading the counts waits for the frame to finish. Desktop GL only (OpenGL
// ES counts no samples, only whether any passed).
class FragmentCounter {
public:
    static constexpr int kParts = 4;  // the world renderer's layers: terrain, sky, meshes, water
    static constexpr int kNone = -1;

    FragmentCounter() = default;
    ~FragmentCounter();
    FragmentCounter(const FragmentCounter&) = delete;
    FragmentCounter& operator=(const FragmentCounter&) = delete;

    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool Enabled() const { return _enabled; }
    // What is drawn from now on counts toward this part (kNone: toward nothing).
    void CountToward(int part);
    // The frame's counts since the last call, by part; waits for the queries' results.
    std::array<std::uint64_t, kParts> Collect();

private:
    bool _enabled = false;
    int _current = kNone;
    struct Query {
        GLuint id;
        int part;
    };
    std::vector<GLuint> _pool;     // made once, reused every frame
    std::vector<Query> _finished;  // this frame's, waiting to be read
};

}  // namespace engine
