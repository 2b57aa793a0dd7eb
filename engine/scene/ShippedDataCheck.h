#pragma once
// Reads once, at start, every shipped file the game would otherwise read only when play reaches
// it: each object template (parse, template cycles, known components, field types), each
// animator graph, sprite sheet and mesh, the animators the templates and scenes name, and the scenes
// of the build list. Broken shipped data then stops the game before the player plays, with a
// line per fault naming its file and JSON path, instead of in the middle of a pull.
#include <string>
#include <vector>

namespace engine {

class ShippedDataCheck {
public:
    // One line per broken file; empty when everything reads.
    static std::vector<std::string> Run();
};

}  // namespace engine
