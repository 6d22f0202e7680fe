#pragma once

namespace duskline {

/// Makes sure that an OpenGL ES 3 context is current: the window's if there is one, else a windowless one that lasts
/// as long as the process. Throws when none can be had. Everything else in this folder needs it.
void EnsureGpuContext();

/// Whether the current context draws on the processor.
bool IsSoftwareGpu();

/// Waits until all that was asked for is drawn.
void FinishDrawing();

/// What has been drawn since the frame began.
struct DrawCounts {
    int calls = 0;
    /// Without those drawn into the shadow map, which are not in view.
    int triangles = 0;
    /// Draws that a lamp lights pixel by pixel, which costs a software rasteriser dearly.
    int litPerPixel = 0;
    /// Programs compiled for it. Each stalls the frame, and in software drawing holds about a megabyte from then on.
    int compiled = 0;
};
DrawCounts& FrameDrawCounts();

enum class BlendMode { Opaque, Premultiplied, Additive };
enum class DepthMode { Off, Test, TestAndWrite };
enum class CullMode { Off, Back, Front };

/// Set this before drawing: nothing restores it afterwards. Front faces are clockwise on screen.
void SetDrawState(BlendMode blend, DepthMode depth, CullMode cull);

}  // namespace duskline
