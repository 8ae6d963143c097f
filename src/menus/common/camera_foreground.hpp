#pragma once

#include "engine/render/camera.hpp"
#include "engine/ui/graphics.hpp"

// Shows what one camera sees in an image, so that it can lie over the interface. The screen's size is read once.
class CameraForeground : public Component
{
public:
    Ref<Camera> _camera;
    Ref<Image> _image;

private:
    void OnWake() override;

    TexturePtr _renderTexture;
};
