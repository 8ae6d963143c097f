/*
 * Turns lists of draw items into pictures through OpenGL. Init makes the shared `device` that
 * drawing relies on, and Shutdown must come while the context still exists. For each picture,
 * DrawPicture gathers the world and the interface, brings stale textures up to date, sorts and
 * draws the world into one target, brings it smoothed into a second, and lays the interface over
 * it there. Present and SavePicture read that second target, so a picture must have been drawn
 * before either. A texture that is itself rendered goes through the same world drawing, one level
 * deeper.
 */
#include "engine/render/render.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/renderer.hpp"
#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"

#include <glm/ext/matrix_clip_space.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace render
{
namespace
{
constexpr int kLargestDoubledSide = 2048;
constexpr unsigned kFewestCoresToFilter = 4; // the filter doubles a software renderer's work
constexpr float kPatternTilesAcross = 5.0f;
constexpr Color kBars = Rgb(0x3B2A4D);

struct Device
{
    bool isSoftware = false;
    bool filtersEdges = false;
    int pictureCount = 0;
    GlName instances{glGenBuffers, glDeleteBuffers};
    std::optional<RenderTarget> world;
    std::optional<RenderTarget> picture; // the world, smoothed, and the interface
    Stats stats;
};

// Optional, so that its graphics objects are made in Init, once there is a context, and not at
// program start.
std::optional<Device> device;

// A toon surface counts as blended once the two alphas multiply to less than 1: 0.5 from the
// material and 1 from the tint make 0.5.
bool IsBlended(const DrawItem& item)
{
    const Material& material = *item.material;
    return material.shading != Shading::Sky &&
           (material.shading != Shading::Toon || material.diffuse.a * item.tint.a < 1.0f);
}

// Solid things first, near batches before far ones; then the sky where they left a gap; then all that is blended.
void SortForDrawing(std::vector<DrawItem>& items, const View& view)
{
    std::map<std::pair<const void*, const void*>, float> nearestOfBatch;
    for (DrawItem& item : items)
    {
        // Depth grows away from the eye. A depth the item brought with it is kept; otherwise its
        // origin's is taken.
        item.depth = item.depth.value_or((view.worldToView * item.matrix[3]).z);
        float& nearest = nearestOfBatch.try_emplace({item.mesh, item.material}, *item.depth).first->second;
        nearest = std::min(nearest, *item.depth);
    }
    // Compared left to right: group (0 solid, 1 sky, 2 blended), order, depth, batch, sub-mesh,
    // index. Negated depth puts the far blended item first: 8 and 3 become -8 and -3. Solid items
    // use their batch's nearest depth, and the batch's first index keeps two batches of equal
    // depth from interleaving. `order` has no effect on solid items. The last entry is unique and
    // finds the item again.
    std::vector<std::tuple<int, int, float, std::size_t, int, std::size_t>> keys;
    std::map<std::pair<const void*, const void*>, std::size_t> firstOfBatch;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const DrawItem& item = items[i];
        const std::pair<const void*, const void*> batch{item.mesh, item.material};
        if (IsBlended(item))
            keys.emplace_back(2, item.order, -*item.depth, i, 0, i);
        else
            keys.emplace_back(item.material->shading == Shading::Sky, 0, nearestOfBatch[batch],
                              firstOfBatch.try_emplace(batch, i).first->second, item.subMesh, i);
    }
    std::ranges::sort(keys);
    std::vector<DrawItem> sorted;
    for (const auto& key : keys)
        sorted.push_back(items[std::get<5>(key)]);
    items = std::move(sorted);
}

void Switch(GLenum feature, bool on)
{
    (on ? glEnable : glDisable)(feature);
}

void UseMaterial(const DrawItem& item, const View& view)
{
    const Material& material = *item.material;
    const Program& program = gpu::ProgramFor(material);
    const Color shade = material.selfShadowColor.value_or(material.diffuse);
    const Color top = view.sky ? view.sky->diffuse : Color{};
    const Color bottom = view.sky ? view.sky->selfShadowColor.value_or(top) : top;
    glUseProgram(program.name);
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, &view.projection[0][0]);
    glUniform4fv(program.diffuse, 1, &material.diffuse.r);
    glUniform4fv(program.selfShadowColor, 1, &shade.r);
    glUniform3fv(program.skyTop, 1, &top.r);
    glUniform3fv(program.skyBottom, 1, &bottom.r);
    // The shader multiplies by one over the range: from 20 to 60 that is 0.025, so a depth of 40
    // gets half the haze. A factor of 0 turns fog off.
    glUniform2f(program.fog, view.fogStart, material.ignoresFog ? 0.0f : 1.0f / (view.fogEnd - view.fogStart));
    // From 1 up, the limit goes out of reach, so that tiled textures with v above 1 are not cut.
    glUniform1f(program.fillAmount, material.fillAmount < 1.0f ? material.fillAmount : 1e9f);
    glUniform1f(program.gloss, material.gloss);
    if (material.mainTex)
        glBindTexture(GL_TEXTURE_2D, material.mainTex->gpu->name);

    Switch(GL_BLEND, IsBlended(item));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are tested against depth but leave none, or they would hide what is blended
    // later behind them.
    glDepthMask(!IsBlended(item));
    Switch(GL_DEPTH_TEST, !material.ignoresDepth);
    Switch(GL_CULL_FACE, material.shading == Shading::Toon && !material.twoSided);
    Switch(GL_SCISSOR_TEST, item.clip.has_value());
    if (const auto& clip = item.clip)
        glScissor(int(clip->x), int(clip->y), std::max(0, int(clip->z - clip->x)), std::max(0, int(clip->w - clip->y)));
}

