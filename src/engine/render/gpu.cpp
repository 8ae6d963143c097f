/*
 * Owns the compiled shader programs and moves meshes and textures onto the graphics card.
 * CompilePrograms must run with a current context before ProgramFor or FilterEdges is used. Meshes
 * are uploaded when first bound, with a vertex layout that Bind points at a new run of instances
 * each time. Textures are uploaded on request from distances, from a paint function, or as blank
 * storage. The calls leave their GL bindings in place.
 */
#include "engine/render/gpu.hpp"

#include "engine/render/shaders.hpp"

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>

namespace
{
constexpr int kSamples = 4;
// Attributes 0 to 4 belong to the vertex, as set in the mesh upload; the instance's follow.
constexpr GLuint kFirstInstanceAttribute = 5;
// An Instance is read as a row of Vec4s, so its size must stay a multiple of one.
constexpr GLuint kInstanceAttributes = sizeof(Instance) / sizeof(Vec4);

// Every kind of shading, and whether it has a texture.
constexpr std::pair<Shading, bool> kPrograms[] = {
    {Shading::Toon, false}, {Shading::Toon, true}, {Shading::Unlit, false}, {Shading::Unlit, true},
    {Shading::Sky, false},  {Shading::Sky, true},  {Shading::Shape, false}, {Shading::Distance, true},
};

std::map<std::pair<Shading, bool>, Program> programs;
GLuint edgeFilter = 0;

GLuint Link(const char* vertexShader, const char* fragmentShader, const std::string& defines = "")
{
    const GLuint name = glCreateProgram();
    char log[512] = "";
    std::vector<GLuint> shaders;
    for (const auto& [kind, body] : {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}})
    {
        // GLSL wants the version line first, and the defines must come before the body that tests
        // them.
        const char* sources[] = {"#version 300 es\n", defines.c_str(), body};
        const GLuint shader = shaders.emplace_back(glCreateShader(kind));
        glShaderSource(shader, 3, sources, nullptr);
        glCompileShader(shader);
        if (!*log)
            glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glAttachShader(name, shader);
    }
    glLinkProgram(name);
    for (const GLuint shader : shaders)
    {
        // A shader still attached would outlive its deletion until the program itself goes.
        glDetachShader(name, shader);
        glDeleteShader(shader);
    }
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A failed compile is not tested on its own, since it makes the link fail as well.
    if (!linked)
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log);
    return name;
}

Program Compile(Shading shading, bool isTextured)
{
    // Indexed by the value of Shading, so the names must keep that order. A textured Toon program
    // starts with "#define TOON" and "#define TEXTURED".
    constexpr const char* kShadings[] = {"TOON", "UNLIT", "SKY", "SHAPE", "DISTANCE"};
    const GLuint name = Link(kVertexShader, kFragmentShader,
                             std::string("#define ") + kShadings[static_cast<int>(shading)] +
                                 (isTextured ? "\n#define TEXTURED\n" : "\n"));
    const auto at = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
    // Goes by position into Program's fields. A uniform that a variant does not use gets -1, which
    // GL ignores when it is set.
    return {name,         at("projection"), at("_Diffuse"), at("_SelfShadowColor"), at("_FillAmount"), at("gloss"),
            at("skyTop"), at("skyBottom"),  at("fog")};
}

void PointAt(GLuint attribute, GLint floats, GLsizei stride, std::size_t offset)
{
    // The offset counts from the start of the buffer bound to GL_ARRAY_BUFFER at this moment, so
    // the right one must be bound first.
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void Upload(const SharedMesh& mesh)
{
    mesh.gpu = std::make_shared<GpuMesh>();
    // The layout comes first, because it records the index buffer and the attributes set after it.
    glBindVertexArray(mesh.gpu->layout);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.gpu->vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.gpu->indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STATIC_DRAW);
    PointAt(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    PointAt(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    PointAt(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    PointAt(3, 4, sizeof(Vertex), offsetof(Vertex, color));
    PointAt(4, 1, sizeof(Vertex), offsetof(Vertex, textured));
    // Advances these once per instance instead of once per vertex. Bind enables them and supplies
    // their addresses.
    for (GLuint i = 0; i < kInstanceAttributes; ++i)
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
}

std::vector<std::uint8_t> Paint(const Texture& texture)
{
    std::vector<std::uint8_t> bytes;
    const Vec2 pixel = 2.0f / Vec2(texture.width, texture.height);
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width; ++x)
        {
            // Samples pixel centres in a square from -1 to 1: in a width of 4 the first lies at
            // -0.75 and the last at 0.75.
            Brush brush((Vec2(x, y) + 0.5f) * pixel - 1.0f, pixel.x);
            texture.paint(brush);
            const Color color = brush.Premultiplied();
            // Adding 0.5 rounds to the nearest byte, so 0.5 becomes 128.
            for (const float channel : {color.r, color.g, color.b, color.a})
                bytes.push_back(static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f));
        }
    return bytes;
}

// The smaller levels are averaged here: a software driver would draw each one as a picture of its own.
void UploadPainted(const Texture& texture)
{
    std::vector<std::uint8_t> bytes = Paint(texture);
    for (int level = 0, width = texture.width, height = texture.height;; ++level)
    {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        // A repeating texture has one level, to match the filter that gpu::Upload gives it. Others
        // go on down to 1x1, as in 8x4, 4x2, 2x1, 1x1.
        if (texture.repeats || std::max(width, height) == 1)
            return;
        // Held to the last row and column, so a side that is already 1 counts its pixel twice.
        const auto at = [&](int x, int y, int channel) {
            return bytes[(std::min(y, height - 1) * width + std::min(x, width - 1)) * 4 + channel];
        };
        // Each new pixel averages four, and the 2 added before dividing rounds it: 10, 10, 11 and
        // 11 give 11. The colours are premultiplied, so clear pixels do not tint their neighbours.
        const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
        std::vector<std::uint8_t> half;
        for (int y = 0; y < halfHeight * 2; y += 2)
            for (int x = 0; x < halfWidth * 2; x += 2)
                for (int c = 0; c < 4; ++c)
                    half.push_back((at(x, y, c) + at(x + 1, y, c) + at(x, y + 1, c) + at(x + 1, y + 1, c) + 2) / 4);
        // Replaced only now, as the lambda reads the current bytes, width and height by reference.
        bytes = std::move(half);
        width = halfWidth;
        height = halfHeight;
    }
}
} // namespace

