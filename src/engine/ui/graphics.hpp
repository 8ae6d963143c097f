#pragma once

#include "engine/render/renderer.hpp"
#include "engine/ui/pen.hpp"
#include "engine/ui/rect.hpp"

// Something drawn in its object's rectangle, over its parent and its earlier siblings.
class Graphic : public Component
{
public:
    Rect& Frame() const { return *_rect; }

    virtual void Draw(const Pen& pen) const = 0;

    Color color; // its alpha does not reach the children
    bool isHitTestable = false;

private:
    void OnAttach() override;

    Ref<Rect> _rect;
};

// A rounded box, an icon or a picture.
class Image final : public Graphic
{
public:
    // A picture keeps its proportions inside the rectangle. Null goes back to the box.
    void SetPicture(TexturePtr picture);

    const TexturePtr& Picture() const { return _picture.mainTex; }

    void SetFill(float amount, Color silhouette);

    void Draw(const Pen& pen) const override;

    // How far the face and the children sink while the image is pressed.
    float Sink() const { return isPressed ? lip * 0.7f : 0.0f; }

    float radius = 0.0f;
    float lip = 0.0f; // a darker edge under the box, which then also has a gloss
    Color lipColor;
    float outline = 0.0f; // around a box in canvas units, around an icon in the icon's
    Color outlineColor;
    Icon icon = nullptr;

    // A button sets these on its own image.
    bool isPressed = false;
    bool isGreyed = false;

private:
    Material _picture{.shading = Shading::Unlit, .ignoresDepth = true};
};

enum class TextAlign
{
    Center,
    Left,
    TopLeft,
};

struct TextStyle
{
    float fontSize = 60.0f;
    TextAlign align = TextAlign::Center;
    bool wraps = false;   // either way, a text that is too long shrinks
    float outline = 0.0f; // in ems, up to 0.16
    Color outlineColor;
};

class Text final : public Graphic, public TextStyle
{
public:
    Text(std::string content, float size) : TextStyle{.fontSize = size}, text(std::move(content)) {}

    void Draw(const Pen& pen) const override;

    std::string text; // UTF-8
};

// Text in the world, centred on its object and readable from -z. The font size is in world units.
class WorldText final : public Renderer, public TextStyle
{
public:
    WorldText(std::string content, float size) : TextStyle{.fontSize = size}, text(std::move(content)) {}

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

    std::string text;
};

// Multiplies the alpha of everything in its object.
class CanvasGroup final : public Component
{
public:
    float alpha = 1.0f;
    bool blocksPresses = true; // off, nothing in it is hit
};
