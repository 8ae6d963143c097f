#pragma once

#include "app/data/meta_types.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scene_object.hpp"

class Image;

// The strip's picture of one kind of prize.
class LevelProgressMetaPrize : public Component
{
public:
    virtual void Init() {}

    MetaObjectType metaObjectType = OBJECT_CHARACTER;
};

// Shows the character that comes next.
class LevelProgressMetaCharacter : public LevelProgressMetaPrize
{
public:
    void Init() override;

    std::vector<Ref<SceneObject>> _characterType; // one view for each type, by its number
};

// Shows the truck or the rails that the box will give: the next one of the view's kind.
class LevelProgressMetaObject : public LevelProgressMetaPrize
{
public:
    void Init() override;

    Ref<Image> _image;
    std::vector<TexturePtr> _typePictures; // one for each type, by its number
};
