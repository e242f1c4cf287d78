#pragma once

/// Many small sprites that move and turn, drawn through the scene graph and through SDL's own GLES2
/// renderer, which batches too.
namespace bench {

/// The median seconds of a frame of each. The scene graph goes first, on the view that is current.
double spriteFrameSeconds(int sprites);
/// Makes a context of its own; afterwards the engine's is no longer current.
double sdlFrameSeconds(int sprites);

}  // namespace bench
