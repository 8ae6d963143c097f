#pragma once

#include "app/data/meta_types.hpp"
#include "engine/scene/scene_object.hpp"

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
