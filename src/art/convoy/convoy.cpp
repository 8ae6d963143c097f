/*
 * Sends a kind and a number to the matching picture; other kinds count as characters.
 */
#include "art/convoy/convoy.hpp"

namespace convoy
{
const TexturePtr& Picture(MetaObjectType kind, int type)
{
    switch (kind)
    {
    case OBJECT_TRUCK: return Picture(TruckType(type));
    case OBJECT_RAILS: return Picture(RailType(type));
    default: return Picture(CharacterType(type));
    }
}
} // namespace convoy
