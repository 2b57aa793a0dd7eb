#include "engine/window/CanvasRenderer.h"

namespace engine {

void CanvasRenderer::Draw(int /*drawableWidth*/, int /*drawableHeight*/) { (void)_textures; }

}  // namespace engine
