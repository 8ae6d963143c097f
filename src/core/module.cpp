/*
 * Writes the default life-cycle log lines of modules and controllers. Since typeid(*this) looks at
 * the dynamic type, an override that calls its base logs the name of the concrete class.
 */
#include "core/module.hpp"

#include "core/logger.hpp"

namespace
{
void LogLifeCycle(const std::type_info& type, const char* what)
{
    ChannelLogger::Log(LoggerChannels::CHANNEL_INITIALIZATION, TypeName(type) + what);
}
} // namespace

void IModule::ModuleInit()
{
    LogLifeCycle(typeid(*this), " initialized");
}

void IModule::ModuleDestroy()
{
    LogLifeCycle(typeid(*this), " destroyed");
}

void IController::ControllerInit()
{
    LogLifeCycle(typeid(*this), " initialized");
}

void IController::ControllerDestroy()
{
    LogLifeCycle(typeid(*this), " destroyed");
}
