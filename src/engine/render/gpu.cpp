#include "engine/render/gpu.hpp"

#include "engine/render/shaders.hpp"

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>

namespace
{
constexpr GLuint kFirstInstanceAttribute = 5;
constexpr GLuint kInstanceAttributes = sizeof(Instance) / sizeof(Vec4);

Program Compile(const std::string& defines)
{
    const GLuint name = glCreateProgram();
    char log[512] = "";
    for (const auto& [kind, body] : {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}})
    {
        const char* sources[] = {"#version 300 es\n", defines.c_str(), body};
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 3, sources, nullptr);
        glCompileShader(shader);
        if (!*log)
            glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glAttachShader(name, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log);

    const auto at = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
    return {name,         at("projection"), at("_Diffuse"), at("_SelfShadowColor"), at("_FillAmount"), at("gloss"),
            at("skyTop"), at("skyBottom"),  at("fog")};
}

void PointAt(GLuint attribute, GLint floats, GLsizei stride, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void Upload(const SharedMesh& mesh)
{
    mesh.gpu = std::make_shared<GpuMesh>();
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
            Brush brush((Vec2(x, y) + 0.5f) * pixel - 1.0f, pixel.x);
            texture.paint(brush);
            const Color color = brush.Premultiplied();
            for (const float channel : {color.r, color.g, color.b, color.a})
                bytes.push_back(static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f));
        }
    return bytes;
}
} // namespace

RenderTarget::RenderTarget(int targetWidth, int targetHeight, int samples) : width(targetWidth), height(targetHeight)
{
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

namespace gpu
{
const Program& ProgramFor(const Material& material)
{
    constexpr const char* kShadings[] = {"TOON", "UNLIT", "SKY", "SHAPE", "DISTANCE"};
    static std::map<std::pair<Shading, bool>, Program> programs;
    Program& program = programs[{material.shading, material.mainTex != nullptr}];
    if (!program.name)
        program = Compile(std::string("#define ") + kShadings[static_cast<int>(material.shading)] +
                          (material.mainTex ? "\n#define TEXTURED\n" : "\n"));
    return program;
}

void Bind(const SharedMesh& mesh, GLuint instances, std::size_t first)
{
    if (!mesh.gpu)
        ::Upload(mesh);
    glBindVertexArray(mesh.gpu->layout);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    for (GLuint i = 0; i < kInstanceAttributes; ++i)
        PointAt(kFirstInstanceAttribute + i, 4, sizeof(Instance), first * sizeof(Instance) + i * sizeof(Vec4));
}

void Upload(Texture& texture)
{
    if (!texture.gpu)
        texture.gpu = std::make_shared<GpuTexture>();
    glBindTexture(GL_TEXTURE_2D, texture.gpu->name);
    const bool isField = !texture.distances.empty();
    const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    isField || texture.repeats ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    if (isField)
        return glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                            texture.distances.data());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.paint ? Paint(texture).data() : nullptr);
    if (texture.paint && !texture.repeats)
        glGenerateMipmap(GL_TEXTURE_2D);
}
} // namespace gpu
