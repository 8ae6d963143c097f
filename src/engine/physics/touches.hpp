// Private to physics: finds which colliders touch after a step, and tells their listeners what has changed.
#pragma once

namespace physics
{
// Straight after the solver, with no game code in between. When it has not run, nothing is in contact.
void FindContacts(bool solverRan);

void FindTriggerOverlaps();
void ReportTouches();
} // namespace physics
