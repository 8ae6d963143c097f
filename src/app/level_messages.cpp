/*
 * Matches a layout by type name, adding the '*' because ModuleType describes a pointer to the
 * class.
 */
#include "app/level_messages.hpp"

#include "engine/scene/ref.hpp"

bool GameLayoutsModuleMessage::Names(const std::type_info& layoutType) const
{
    return TypeName(*ModuleType) == TypeName(layoutType) + '*';
}
