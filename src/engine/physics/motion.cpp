/*
 * Carries bodies through the Bullet solver and decides when each one sleeps. BeginStep applies a
 * requested move and takes kinematic bodies out; EnterSolver matches shape, pose and inputs; Drive
 * sets velocities and forces; LeaveSolver copies the result back. What the last step left is
 * remembered, so that a difference at the next one reveals a change made by the game. Interpolate
 * draws between the last two poses.
 */
#include "engine/physics/motion.hpp"

namespace physics
{
namespace
{
// Round things would roll and shuffle for ever. So a touching body that creeps is braked, and one that has stayed on
// one spot for a while sleeps. Bullet lets only a whole heap sleep, which one restless bead prevents; here each body
// sleeps by itself, as firm as the ground, until something moves near it.
constexpr float kCreepSpeed = 0.4f;
constexpr float kCreepAngularDrag = 8.0f;
constexpr float kSpotRadius = 0.03f;
constexpr float kSecondsBeforeSleep = 0.4f;

// Bullet treats a mass of 0 as static, so dynamic bodies get at least this much.
constexpr float kLightest = 1e-4f;
constexpr float kPoseTolerance = 1e-3f;

// 1 for each of three axes, starting at the given one, that is not frozen.
Vec3 FreeAxes(Freeze constraints, Freeze first)
{
    // Dividing moves the first axis's flag to the lowest bit. If that flag were 8, constraints of
    // 40 would give 5, which freezes the first and third axes: (0, 1, 0).
    const int frozen = static_cast<int>(constraints) / static_cast<int>(first);
    return {frozen & 1 ? 0.0f : 1.0f, frozen & 2 ? 0.0f : 1.0f, frozen & 4 ? 0.0f : 1.0f};
}

// Adds the squared differences of origin and basis rows, so one tolerance covers shift and turn
// together.
bool Alike(const btTransform& a, const btTransform& b)
{
    float difference = a.getOrigin().distance2(b.getOrigin());
    for (int row = 0; row < 3; ++row)
        difference += a.getBasis()[row].distance2(b.getBasis()[row]);
    return difference < kPoseTolerance * kPoseTolerance;
}
} // namespace

// The list is never deleted, so bodies destroyed during program exit can still reach it.
std::vector<Motion*>& Motion::All()
{
    static auto* all = new std::vector<Motion*>;
    return *all;
}

void Motion::BeginStep()
{
    _gathered.clear();
    _shiftBack = {};
    _turnBack = {};
    // Taken out as it is used, so a destination counts for one step. Going from x = 2 to 5 leaves
    // a shift back of -3 for Interpolate.
    if (const auto destination = std::exchange(_body._destination, std::nullopt))
    {
        _shiftBack = _body.Position() - *destination;
        _body.Object().SetPosition(*destination);
    }
    if (IsDynamic())
        return;

    // A solver body still exists here only in the first step after the switch to kinematic.
    if (_solved)
        _body.RegroupColliders(); // They become obstacles.
    RemoveFromWorld();
    ClearForces();
    _body.velocity = _body.angularVelocity = kZero;
}

void Motion::EnterSolver(float seconds)
{
    const SceneObject& object = _body.Object();
    const btTransform objectPose = ToBullet(object.Position(), object.Rotation());
    // Changes of mass or colliders need a new solver body; a pose changed from outside only needs
    // the present one moved.
    if (!_solved || _mass != _body.mass || !FitsColliders(objectPose))
        Rebuild(objectPose);
    else if (object.Position() != _position || object.Rotation() != _rotation)
    {
        TheWorld().Move(*_solved, objectPose * _massFrame);
        _solved->setCenterOfMassTransform(objectPose * _massFrame);
        Wake();
    }
    _position = object.Position();
    _rotation = object.Rotation();

    const bool isPushed = _body._force != kZero || _body._torque != kZero || _body._angularAcceleration != kZero;
    // The inputs were noted at the end of the last step, so a difference means that the game has
    // set something since.
    if (isPushed || ReadInputs() != _inputs)
        Wake();
    if (!IsAwake())
        return;

    // Time counts only while touching, so a body at the top of its flight does not fall asleep in
    // the air.
    _secondsOnSpot = isTouching ? _secondsOnSpot + seconds : 0.0f;
    // Leaving the spot or moving fast restarts the clock and wakes the neighbourhood, so a heap
    // notices when its support goes.
    if (Distance(_position, _spot) > kSpotRadius || Length(_body.velocity) > kCreepSpeed)
    {
        _spot = _position;
        _secondsOnSpot = 0.0f;
        TheWorld().WakeAround(*_solved, _body.velocity * seconds);
    }
}

// Runs once all bodies have entered, because one entering may wake others. A woken body is still
// static from its sleep and gets its mass back here before it is accelerated.
void Motion::Drive(float seconds)
{
    if (_secondsOnSpot > kSecondsBeforeSleep)
        Sleep();
    if (IsAwake())
    {
        if (_solved->isStaticObject())
            GiveMass();
        Accelerate(seconds);
    }
    ClearForces();
    isTouching = false;
}

void Motion::LeaveSolver()
{
    _body.velocity = IsAwake() ? FromBullet(_solved->getLinearVelocity()) : kZero;
    _body.angularVelocity = IsAwake() ? FromBullet(_solved->getAngularVelocity()) : kZero;
    // Read after the solver's velocities are written, or its own changes would look like the
    // game's and wake the body.
    _inputs = ReadInputs();
    if (!IsAwake())
        return;

    SceneObject& object = _body.Object();
    // The solver holds object pose times mass frame, so the inverse frame leads back to the
    // object.
    const btTransform pose = _solved->getWorldTransform() * _massFrame.inverse();
    const Quat rotation = FromBullet(pose.getRotation());
    // Added to, since BeginStep may already have put a requested move in it.
    _shiftBack += _position - FromBullet(pose.getOrigin());
    _turnBack = _rotation * Inverse(rotation);
    object.SetPosition(FromBullet(pose.getOrigin()));
    object.SetRotation(rotation);
    // Read back from the object because EnterSolver compares exactly, and the stored values may
    // differ by rounding.
    _position = object.Position();
    _rotation = object.Rotation();
}

void Motion::Stop()
{
    RemoveFromWorld();
    _body._destination.reset();
    _shiftBack = {};
    _turnBack = {};
    _body.Object().SetDrawOffset(std::nullopt);
}

// A blend of 0 draws the previous pose and 1 the current one. After a move from x = 2 to 3 the
// shift back is -1, so a blend of 0.25 draws at 2.25. Subtracting the turned position makes the
// object turn about itself, not the world's origin.
void Motion::Interpolate(float blend)
{
    SceneObject& object = _body.Object();
    if (_shiftBack == kZero && _turnBack == Quat{})
        return object.SetDrawOffset(std::nullopt);
    const Quat turn = Lerp(_turnBack, Quat{}, blend);
    object.SetDrawOffset(Compose(object.Position() + _shiftBack * (1.0f - blend) - turn * object.Position(), turn));
}

Motion::Inputs Motion::ReadInputs() const
{
    return {_body.velocity, _body.angularVelocity, _body.useGravity ? TheWorld().gravity : kZero, _body.constraints};
}

// Compares in order and by shape pointer, so another count, order, shape or layer also forces a
// rebuild.
bool Motion::FitsColliders(const btTransform& objectPose) const
{
    return std::ranges::equal(_pieces, _gathered, [&](const Piece& piece, const Proxy* proxy) {
        return piece.shape == proxy->solid.shape && piece.layer == proxy->layer &&
               Alike(objectPose * piece.poseInObject, proxy->pose);
    });
}

void Motion::Rebuild(const btTransform& objectPose)
{
    RemoveFromWorld();
    for (const Proxy* proxy : _gathered)
        _pieces.push_back({proxy->solid.shape, objectPose.inverseTimes(proxy->pose), proxy->layer});
    BuildShape();

    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, _shape.get());
    info.m_startWorldTransform = objectPose * _massFrame;
    // The first collider's friction and bounce stand for the whole body.
    if (!_gathered.empty())
    {
        info.m_friction = _gathered[0]->collider.friction;
        info.m_restitution = _gathered[0]->collider.bounce;
    }
    _solved = std::make_unique<btRigidBody>(info);
    _solved->setFlags(0); // no gyroscopic forces
    _solved->setUserPointer(this);
    GiveMass();
    TheWorld().Add(*_solved, _pieces.empty() ? Layer::Default : _pieces[0].layer);
}

