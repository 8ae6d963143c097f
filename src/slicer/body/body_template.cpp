/*
 * Assembles the runner in code: a body with a blade that is a saw or a roller, a bomb for the
 * finish, marks on the ground, and the components that move and run it. BuildRunnerBody goes in
 * order of need: AddBlade makes the slicer and the models, and AddFinish, the marks, the mover and
 * the gameplay controller are then given references to them. The models are built around an axle
 * on y, and the body's quarter turn lays that axle level.
 */
#include "slicer/body/body_template.hpp"

#include "art/effects/effects.hpp"
#include "art/faces.hpp"
#include "art/materials.hpp"
#include "core/layers.hpp"
#include "engine/mesh/shapes.hpp"
#include "engine/physics/physics.hpp"
#include "slicer/body/saw_particles.hpp"
#include "slicer/body/slice_finish_controller.hpp"
#include "slicer/track/chunks.hpp"

namespace
{
constexpr int kTeeth = 16;
constexpr float kRollerWidth = 1.3f;

// Both models have radius 1 and their axle on y.
Mesh SawModel()
{
    // The teeth reach from 0.76 to 1.04 and the plate ends at 0.84, so their roots are buried in
    // it and just the tips stick out.
    const Mesh tooth = mesh::Extrude({{-0.17f, 0.76f}, {0.17f, 0.76f}, {0.15f, 1.04f}}, 0.2f, 0.04f).Turned({90, 0, 0});
    const Mesh plate =
        mesh::Lathe({{0, -0.24f}, {0.55f, -0.2f}, {0.84f, -0.07f}, {0.84f, 0.07f}, {0.55f, 0.2f}, {0, 0.24f}}, 32);
    const Mesh bolt = mesh::Capsule(0.07f, 0.54f, 6).Moved({0.55f, 0, 0});
    return plate.Painted(palette::steel) + tooth.Ringed(kTeeth).Painted(Rgb(0x93A6D1)) +
           bolt.Ringed(5).Painted(palette::white) + mesh::Cylinder(0.36f, 0.72f, 0.12f).Painted(palette::orange) +
           mesh::Capsule(0.15f, 0.92f).Painted(palette::yellow);
}

Mesh RollerTyre()
{
    // Paler bands across the tread show that it turns.
    return mesh::Cylinder(1.0f, kRollerWidth, 0.22f, 36).Painted([](const Vertex& v) {
        // Of every 4 steps, two keep full brightness and two get 0.88, which makes 9 pairs of
        // bands from 36 steps. As 36 divides by 4, step 36 matches step 0 and the seam does not
        // show.
        return Color{}.Scaled(RoundToInt(v.uv.x * 36.0f) % 4 < 2 ? 1.0f : 0.88f);
    });
}

Mesh RollerHub()
{
    // Wider than the tyre by 0.14, so 0.07 stands out at each end and the end faces do not
    // coincide.
    return mesh::Cylinder(0.58f, kRollerWidth + 0.14f, 0.07f).Painted(palette::cream) +
           mesh::Capsule(0.2f, kRollerWidth + 0.5f).Painted(palette::orange);
}

Mesh BombModel()
{
    const Mesh fuse = mesh::Tube({{0, 1.1f, 0}, {0.08f, 1.38f, 0}, {0.32f, 1.52f, 0}}, 0.06f).Painted(palette::tan);
    // The cap and fuse share the ball's material, so they are made untextured to keep the face off
    // them.
    return mesh::Sphere(1.0f, 28).Painted(Rgb(0x7A6BA8)).WithDecal({}, 1.5f) +
           (mesh::Cylinder(0.28f, 0.3f, 0.06f, 12).Moved(kUp).Painted(palette::steel) + fuse).Untextured();
}

// Takes the place of the saw or roller, at its size, for as long as it is out.
class BombLook : public Component
{
public:
    explicit BombLook(SceneObject& models) : _models(models) {}

private:
    void OnEnable() override
    {
        _models->SetActive(false);
        // Set in world space, because the body lies on its side and a local rotation would lay the
        // face over with it.
        Object().SetRotation(Euler(10.0f, -30.0f, 0.0f));
        // Takes the models' size but at least 0.65: models at 0.5 give a bomb of 0.65, and models
        // at 0.9 one of 0.9.
        tween::Scale(Object(), std::max(0.65f, _models->WorldScale().x), 0.35f).With(Ease::OutBack);
    }

    void OnDisable() override { _models->SetActive(true); }