RenderTarget::RenderTarget(int targetWidth, int targetHeight, Kind targetKind)
    : width(targetWidth), height(targetHeight), kind(targetKind)
{
    // Everything below attaches to this framebuffer, which stays bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // 0 samples gives plain storage. All attachments of one target share the same count, which
        // a complete framebuffer requires.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind == Kind::Multisampled ? kSamples : 0, format, width,
                                         height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
    };
    if (kind != Kind::Flat)
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    // A Readable target needs its colour in a texture so that a shader such as the edge filter can
    // sample it; a renderbuffer cannot be sampled.
    if (kind != Kind::Readable)
    {
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    // Linear filtering lets a shader blend neighbouring pixels, and clamping keeps reads at the
    // border from wrapping to the far side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

namespace gpu
{
void CompilePrograms()
{
    for (const auto& [shading, isTextured] : kPrograms)
        programs[{shading, isTextured}] = Compile(shading, isTextured);
    edgeFilter = Link(kEdgeFilterVertexShader, kEdgeFilterFragmentShader);
    // Comes after the last link; a later compile would have to load the compiler again.
    glReleaseShaderCompiler(); // Mesa's holds over 10 MB
}

const Program& ProgramFor(const Material& material)
{
    // Throws for a pair that kPrograms lacks, such as Shape with a texture or Distance without
    // one.
    return programs.at({material.shading, material.mainTex != nullptr});
}

void FilterEdges(const RenderTarget& source)
{
    // The pass must overwrite every pixel it covers. These features stay off, so later drawing has
    // to enable what it needs.
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE})
        glDisable(feature);
    glUseProgram(edgeFilter);
    glBindTexture(GL_TEXTURE_2D, source.texture);
    // The three vertices carry no attributes, so the vertex shader must place them by their
    // number.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Bind(const SharedMesh& mesh, GLuint instances, std::size_t first)
{
    // Uploaded once: changes to the mesh's arrays after this do not reach the card. The leading ::
    // is needed because gpu::Upload hides the function for meshes.
    if (!mesh.gpu)
        ::Upload(mesh);
    glBindVertexArray(mesh.gpu->layout);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // OpenGL ES 3.0 cannot start a draw at a later instance, so the start goes into the addresses:
    // with first = 10 they begin 10 instances into the buffer. The layout remembers them, hence
    // the repeat on each call.
    for (GLuint i = 0; i < kInstanceAttributes; ++i)
        PointAt(kFirstInstanceAttribute + i, 4, sizeof(Instance), first * sizeof(Instance) + i * sizeof(Vec4));
}

void Upload(Texture& texture)
{
    // A second upload keeps the same GL name and replaces the contents.
    if (!texture.gpu)
        texture.gpu = std::make_shared<GpuTexture>();
    glBindTexture(GL_TEXTURE_2D, texture.gpu->name);
    const bool isField = !texture.distances.empty();
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Fields and repeating textures get level 0 alone; a mipmap filter would make them incomplete,
    // and they would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    isField || texture.repeats ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    // Distances take precedence over a paint function. One byte per pixel goes into the red
    // channel.
    if (isField)
        return glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                            texture.distances.data());
    if (texture.paint)
        return UploadPainted(texture);
    // With neither source this reserves storage alone, whose contents are undefined until
    // something is drawn into it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}
} // namespace gpu
