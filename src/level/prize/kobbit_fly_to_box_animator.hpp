#pragma once

#include "app/level_messages.hpp"
#include "engine/render/renderer.hpp"
#include "level/base_fruit.hpp"

// Drops the gift box in, tumbles fifteen kobbits into it, and raises its colour to the box's progress.
class BaseKobbitsBoxFlyAnimator : public BaseMonoController
{
public:
    // The sorting games list their kobbits here. A negative kind takes these.
    static inline std::vector<KobbitType> CustomKobbits;

    void AnimateKobbitFlyToBox(KobbitType kobbitType);
    void OnMessage(const LevelProgressMessage& message);

    std::vector<MiniGameTemplate> boxKobbits; // plain models, each with a body
    Ref<SceneObject> kobbitBox;
    Ref<MeshRenderer> _kobbitBoxFillRenderer;

protected:
    // What differs between the two scenes' boxes.
    struct Staging
    {
        Vec3 stretched;
        float scale;
        float kobbitScale;
        float sidewaysForce;
    };

    explicit BaseKobbitsBoxFlyAnimator(Staging staging) : _staging(staging) {}

    virtual void DropBox() = 0;
    virtual Vec3 SpawnPoint() const = 0;
    virtual float MiddleX() const = 0;
    virtual float CatchLine() const = 0;

private:
    void OnWake() override;
    void OnUpdate() override; // catches them
    void OnDestroy() override;

    Routine AnimateFly();
    void Spawn(const Template<BaseFruit>& model);

    Staging _staging;
    std::vector<Template<BaseFruit>> kobbitObjects;
    std::vector<Ref<SceneObject>> kobbits;
};

class KobbitFlyToBoxAnimator : public BaseKobbitsBoxFlyAnimator
{
public:
    KobbitFlyToBoxAnimator() : BaseKobbitsBoxFlyAnimator({{1.5f, 3.5f, 1.5f}, 2.0f, 1.0f, 20.0f}) {}

private:
    void DropBox() override;
    Vec3 SpawnPoint() const override;

    float MiddleX() const override { return 0.0f; }

    float CatchLine() const override { return 1.3f; }
};

class SliceKobbitFlyToBoxAnimator : public BaseKobbitsBoxFlyAnimator
{
public:
    SliceKobbitFlyToBoxAnimator() : BaseKobbitsBoxFlyAnimator({{1.1f, 1.2f, 1.1f}, 1.0f, 0.3f, 10.0f}) {}

private:
    void DropBox() override;
    Vec3 SpawnPoint() const override;

    float MiddleX() const override { return kobbitBox->Position().x; }

    float CatchLine() const override { return kobbitBox->Position().y + 0.1f; }
};