// Neighbours that differ only in pose and tint go in one call.
void DrawItems(const std::vector<DrawItem>& items, const View& view)
{
    std::vector<Instance> instances;
    for (const DrawItem& item : items)
        instances.push_back({view.worldToView * item.matrix, item.tint, item.uvRect, item.shape});
    glBindBuffer(GL_ARRAY_BUFFER, device->instances);
    glBufferData(GL_ARRAY_BUFFER, std::span(instances).size_bytes(), instances.data(), GL_STREAM_DRAW);

    for (auto first = items.begin(); first != items.end();)
    {
        // Only adjacent items join: A A B A makes three calls. Blending is compared too, because
        // tint alone can change it and UseMaterial sets the state from the first item.
        const auto end = std::find_if(first, items.end(), [&](const DrawItem& item) {
            return item.mesh != first->mesh || item.material != first->material || item.subMesh != first->subMesh ||
                   item.clip != first->clip || IsBlended(item) != IsBlended(*first);
        });
        const auto indices = first->mesh->SubMesh(first->subMesh);
        // In bytes: a sub-mesh that starts at index 300 lies 1200 bytes in.
        const std::size_t offset =
            static_cast<std::size_t>(indices.data() - first->mesh->indices.data()) * sizeof(GLuint);
        UseMaterial(*first, view);
        gpu::Bind(*first->mesh, device->instances, static_cast<std::size_t>(first - items.begin()));
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(offset), GLsizei(end - first));
        device->stats.triangles += static_cast<int>(indices.size() / 3 * static_cast<std::size_t>(end - first));
        ++device->stats.drawCalls;
        first = end;
    }
    // Clears and blits obey the scissor too, so none may be left on.
    glDisable(GL_SCISSOR_TEST);
}

// From a target of the same size as `area`, or of twice that.
void Copy(const RenderTarget& from, GLuint to, glm::ivec2 area, glm::ivec2 at = {})
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // At twice the size, each target pixel's centre falls on the corner between four source
    // pixels, so linear filtering averages the 2 by 2 block. A multisampled source must be copied
    // at equal size and position, which is OpenGL ES's rule for resolving.
    glBlitFramebuffer(0, 0, from.width, from.height, at.x, at.y, at.x + area.x, at.y + area.y, GL_COLOR_BUFFER_BIT,
                      from.width == area.x ? GL_NEAREST : GL_LINEAR);
}

// Declared early because drawing a world can render a texture, which draws a world of its own.
void DrawWorld(DrawList& list, const View& view, const RenderTarget& target);

void RenderInto(Texture& texture)
{
    DrawList list;
    const View view = texture.render(list);
    // Twice the size and then halved, which smooths edges on any device.
    const RenderTarget target(texture.width * 2, texture.height * 2, RenderTarget::Kind::Readable);
    DrawWorld(list, view, target);
    const GlName frame(glGenFramebuffers, glDeleteFramebuffers);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.gpu->name, 0);
    Copy(target, frame, {texture.width, texture.height});
    glBindTexture(GL_TEXTURE_2D, texture.gpu->name);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void PrepareTextures(const DrawList& list)
{
    // The flag is cleared before the work, so a texture that many items share is made once.
    for (const DrawItem& item : list.items)
        if (Texture* texture = item.material->mainTex.get(); texture && std::exchange(texture->isStale, false))
        {
            gpu::Upload(*texture);
            if (texture->render)
                RenderInto(*texture);
        }
}

void DrawWorld(DrawList& list, const View& view, const RenderTarget& target)
{
    if (view.sky)
    {
        // Keeps the tiles square: 1600 by 900 gives 5 across and 2.8125 up.
        const Vec2 tiles = Vec2(target.width, target.height) * kPatternTilesAcross / float(target.width);
        list.Add({.mesh = UnitQuad().get(), .material = view.sky.get(), .uvRect = {Vec2{}, tiles}});
    }
    // Comes before the target is bound, because rendering a texture binds targets and sets a
    // viewport of its own.
    PrepareTextures(list);
    SortForDrawing(list.items, view);
    glBindFramebuffer(GL_FRAMEBUFFER, target.frame);
    glViewport(0, 0, target.width, target.height);
    // The last blended item may have left depth writes off, and glClear would then skip the depth.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawItems(list.items, view);
}

