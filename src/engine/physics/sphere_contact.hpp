// Private to physics. Bullet's own test of two spheres forgets their contact at every step, and sees it only while
// they overlap, which makes a heap of beads boil. This one sees it coming, and remembers how hard it pushed.
#pragma once

class btCollisionDispatcher;

namespace physics
{
void UseSteadySphereContacts(btCollisionDispatcher& dispatcher);
} // namespace physics