    Ref<SceneObject> _models;
};

// Keeps its blob on the ground under the blade.
class GroundShadow : public Component
{
    void OnLateUpdate() override
    {
        // Needs a BlobShadow on the same object, which AddBlade adds just before this component.
        BlobShadow& blob = *Object().Get<BlobShadow>();
        const auto ground = physics::Raycast({Object().Position(), -kUp}, 8.0f, Layer::Default);
        blob.color.a = ground ? 1.0f : 0.0f;
        blob.normal = ground ? ground->normal : kUp;
        // Turns the vertical distance into the one along the ground's normal: a hit 2 below on a
        // slope with a normal.y of 0.8 gives 1.6.
        blob.drop = ground ? ground->distance * ground->normal.y : 0.0f;
    }
};

Template<Trail> GroundTrail(float width, Color color)
{
    // Width and color are captured by value, as the template is run after this function has
    // returned.
    return [=](SceneObject& root) -> Trail& {
        auto& trail = root.Add<Trail>();
        trail.width = width;
        trail.color = color;
        trail.seconds = 3.0f;
        trail.spacing = 0.25f;
        trail.tapers = false;
        trail.liesFlat = true;
        trail.order = -12;
        return trail;
    };
}

ObjectsSlicer& AddBlade(SceneObject& body)
{
    // Built on the first call and shared by the blades of later ones.
    static const MeshPtr saw = Share(SawModel()), tyre = Share(RollerTyre()), hub = Share(RollerHub());
    SceneObject& blade = body.AddChild("Blade");
    blade.Add<CylinderCollider>(1.0f, 0.12f).friction = 1.0f;
    blade.Add<BlobShadow>(0.75f, 0.5f);
    blade.Add<GroundShadow>();

    auto& slicer = blade.Add<ObjectsSlicer>();
    slicer.sliceFX = effects::Once(effects::JuiceSplash, {}, 0.7f);
    slicer.dropsFX = effects::Once(effects::Splats, {}, 0.6f);
    slicer._rollerMaterial = materials::Toon(palette::rose);

    // Dead ahead a blade would be only a line, so it is shown a little from the side.
    SceneObject& slant = blade.AddChild("Slant");
    slant.SetLocalEuler({-13.0f, 0.0f, -5.0f});
    SceneObject& models = slant.AddChild("Models");
    AddMesh(models, "Saw", saw, materials::Glossy());
    // The tyre is given the slicer's own _rollerMaterial, so a change to that material shows on
    // it. The hub is a child of the tyre, so it moves and hides with it.
    AddMesh(AddMesh(models, "Roller", tyre, slicer._rollerMaterial).Object(), "Hub", hub, materials::Glossy());
    return slicer;
}

void AddFinish(SceneObject& body, ObjectsSlicer& slicer, SceneObject& models)
{
    static const MeshPtr model = Share(BombModel());
    auto& finish = body.Add<SliceFinishController>();
    finish.objectsSlicer = slicer;

    finish.bomb = AddMesh(body, "Bomb", model, FaceMaterial(Mood::Grin)).Object();
    finish.bomb->Add<BombLook>(models);
    // Sits at the tip of the fuse in BombModel, which ends at (0.32, 1.52, 0), so the two have to
    // change together.
    effects::Flame(finish.bomb->AddChild("Spark", {0.34f, 1.52f, 0.0f}), {}, 0.5f);
    // Starts small, which gives the tween in BombLook something to grow from.
    finish.bomb->SetLocalScale(0.3f);
    finish.bomb->SetActive(false);

    finish.boomParticles = effects::Explosion(body.AddChild("Explosion")).Object();
    finish.boomParticles->SetActive(false);
    finish.speedParticles = effects::SpeedStreaks(body.AddChild("SpeedStreaks")).Object();
    effects::WaitForPlay(*finish.speedParticles);
}
} // namespace

SliceGameplayController& BuildRunnerBody(SceneObject& root)
{
    root.SetName("Runner");
    SceneObject& body = root.AddChild("Body", {0.0f, 0.505f, -3.0f});
    body.SetLocalEuler({0.0f, 0.0f, 90.0f}); // so its own -x is down
    body.SetLayer(layers::Runner);
    auto& rigidbody = body.Add<Rigidbody>();
    // Physics forces do not move a kinematic body; its motion has to come from code.
    rigidbody.isKinematic = true;
    rigidbody.constraints = Freeze::Rotation;

    ObjectsSlicer& slicer = AddBlade(body);
    // Relies on AddBlade's hierarchy, Blade, then Slant, then Models. An object added as an
    // earlier child of Blade or Slant would be taken for the models.
    SceneObject& models = slicer.Object().Child(0).Child(0);
    AddFinish(body, slicer, models);

    auto& marks = body.AddChild("Marks").Add<SawParticles>();
    marks.Object().SetLocalScale(0.7f);
    marks._saw = slicer.Object();
    // The body's -x points down and Marks is scaled by 0.7, so as built this spot lies 0.42 below
    // the body's centre.
    marks._trailSpot = marks.Object().AddChild("TrailSpot", {-0.6f, 0.0f, 0.0f});
    marks._sawTrail = GroundTrail(0.17f, Rgb(0xD9B088));
    // At 0.9 of the roller's width, 1.17, the mark stays within the tyre's edges.
    marks._rollTrail = GroundTrail(kRollerWidth * 0.9f, {});

    auto& mover = body.Add<SlicerMoveController>();
    mover.slicerRigidbody = rigidbody;
    mover.modelsHolder = models;
    // The order of this list fixes the index of each kind in _sliceKobbits.
    for (const KobbitType kind : {KOBBIT_APPLE, KOBBIT_ORANGE, KOBBIT_WATERMELON, KOBBIT_PEAR, KOBBIT_STRAWBERRY})
        mover._sliceKobbits.push_back(chunks::LooseKobbit(kind));

    auto& run = body.Add<SliceGameplayController>();
    run.slicerMoveController = mover;
    run.objectsSlicer = slicer;
    run.modelsHolder = models;
    run.slicerRigidbody = rigidbody;
    run.cameraTarget = body.AddChild("CameraTarget");
    return run;
}