// Drivers finish a program when it first draws in a new way, even with a texture whose side is no power of two.
// Better behind the loading screen than in a level.
void WarmUp()
{
    const auto blank = [](Brush&) {};
    const auto shared = [](Texture texture) { return std::make_shared<Texture>(std::move(texture)); };
    std::vector<Material> materials{
        {.shading = Shading::Sky},
        {.shading = Shading::Sky, .mainTex = PaintTexture(4, blank, true)},
        {.shading = Shading::Distance,
         .mainTex = shared({.width = 4, .height = 4, .distances = std::vector<std::uint8_t>(16)})},
    };
    for (const TexturePtr& texture : {TexturePtr(), PaintTexture(4, blank), PaintTexture(6, blank)})
    {
        materials.push_back({.mainTex = texture});
        materials.push_back({.shading = Shading::Unlit, .mainTex = texture});
    }
    materials.push_back({.shading = Shading::Unlit, .mainTex = Portrait(UnitQuad, Share(Material{}), {}, 12)});
    DrawList list;
    // The list keeps plain pointers into `materials`, so the vector must be complete by now.
    for (const Material& material : materials)
        list.Add({.mesh = UnitQuad().get(), .material = &material});
    DrawWorld(list, {}, *device->world);

    glBindFramebuffer(GL_FRAMEBUFFER, device->picture->frame);
    std::erase_if(list.items, [](const DrawItem& item) { return item.material->shading != Shading::Unlit; });
    DrawItems(list.items, {});
}

void Fit(std::optional<RenderTarget>& target, glm::ivec2 size, RenderTarget::Kind kind)
{
    if (!target || target->width != size.x || target->height != size.y || target->kind != kind)
        target.emplace(size.x, size.y, kind);
}
} // namespace

void Init()
{
    GlName::contextIsAlive = true;
    device.emplace();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    device->isSoftware = name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
    device->filtersEdges = device->isSoftware && std::thread::hardware_concurrency() >= kFewestCoresToFilter;
    gpu::CompilePrograms();
    glFrontFace(GL_CW);
    // Equal depth must pass: the sky is drawn at exactly the far plane, which is also the cleared
    // depth.
    glDepthFunc(GL_LEQUAL);
}

void Shutdown()
{
    // The device goes while the flag still stands, or its names would not be deleted. Names
    // destroyed later skip the dead context.
    device.reset();
    GlName::contextIsAlive = false;
}

Stats DrawPicture(Purpose purpose)
{
    // Multisampling takes a software renderer too much time and memory, so its edges are filtered instead.
    using enum RenderTarget::Kind;
    const glm::ivec2 size = screen::Size();
    const bool isDoubled = purpose == Purpose::Still && std::max(size.x, size.y) <= kLargestDoubledSide;
    // FilterEdges reads the world as a texture, hence a readable target for software.
    Fit(device->world, isDoubled ? size * 2 : size, isDoubled || device->isSoftware ? Readable : Multisampled);
    Fit(device->picture, size, Flat);
    if (purpose == Purpose::Play && ++device->pictureCount == 2) // the first is not kept waiting
        WarmUp();

    DrawList world, overlay;
    const Ref<Camera> camera = Camera::Main();
    const View view = camera ? camera->Gather(world) : View{};
    ui::Gather(overlay);
    // Reset after the warm-up, whose calls are not counted, and before textures are rendered,
    // whose calls are.
    device->stats = {};
    PrepareTextures(overlay);
    DrawWorld(world, view, *device->world);
    glBindFramebuffer(GL_FRAMEBUFFER, device->picture->frame);
    glViewport(0, 0, size.x, size.y);
    if (isDoubled || !device->filtersEdges)
        Copy(*device->world, device->picture->frame, size);
    else
        gpu::FilterEdges(*device->world);
    // In screen units and in the order gathered: this list is not sorted, so later items cover
    // earlier ones.
    DrawItems(overlay.items, {.projection = glm::ortho(0.0f, screen::Width(), 0.0f, screen::Height(), -1e4f, 1e4f)});
    return device->stats;
}

void Present(int windowWidth, int windowHeight)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    const glm::ivec2 window{windowWidth, windowHeight}, picture{device->picture->width, device->picture->height};
    if (window != picture)
    {
        glClearColor(kBars.r, kBars.g, kBars.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // A picture 1080 high in a window 1200 high starts at 60. It is moved, never scaled; where the
    // window is smaller, both edges are cut.
    Copy(*device->picture, 0, picture, (window - picture) / 2);
}

void Finish()
{
    glFinish();
}

void SavePicture(const std::string& pngPath)
{
    const RenderTarget& picture = *device->picture;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(picture.width * picture.height * 4));
    glBindFramebuffer(GL_FRAMEBUFFER, picture.frame);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Blending can leave alpha below 1, which would make the file see-through.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4)
        pixels[alpha] = 255;
    // OpenGL returns the bottom row first, PNG starts at the top.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(pngPath.c_str(), picture.width, picture.height, 4, pixels.data(), 0))
        throw std::runtime_error("Cannot write " + pngPath);
}
} // namespace render
