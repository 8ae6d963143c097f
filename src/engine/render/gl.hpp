// What the engine's drawing code shares. Private to the engine: it brings in OpenGL.
#pragma once

#include "engine/render/texture.hpp"

#include <GLES3/gl3.h>

#include <string_view>

namespace gl
{
// Both sources get the version line and high precision put before them. Throws with the compiler's log.
GLuint BuildProgram(std::string_view vertexSource, std::string_view fragmentSource);

// Paints and uploads the texture if need be, leaving all GL state as it was. On the card colours are PREMULTIPLIED by
// alpha: blend with (GL_ONE, GL_ONE_MINUS_SRC_ALPHA). A distance field is in the red channel. Null gives plain white.
GLuint TextureHandle(const Texture* texture);

// Counts one draw call toward the frame's figures.
void CountDraw(int triangles);

// Differs after each render::Init: GL objects kept from another value went with their context.
int ContextId();
} // namespace gl
