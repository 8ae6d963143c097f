#pragma once

#include "art/faces.hpp"
#include "core/module.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/template.hpp"
#include "engine/tween/ease.hpp"

// A broccoli bud or a pomegranate seed: good, bad or happy. Its first child carries its mesh and its animator, with
// the triggers "badgrainidle", "fly" and "dance". It looks along its own -z.
class Grain : public BaseMonoController
{
public:
    void ControllerInit() override;

    virtual void PrepareToFly();
    virtual void Fly();
    virtual void Dance();

    void SetHappySmile();

    void DisableSmilesHolder() { SetFace(std::nullopt); }

    // For templates: picks the face and the trail out of the grain's children.
    void FindRefs();

    // For templates: turns the model's back to the world's upright axis.
    void SetCircleDirectionSmile();

    // Takes the material's colour, so that grains of all colours are still drawn together.
    void SetMaterial(const Material& material) { smileSprites->color = material.diffuse; }

    void SetColliderEnabled(bool enabled) { Object().Get<Collider>()->SetEnabled(enabled); }

    // A fresh grain of the same kind in this one's pose.
    Grain& CopyUnder(SceneObject& parent) const;

    // Leaves a healthy, smiling copy that grows in after a moment, and takes this grain out of play.
    Grain& Replace(SceneObject& parent, const Material& healthy, Ease growth, float size = 1.0f);

    // The one at the screen position, if it is the first thing there.
    static Ref<Grain> At(Vec2 pixel);

    Ref<MeshRenderer> smileSprites; // the face is drawn on the grain itself
    Mood prepareSmileSprite = Mood::Worried;
    Mood flySmileSprite = Mood::Surprised;
    Mood danceSprite = Mood::Laugh;
    Mood happySprite = Mood::Smile;
    Ref<SceneObject> trailObject, particlesBad, particlesGood;
    Template<Grain> copyTemplate;

    int type = 0; // its group, in the pomegranate
    bool isBadGrain = false;
    bool isHappyGrain = false;
    int stage = 0; // -1 once it is done

protected:
    void SetFace(std::optional<Mood> mood);
    void Animate(std::string_view trigger);

private:
    Animator& GetAnimator() const { return *Object().Child(0).Get<Animator>(); }
};

// Gives a grain its collider, mesh, clips and effects. The mesh has its face decal on -z.
void DressGrain(Grain& grain, const MeshPtr& model, float radius, Color juice);

// Evenly spread directions, from the top down to the given height on a unit ball.
std::vector<Vec3> SpreadOverBall(int count, float lowestY);
