/*
 * Turns the solver's contacts and the overlaps of triggers into calls on listeners. Each step
 * builds a fresh sorted list of pairs, walks it beside the list that the step before left, and
 * queues a report for each change or lasting contact that matters; the fresh list then replaces
 * the old one. FindContacts and FindTriggerOverlaps fill the queue, and ReportTouches empties it,
 * so listeners are called only after the comparing is over.
 */
#include "engine/physics/touches.hpp"

#include "engine/physics/motion.hpp"
#include "engine/physics/physics.hpp"

#include <algorithm>

namespace physics
{
namespace
{
struct Pair
{
    Pair(Proxy& one, Proxy& other)
        : key(KeyOf(one, other)), a(&one), b(&other), colliderA(one.collider), colliderB(other.collider),
          versions(one.version + other.version)
    {}

    // Whether both have been live ever since the pair was made.
    bool IsIntact() const
    {
        // The colliders are asked first, so the proxies behind the bare pointers are read only
        // while both colliders are live. A key that no longer matches means that a serial has
        // changed since.
        return colliderA && colliderB && colliderA->IsLive() && colliderB->IsLive() && key == KeyOf(*a, *b);
    }

    // One word, since a heap of beads sorts and looks up thousands of them in every step.
    using Key = std::uint64_t;

    // The smaller serial goes into the upper half, so both orders give the same key: 7 and 3, or 3
    // and 7, give 3 << 32 | 7 = 12884901895. The minimum is taken as a Key, since a shift by 32
    // needs 64 bits.
    static Key KeyOf(const Proxy& one, const Proxy& other)
    {
        return std::min<Key>(one.serial, other.serial) << 32 | std::uint32_t(std::max(one.serial, other.serial));
    }

    Key key;
    Proxy* a;
    Proxy* b;
    Ref<Collider> colliderA;
    Ref<Collider> colliderB;
    // The sum of both versions when the pair was made. TestOverlap compares it with the last
    // step's to decide whether the shapes need testing again.
    std::uint32_t versions;
    bool touches = true; // A trigger's near misses are kept too, and not tested again until something moves.
};

enum class Change
{
    ContactBegan,
    ContactStayed,
    Entered,
    Left,
};

struct Report
{
    Change change;
    Pair pair;
};

// Both are sorted by key.
std::vector<Pair> contacts;
std::vector<Pair> overlaps;
// Holds copies of the pairs, since the lists they came from are replaced or gone by the time the
// reports are told.
std::vector<Report> reports;

// A binary search, so the list must be sorted. The pointer is good only until that list changes.
const Pair* Find(const std::vector<Pair>& pairs, const Pair::Key& key)
{
    const auto found = std::ranges::lower_bound(pairs, key, {}, &Pair::key);
    return found != pairs.end() && found->key == key ? &*found : nullptr;
}

// Says which of a sorted list's pairs touch, for keys that are asked for in rising order.
class TouchWalk
{
public:
    explicit TouchWalk(const std::vector<Pair>& pairs) : _next(pairs.begin()), _end(pairs.end()) {}