void Motion::BuildShape()
{
    _massFrame.setIdentity();
    _innerRadius = 0.0f;
    if (_pieces.empty())
        _shape = std::make_shared<btEmptyShape>();
    else if (_pieces.size() == 1)
    {
        _shape = _pieces[0].shape;
        _massFrame = _pieces[0].poseInObject;
    }
    else
    {
        Bounds bounds;
        for (const Piece& piece : _pieces)
            bounds.Include(BoundsOf(*piece.shape, piece.poseInObject));
        // The centre of mass is the middle of the common bounds, whatever the pieces' volumes: a
        // span from x = -1 to 3 puts it at 1.
        _massFrame.setOrigin(ToBullet(bounds.Center()));
        const auto compound = std::make_shared<btCompoundShape>(false);
        // The compound holds bare pointers to its children; _pieces keeps them alive.
        for (const Piece& piece : _pieces)
            compound->addChildShape(_massFrame.inverseTimes(piece.poseInObject), piece.shape.get());
        _shape = compound;
    }
    if (!_pieces.empty())
    {
        const Vec3 half = BoundsOf(*_pieces[0].shape, btTransform::getIdentity()).Extents();
        // Taken from the first piece alone: half sizes of 0.5, 0.2 and 1 give 0.14.
        _innerRadius = 0.7f * std::min({half.x, half.y, half.z});
    }
}

