/*
 * Keeps a collider's proxy in the physics world's list while it is enabled, and marks it out of
 * date on changes. The real work waits until the step or a query refreshes the proxy.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/world.hpp"

Collider::Collider(ColliderForm form) : _form(std::move(form)), _proxy(std::make_unique<physics::Proxy>(*this)) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger)
{
    _isTrigger = isTrigger;
    OnObjectChanged();
}

void Collider::SetCenter(Vec3 center)
{
    ChangeForm().center = center;
}

Bounds Collider::WorldBounds() const
{
    _proxy->Refresh();
    return _proxy->bounds;
}

Ref<Rigidbody> Collider::Body() const
{
    const Ref<Rigidbody> body = Object().GetInParents<Rigidbody>();
    return body && body->IsEnabled() ? body : nullptr;
}

// Marks the proxy before the caller writes to the returned form, so write at once and don't keep
// the reference.
ColliderForm& Collider::ChangeForm()
{
    _proxy->formChanged = true;
    OnObjectChanged();
    return _form;
}

void Collider::OnAttach()
{
    WatchObject();
}

// Each enabling draws a new, higher serial, so a collider that is switched off and on gets a
// different one.
void Collider::OnEnable()
{
    static std::uint64_t serials = 0;
    _proxy->serial = ++serials;
    physics::Proxy::All().push_back(_proxy.get());
    OnObjectChanged();
}

void Collider::OnDisable()
{
    std::erase(physics::Proxy::All(), _proxy.get());
    physics::TheWorld().RemoveObstacle(*_proxy);
}

void Collider::OnObjectChanged()
{
    _proxy->isStale = _proxy->needsRegroup = _proxy->needsPlacing = true;
}