    // The position never goes back, so a whole walk costs one pass over the list. With keys 2, 5
    // and 9, asking for 5 and then for 2 would wrongly say no to 2. Asking for the same key twice
    // is fine.
    bool Touches(Pair::Key key)
    {
        while (_next != _end && _next->key < key)
            ++_next;
        return _next != _end && _next->key == key && _next->touches;
    }

private:
    std::vector<Pair>::const_iterator _next, _end;
};

// The sort has to come first, because `unique` drops only neighbours that are equal.
void Tidy(std::vector<Pair>& pairs)
{
    std::ranges::sort(pairs, {}, &Pair::key);
    pairs.erase(std::ranges::unique(pairs, {}, &Pair::key).begin(), pairs.end());
}

// The user pointer of a rigid body is its Motion, and that of an obstacle is its Proxy, as
// World::PlaceObstacle sets it. The kind must therefore be known before the cast. A body is marked
// as touching even if nobody listens to the contact.
Proxy& NoteTouch(const btCollisionObject& object, int child)
{
    if (!btRigidBody::upcast(&object))
        return *static_cast<Proxy*>(object.getUserPointer());
    auto& motion = *static_cast<Motion*>(object.getUserPointer());
    motion.isTouching = true;
    return motion.ProxyAt(child);
}

bool IsAwake(const Proxy& proxy)
{
    return proxy.body && !proxy.body->IsSleeping();
}

// Whether the two would report an overlap, if they had one.
bool CanOverlap(const Proxy& a, const Proxy& b)
{
    // Two proxies without a body, or two of the same body, are never a pair.
    return a.body != b.body && (a.body || b.body) && (a.collider.IsTrigger() || b.collider.IsTrigger()) &&
           a.solid.shape && b.solid.shape && LayersMeet(a.layer, b.layer);
}

void TestOverlap(Proxy& a, Proxy& b, std::vector<Pair>& found)
{
    if (!Overlap(a.bounds, b.bounds) || !CanOverlap(a, b))
        return;
    Pair& pair = found.emplace_back(a, b);
    // Near misses are found here too, so two things that rest close together cost one look-up in
    // each step and no test of their shapes.
    const Pair* before = Find(overlaps, pair.key);
    pair.touches = before && before->versions == pair.versions
                       ? before->touches
                       : Intersect(*a.solid.shape, a.pose, *b.solid.shape, b.pose);
}

std::vector<Pair> CurrentOverlaps()
{
    std::vector<Pair> found;
    std::vector<Proxy*> triggers;
    std::ranges::copy_if(Proxy::All(), std::back_inserter(triggers), [](Proxy* p) { return p->collider.IsTrigger(); });
    // The empty list makes FindTriggerOverlaps report an exit for overlaps that still qualify.
    if (triggers.empty() || Motion::All().empty())
        return found;

    found.reserve(overlaps.size());
    std::vector<Proxy*> carried;
    // All proxies are brought up to date before the first test, since a test reads the bounds,
    // pose and version of both sides.
    for (Proxy* proxy : Proxy::All())
    {
        proxy->Regroup();
        proxy->Refresh();
        if (proxy->body)
            carried.push_back(proxy);
    }
    // A trigger without a body can only meet proxies that have one, so it skips the rest. Two
    // triggers of which at least one has a body may find each other from both sides, and Tidy
    // drops the second find.
    for (Proxy* trigger : triggers)
        for (Proxy* other : trigger->body ? Proxy::All() : carried)
            TestOverlap(*trigger, *other, found);
    Tidy(found);
    return found;
}

void Tell(Change change, Proxy& hearer, Collider& other)
{
    if (change == Change::Entered || change == Change::Left)
        for (const auto& listener : FindListeners<TriggerListener>(hearer.collider))
            listener.Tell(
                change == Change::Entered ? &TriggerListener::OnTriggerEnter : &TriggerListener::OnTriggerExit, other);
    else
        for (const auto& listener : hearer.ContactListeners())
            listener.Tell(change == Change::ContactBegan ? &ContactListener::OnContactBegin
                                                         : &ContactListener::OnContactStay,
                          other);
}
} // namespace

void FindContacts(bool solverRan)
{
    // No end is reported for these contacts. Those found when the solver next runs count as new.
    if (!solverRan)
        return contacts.clear();

    std::vector<Pair> found;
    found.reserve(contacts.size());
    for (const btPersistentManifold* manifold : TheWorld().Manifolds())
    {
        // The manifolds that a sweep predicts hold contacts that are yet to come, and name no child.
        if (manifold->getNumContacts() == 0 || manifold->getContactPoint(0).m_lifeTime == 0)
            continue;
        // The first point speaks for the whole manifold, so one manifold yields one pair, whatever
        // children its other points name.
        const btManifoldPoint& point = manifold->getContactPoint(0);
        Proxy& a = NoteTouch(*manifold->getBody0(), point.m_index0);
        Proxy& b = NoteTouch(*manifold->getBody1(), point.m_index1);
        // This comes after NoteTouch, which has to mark the bodies in any case.
        if (!a.ContactListeners().empty() || !b.ContactListeners().empty())
            found.emplace_back(a, b);
    }
    Tidy(found);

    TouchWalk before(contacts);
    // A pair in which both sides sleep is not reported, but it stays in the list, so on waking it
    // goes on as a contact that stayed, not as a new one.
    for (const Pair& pair : found)
        if (!before.Touches(pair.key))
            reports.push_back({Change::ContactBegan, pair});
        else if (IsAwake(*pair.a) || IsAwake(*pair.b))
            reports.push_back({Change::ContactStayed, pair});
    // Only now, because `before` walks the old list.
    contacts = std::move(found);
}

void FindTriggerOverlaps()
{
    std::vector<Pair> found = CurrentOverlaps();
    TouchWalk before(overlaps), now(found);
    // A pair whose collider was switched off leaves without a report. Exits are queued ahead of
    // entries, so moving from one trigger into the next in a single step tells of the exit first.
    for (const Pair& pair : overlaps)
        if (pair.touches && !now.Touches(pair.key) && pair.IsIntact() && CanOverlap(*pair.a, *pair.b))
            reports.push_back({Change::Left, pair});
    for (const Pair& pair : found)
        if (pair.touches && !before.Touches(pair.key))
            reports.push_back({Change::Entered, pair});
    overlaps = std::move(found);
}

void ReportTouches()
{
    for (const auto& [change, pair] : reports)
    {
        if (!pair.IsIntact()) // An earlier listener switched one of them off.
            continue;
        Tell(change, *pair.a, pair.b->collider);
        Tell(change, *pair.b, pair.a->collider);
    }
    reports.clear();
}
} // namespace physics
