// The graphics card's side of meshes, textures and programs. Private to the renderer.
#pragma once

#include "engine/render/draw_list.hpp"

#include <GLES3/gl3.h>

// Frees a graphics object, unless the context has gone before it.
class GlName
{
public:
    using Create = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlName(Create create, Delete destroy) : _destroy(destroy) { create(1, &_name); }

    GlName(const GlName&) = delete;

    ~GlName()
    {
        if (contextIsAlive)
            _destroy(1, &_name);
    }

    operator GLuint() const { return _name; }

    static inline bool contextIsAlive = false;

private:
    GLuint _name = 0;
    Delete _destroy;
};

struct GpuMesh
{
    GlName layout{glGenVertexArrays, glDeleteVertexArrays};
    GlName vertices{glGenBuffers, glDeleteBuffers};
    GlName indices{glGenBuffers, glDeleteBuffers};
};

struct GpuTexture
{
    GlName name{glGenTextures, glDeleteTextures};
};

// Somewhere to draw.
struct RenderTarget
{
    enum class Kind
    {
        Flat,         // has no depth
        Readable,     // its colours are in `texture`
        Multisampled, // must be copied to a flat one to be seen
    };

    RenderTarget(int targetWidth, int targetHeight, Kind targetKind);

    int width, height;
    Kind kind;
    GlName texture{glGenTextures, glDeleteTextures};
    GlName frame{glGenFramebuffers, glDeleteFramebuffers};
    GlName color{glGenRenderbuffers, glDeleteRenderbuffers};
    GlName depth{glGenRenderbuffers, glDeleteRenderbuffers};
};

// What differs between the items of one draw call.
struct Instance
{
    Mat4 objectToView;
    Color tint;
    Vec4 uvRect;
    Vec4 shape;
};

struct Program
{
    GLuint name = 0;
    GLint projection, diffuse, selfShadowColor, fillAmount, gloss, skyTop, skyBottom, fog;
};

namespace gpu
{
// Throws if the driver refuses one.
void CompilePrograms();

const Program& ProgramFor(const Material& material);

// Fills the bound target with a readable one of the same size, its jagged edges smoothed.
void FilterEdges(const RenderTarget& source);

// Binds the mesh, and the instances from `first` on in the given buffer.
void Bind(const SharedMesh& mesh, GLuint instances, std::size_t first);

// Gives the texture its storage and pixels; those of a rendered one are left for the caller to draw.
void Upload(Texture& texture);
} // namespace gpu
