#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/ref.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whether a search also sees inactive objects.
enum class Search
{
    Active,
    All,
};

// A node of the scene tree: a name, a pose, components and children.
class SceneObject final : public Referable
{
public:
    // A new, active object at the top of the scene.
    static SceneObject& Create(std::string name);

    // The objects without a parent, oldest first.
    static std::span<SceneObject* const> Roots();

    const std::string& Name() const { return _name; }

    void SetName(std::string name) { _name = std::move(name); }

    ::Layer GetLayer() const { return _layer; }

    void SetLayer(::Layer layer);

    // --- Activation. It takes effect inside the call.

    bool IsActive() const { return _activeInScene; } // itself and all its ancestors

    bool IsActiveSelf() const { return _activeSelf; }

    void SetActive(bool active);

    // Lets an object at the top of the scene outlive scene loads.
    void MakePersistent() { _persistent = true; }

    bool IsPersistent() const { return _persistent; }

    // --- The tree

    SceneObject* Parent() const { return _parent; }

    SceneObject& Root();
    bool IsInside(const SceneObject& ancestor) const; // true for the object itself too

    // Copy the list before a loop that adds or moves children.
    std::span<SceneObject* const> Children() const { return _children; }

    int ChildCount() const { return static_cast<int>(_children.size()); }

    SceneObject& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }

    Ref<SceneObject> FindChild(std::string_view name) const;

    // The child starts on its parent's layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});

    // Null moves it to the top of the scene.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    void SetSiblingIndex(int index);

    // --- The pose

    Vec3 LocalPosition() const { return _localPosition; }

    Quat LocalRotation() const { return _localRotation; }

    Vec3 LocalEuler() const { return ToEuler(_localRotation); }

    Vec3 LocalScale() const { return _localScale; }

    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);

    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    void SetLocalScale(Vec3 scale);

    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return WorldMatrix()[3]; }

    Quat Rotation() const { return World().rotation; }

    Vec3 EulerAngles() const { return ToEuler(Rotation()); }

    Vec3 WorldScale() const { return World().scale; } // exact unless a turned child is under an uneven scale

    const Mat4& WorldMatrix() const { return World().matrix; }

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }

    Vec3 Up() const { return Rotation() * kUp; }

    Vec3 Forward() const { return Rotation() * kForward; }

    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1.0f); }

    Vec3 ToLocal(Vec3 worldPoint) const; // an axis of scale 0 gives 0

    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); } // about its own axes

    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    // Differs from its last reading whenever the world pose may have changed.
    std::uint32_t PoseVersion() const { return World().version; }

    // Where the object is drawn. Physics shifts a body and all below it by a world-space offset, so that it moves
    // smoothly between steps; game code never sees that.
    Mat4 DrawMatrix() const;
    void SetDrawOffset(std::optional<Mat4> offset);

    // --- Components. T may be a base class or an interface.

    // On an active object the component wakes inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }

    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return {match, component->Id()};
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        std::vector<Ref<T>> found;
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match, component->Id());
        return found;
    }

    // From this object upward.
    template <class T>
    Ref<T> GetInParents() const
    {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    // From this object downward, depth first; switched-off branches below it are passed over unless asked for.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const
    {
        Ref<T> found;
        Visit(search, [&](SceneObject& object) {
            if (!found)
                found = object.Get<T>();
        });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const
    {
        std::vector<Ref<T>> found;
        Visit(search, [&](SceneObject& object) {
            for (const Ref<T>& match : object.GetAll<T>())
                found.push_back(match);
        });
        return found;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // Calls the visitor, which must leave the tree as it is, for this object and those below it, depth first.
    void Visit(Search search, const std::function<void(SceneObject&)>& visitor) const;

private:
    friend class LifeCycle;

    struct WorldPose
    {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale = kOne;
        std::uint32_t version = 0;
    };

    SceneObject(std::string name, SceneObject* parent);
    ~SceneObject() override;

    const WorldPose& World() const
    {
        if (_poseIsStale)
            UpdateWorldPose();
        return _world;
    }

    void UpdateWorldPose() const;
    void InvalidatePose();
    void NotifyWatchers();
    void Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;

    std::string _name;
    SceneObject* _parent;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = kOne;
    mutable WorldPose _world;
    std::unique_ptr<Mat4> _drawOffset;
    ::Layer _layer = ::Layer::Default;
    mutable bool _poseIsStale = true;
    bool _activeSelf = true;
    bool _activeInScene = true;
    bool _held = false; // kept inactive while its template builds it, or while it is being destroyed
    bool _persistent = false;
    bool _dying = false;
};

// Destruction waits for the end of the frame, or for the delay (scaled seconds). Repeating it is harmless.
void Destroy(SceneObject& object, float delay = 0.0f);
void Destroy(Component& component, float delay = 0.0f); // the component only, not its object

// Nothing happens for a dead or empty handle.
template <class T>
void Destroy(const Ref<T>& target, float delay = 0.0f)
{
    if (target)
        Destroy(*target, delay);
}

// Searches of the whole scene, which see active objects only.
Ref<SceneObject> FindObject(std::string_view name);

template <class T>
std::vector<Ref<T>> FindComponents()
{
    std::vector<Ref<T>> found;
    for (const SceneObject* root : SceneObject::Roots())
        if (root->IsActive())
            for (const Ref<T>& match : root->GetAllInChildren<T>())
                found.push_back(match);
    return found;
}

template <class T>
Ref<T> FindComponent()
{
    for (const SceneObject* root : SceneObject::Roots())
        if (const Ref<T> match = root->IsActive() ? root->GetInChildren<T>() : Ref<T>())
            return match;
    return {};
}
