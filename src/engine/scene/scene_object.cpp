/*
 * Keeps the scene tree and works out world poses on demand. A change to a local pose marks the
 * object and everything below it stale and tells watching components; the next read of a world
 * value rebuilds it from the parent's. World setters convert into the parent's space and go
 * through the local setters, so both share one path. Changes of activation, parent or components
 * are handed to LifeCycle::Refresh once the tree is up to date.
 */
#include "engine/scene/scene_object.hpp"

#include "engine/scene/life_cycle_internal.hpp"

#include <algorithm>
#include <stdexcept>

namespace
{
// Never freed, so that objects stay reachable in a program that exits without tearing its scene down.
std::vector<SceneObject*>& RootList()
{
    static auto* roots = new std::vector<SceneObject*>;
    return *roots;
}

// Works per axis, so one flat axis does not spoil the others: (6, 4, 5) by (2, 0, 5) gives 3, then
// whenZero's y, then 1.
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 whenZero)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : whenZero[axis];
    return value;
}
} // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : _name(std::move(name)), _parent(parent), _layer(parent ? parent->_layer : Layer::Default)
{
    Siblings().push_back(this);
}

SceneObject::~SceneObject()
{
    // Refs to this object must already read false while its components' destructors run.
    ExpireRefs();
    while (!_components.empty()) // newest first, and each off the list before its destructor runs
    {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

SceneObject& SceneObject::Create(std::string name)
{
    return LifeCycle::Create(std::move(name), nullptr, false);
}

std::span<SceneObject* const> SceneObject::Roots()
{
    return RootList();
}

void SceneObject::SetLayer(Layer layer)
{
    if (std::exchange(_layer, layer) != layer)
        NotifyWatchers();
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) != active)
        LifeCycle::Refresh(*this);
}

SceneObject& SceneObject::Root()
{
    return _parent ? _parent->Root() : *this;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Ref<SceneObject> SceneObject::FindChild(std::string_view name) const
{
    const auto child = std::ranges::find(_children, name, &SceneObject::_name);
    return child == _children.end() ? nullptr : *child;
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition)
{
    SceneObject& child = LifeCycle::Create(std::move(name), this, false);
    child._localPosition = localPosition;
    return child;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose)
{
    if (parent == _parent || _dying)
        return;
    if (parent && parent->IsInside(*this))
        throw std::logic_error("Cannot put " + _name + " inside itself");

    // Read under the old parent. This also leaves the object fresh, so that InvalidatePose below
    // does not stop early.
    const WorldPose pose = World();
    // Siblings() follows _parent, so the object must leave the old list before the change and join
    // the new one after it.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    InvalidatePose();
    if (keepWorldPose)
    {
        SetPosition(pose.matrix[3]);
        SetRotation(pose.rotation);
        // A world scale of 6 under a parent of 2 becomes a local 3; where the parent's scale is 0,
        // the axis keeps its local scale.
        SetLocalScale(parent ? DivideOr(pose.scale, parent->WorldScale(), _localScale) : pose.scale);
    }
    LifeCycle::Refresh(*this);
}

std::vector<SceneObject*>& SceneObject::Siblings() const
{
    return _parent ? _parent->_children : RootList();
}

void SceneObject::SetSiblingIndex(int index)
{
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The object is already out of the list, so among 4 siblings an index of 9 becomes 3, the last
    // place.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    if (std::exchange(_localPosition, position) != position)
        InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
    if (rotation == _localRotation)
        return;
    _localRotation = glm::normalize(rotation);
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_localScale, scale) != scale)
        InvalidatePose();
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation)
{
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const
{
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, then rotation, then scale. With position 1 and scale 2 on x and no
    // rotation, 5 becomes 2.
    return DivideOr(Inverse(_localRotation) * (inParent - _localPosition), _localScale, kZero);
}

Mat4 SceneObject::DrawMatrix() const
{
    for (const SceneObject* object = this; object; object = object->_parent)
        if (object->_drawOffset)
            return *object->_drawOffset * WorldMatrix();
    return WorldMatrix();
}

void SceneObject::SetDrawOffset(std::optional<Mat4> offset)
{
    if (offset && _drawOffset)
        *_drawOffset = *offset;
    else
        _drawOffset = offset ? std::make_unique<Mat4>(*offset) : nullptr;
}

void SceneObject::Visit(Search search, const std::function<void(SceneObject&)>& visitor) const
{
    // The starting object is visited even when it is switched off; the search filters only those
    // below it.
    visitor(const_cast<SceneObject&>(*this));
    for (const SceneObject* child : _children)
        if (child->_activeSelf || search == Search::All)
            child->Visit(search, visitor);
}

void SceneObject::UpdateWorldPose() const
{
    const Mat4 local = Compose(_localPosition, _localRotation, _localScale);
    if (_parent)
    {
        // Refreshes stale ancestors first, so a fresh object never has a stale one above it.
        // InvalidatePose relies on that.
        const WorldPose& above = _parent->World();
        _world = {above.matrix * local, above.rotation * _localRotation, above.scale * _localScale, _world.version + 1};
    }
    else
        _world = {local, _localRotation, _localScale, _world.version + 1};
    _poseIsStale = false;
}

// Everything below a stale object is stale too, so the walk can stop there.
void SceneObject::InvalidatePose()
{
    // Watchers thus hear of only the first pose change until the pose is read again.
    if (std::exchange(_poseIsStale, true))
        return;
    NotifyWatchers();
    for (SceneObject* child : _children)
        child->InvalidatePose();
}

void SceneObject::NotifyWatchers()
{
    for (const auto& component : _components)
        if (component->_watches)
            component->OnObjectChanged();
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    static std::uint64_t births = 0;
    // Refers to the component, not to its place in the list, so it stays valid if OnAttach adds
    // more.
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._birthOrder = ++births;
    added.OnAttach();
    LifeCycle::Refresh(added);
}

Ref<SceneObject> FindObject(std::string_view name)
{
    Ref<SceneObject> found;
    for (const SceneObject* root : SceneObject::Roots())
        root->Visit(Search::Active, [&](SceneObject& object) {
            // Visit cannot stop early, so later matches are turned away here. It also visits
            // inactive roots, hence the IsActive test.
            if (!found && object.IsActive() && object.Name() == name)
                found = object;
        });
    return found;
}