void Motion::Accelerate(float seconds)
{
    const Vec3 freeToMove = FreeAxes(_body.constraints, Freeze::PositionX);
    const Vec3 freeToTurn = FreeAxes(_body.constraints, Freeze::RotationX);
    // A drag of 2 over 0.1 s keeps 0.8 of the speed. The clamp lets a huge drag stop the body but
    // not reverse it.
    const auto keptAfter = [seconds](float drag) { return Clamp01(1.0f - drag * seconds); };

    const Vec3 acceleration = ReadInputs().gravity + _body._force * _solved->getInvMass();
    const Vec3 velocity = _body.velocity * keptAfter(_body.drag) * freeToMove;

    const bool creeps = isTouching && Length(_body.velocity) < kCreepSpeed;
    Vec3 spin = _body.angularVelocity * keptAfter(creeps ? kCreepAngularDrag : _body.angularDrag);
    spin += FromBullet(_solved->getInvInertiaTensorWorld() * ToBullet(_body._torque)) * seconds;
    spin = (spin + _body._angularAcceleration * seconds) * freeToTurn;
    if (Length(spin) > _body.maxAngularSpeed)
        spin = Normalized(spin) * _body.maxAngularSpeed;

    // Set before the force is applied, since Bullet multiplies a force by this factor as it is
    // added.
    _solved->setLinearFactor(ToBullet(freeToMove));
    _solved->setAngularFactor(ToBullet(freeToTurn));
    _solved->setLinearVelocity(ToBullet(velocity));
    _solved->setAngularVelocity(ToBullet(spin));
    _solved->applyCentralForce(ToBullet(acceleration / _solved->getInvMass()));
    // A threshold of 0 turns Bullet's continuous detection off.
    _solved->setCcdMotionThreshold(_body.isContinuous ? _innerRadius : 0.0f);
    _solved->setCcdSweptSphereRadius(_innerRadius);
}

void Motion::Wake()
{
    // Keeps Bullet from putting the body to sleep by its own rules. Forced, as the plain setter
    // won't leave this state.
    _solved->forceActivationState(DISABLE_DEACTIVATION);
    _secondsOnSpot = 0.0f;
}

void Motion::Sleep()
{
    // Without mass the body is static, so others rest on it as on the ground.
    _solved->setMassProps(0.0f, ToBullet(kZero));
    _solved->updateInertiaTensor();
    _solved->setLinearVelocity(ToBullet(kZero));
    _solved->setAngularVelocity(ToBullet(kZero));
    _solved->forceActivationState(ISLAND_SLEEPING);
    _secondsOnSpot = 0.0f;
}

void Motion::GiveMass()
{
    // Keeps the mass as asked for, not as raised, or EnterSolver would see a change and rebuild at
    // every step.
    _mass = _body.mass;
    const float mass = std::max(_mass, kLightest);
    // Stands in for a body without colliders, as Bullet's empty shape cannot work out an inertia.
    btVector3 inertia{mass, mass, mass};
    if (!_pieces.empty())
        _shape->calculateLocalInertia(mass, inertia);
    _solved->setMassProps(mass, inertia);
    _solved->updateInertiaTensor();
    Wake();
}

void Motion::ClearForces()
{
    _body._force = _body._torque = _body._angularAcceleration = kZero;
}

void Motion::RemoveFromWorld()
{
    // Leaves the world first, while the solver body and its shape still exist.
    if (_solved)
        TheWorld().Remove(*_solved);
    _solved.reset();
    _shape.reset();
    _pieces.clear();
    _secondsOnSpot = 0.0f;
}
} // namespace physics
