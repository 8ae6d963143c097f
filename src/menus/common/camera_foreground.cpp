/*
 * Makes the camera draw into a texture of the screen's size, then gives that texture to the image.
 */
#include "menus/common/camera_foreground.hpp"

#include "engine/screen.hpp"

void CameraForeground::OnWake()
{
    _renderTexture = _camera->RenderToTexture(RoundToInt(screen::Width()), RoundToInt(screen::Height()));
    _image->SetPicture(_renderTexture);
    _image->color = {};
}
